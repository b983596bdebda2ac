// The relay's records byte by byte, without its kernel driver.
#include "bsp/drv/tk3904/relay/registers.hpp"
#include "bsp/support/bits.hpp"
#include "bsp/tk3904/relay.h"

using namespace bsp;
using namespace bsp::relay;

namespace {

constexpr uint32_t kBusyPolls = 10'000;

uint32_t read_window(uint32_t first, uint8_t *bytes, uint32_t length)
{
    if (bytes == nullptr) return CPLDTK3904_RET_PARANULL;
    for (uint32_t i = 0; i < length; ++i) CPLD_RegRead(0, first + i, &bytes[i]);
    return CPLDTK3904_RET_OK;
}

bool start_send()
{
    uint8_t control = 0;
    bool busy = true;
    for (uint32_t poll = 0; busy && poll < kBusyPolls; ++poll) {
        if (!read_cpld(kSendControl, control)) return false;
        busy = has_bit(control, kSendBusyBit);
    }
    return write_cpld(kSendControl, with_bit(control, kSendBusyBit, true)) && !busy;
}

}  // namespace

uint32_t CPLDTK3904Usr_SendData(const uint8_t *pData, uint32_t ulLen)
{
    if (pData == nullptr) return CPLDTK3904_RET_PARANULL;
    if (ulLen > sizeof(TIMESTAMP_S)) return CPLDTK3904_RET_PARAERR;

    for (uint32_t i = 0; i < ulLen; ++i) {
        if (!write_cpld(kStampWindow + i, pData[i])) return CPLDTK3904_RET_FAIL;
    }
    return start_send() ? CPLDTK3904_RET_OK : CPLDTK3904_RET_FAIL;
}

uint32_t CPLDTK3904Usr_GetTS(uint8_t *pData)
{
    return read_window(kStampWindow, pData, sizeof(TIMESTAMP_S));
}

uint32_t CPLDTK3904Usr_ReceiveData(uint8_t *pData, uint32_t ulLen)
{
    return read_window(kReceiveWindow, pData, ulLen);
}
