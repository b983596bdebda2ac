#include <cstring>
#include <iterator>

#include "bsp/cpld.h"
#include "bsp/sfp.h"
#include "bsp/support/bits.hpp"
#include "bsp/support/console.hpp"

using namespace bsp;

namespace {

constexpr uint32_t kCagesPerRegister = 8;

/// The daughter card's cages are wired in swapped pairs.
uint32_t bit_of(uint32_t cage, const uint8_t *device_name)
{
    constexpr uint8_t kSwapped[] = {1, 0, 3, 2};
    const bool on_daughter_card =
        device_name != nullptr && std::strncmp(reinterpret_cast<const char *>(device_name), "DC_SFP", 6) == 0;
    return on_daughter_card && cage < std::size(kSwapped) ? kSwapped[cage] : cage % kCagesPerRegister;
}

uint8_t read_register(uint32_t cpld, uint32_t reg)
{
    uint8_t value = 0;
    CPLD_RegRead(cpld, reg, &value);
    return value;
}

uint32_t report_null(Place at = Place::here())
{
    return fail_with("%s: para NULL.\r\n", at.function);
}

}  // namespace

uint32_t SfpHwadp_CpldRead(uint32_t ulSfpId, const uint8_t *pDevName, uint32_t ulIndex, uint32_t ulOffset,
                           uint32_t *pulValue)
{
    if (pulValue == nullptr) return report_null();
    return deliver(pulValue, has_bit(read_register(ulIndex, ulOffset), bit_of(ulSfpId, pDevName)));
}

uint32_t SfpHwadp_CpldPresentRead(uint32_t ulSfpId, const uint8_t * /*pDevName*/, uint32_t ulIndex,
                                  uint32_t ulOffset, uint32_t *pulValue)
{
    if (pulValue == nullptr) return report_null();
    return deliver(pulValue, !has_bit(read_register(ulIndex, ulOffset), ulSfpId % kCagesPerRegister));
}

uint32_t SfpHwadp_CpldWrt(uint32_t ulSfpId, const uint8_t *pDevName, uint32_t ulIndex, uint32_t ulOffset,
                          uint32_t ulValue)
{
    const uint32_t position = bit_of(ulSfpId, pDevName);
    const uint8_t others = with_bit(read_register(ulIndex, ulOffset), position, false);
    CPLD_RegWrite(ulIndex, ulOffset, others | low_byte(ulValue << position));
    return kOk;
}
