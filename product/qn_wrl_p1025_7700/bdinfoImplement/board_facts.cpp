// Fixed facts about this board.
#include <iterator>

#include "bsp/board_config.h"
#include "bsp/boot_records.h"
#include "bsp/gpio.h"
#include "bsp/support/console.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;

namespace {

constexpr uint32_t kBootAddressPin = 39;
constexpr uint32_t kMemoryBytes = 0x40000000;
constexpr uint32_t kGpioLedIds[] = {0x01000000, 0x01000001};
constexpr uint32_t kFlashSizeByType[] = {32, 512};

}  // namespace

uint32_t BDIF_IsBootFromLowAddr(void)
{
    return GPIO_GetGpio(kBootAddressPin) == GPIO_LOW;
}

uint32_t BSP_GetDDRRamSize(void)
{
    return kMemoryBytes;
}

uint32_t BSP_GetCpldNum(void)
{
    const CpldLoadConfigList *list = BCDB_GetCpldJtagConfig();
    return list != nullptr ? list->u32CpldNum : 0;
}

uint32_t BSP_GetLedNum(uint32_t ulLedFlag, uint32_t *pulLedNum)
{
    if (ulLedFlag >= std::size(kGpioLedIds)) return fail_with("\r\nBSP_GetLedNum  ulLedFlag  unexist!");
    return deliver(pulLedNum, kGpioLedIds[ulLedFlag]);
}

uint32_t BSP_GetFlashSize(uint32_t ulFlashType)
{
    return ulFlashType < std::size(kFlashSizeByType) ? kFlashSizeByType[ulFlashType] : 0;
}
