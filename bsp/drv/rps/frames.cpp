// Frames to and from the supply's controller.
#include <numeric>

#include "bsp/drv/cpld/access.hpp"
#include "bsp/drv/i2c_bus/i2c_chip.hpp"
#include "bsp/drv/rps/debug.hpp"
#include "bsp/os.h"

using namespace bsp;
using namespace bsp::rps;

uint32_t g_FrameInfoDbg = 0;
uint32_t g_u32RPSI2cReadDly = 100;

namespace {

constexpr int kAttempts = 3;
constexpr uint32_t kWriteRetryMs = 20;

constexpr cpld::Signal kTransferActive{0x203, 1};

/// Two more CPLD registers, of unknown meaning, change around a write.
void mark_write(bool active)
{
    cpld::via_table.set(kTransferActive, active);
    cpld::via_table.modify(0x214, 0x0F, active ? 0 : 3);
    cpld::via_table.write(0x215, active ? 0x66 : 0xFF);
}

void dump(const char *title, const uint8_t *frame, uint32_t length)
{
    constexpr uint32_t kBytesPerLine = 16;
    if (g_FrameInfoDbg == 0) return;

    puts(title);
    for (uint32_t i = 0; i < length; ++i) {
        if (i % kBytesPerLine == 0) puts("\r");
        printf(" %02x ", frame[i]);
    }
    puts("\r");
}

}  // namespace

uint8_t RPS_GetSum8(const uint8_t *pucData, uint32_t u32Len)
{
    return pucData == nullptr ? 0 : low_byte(std::accumulate(pucData, pucData + u32Len, 0U));
}

uint32_t RPS_Write(const uint8_t *pucData, uint32_t u32Len)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        mark_write(true);
        const uint32_t result = I2cChip(g_u32RPSIicDevId).bus_write(0, pucData, u32Len);
        mark_write(false);
        if (result == kOk) return kOk;

        BSP_taskDelay(kWriteRetryMs);
        frame_debug("\r\n[RPS_Write] IIC write Fail! Return = %ld\r\n", as_long(result));
    }
    return kFailed;
}

uint32_t RPS_Read(uint8_t *pucData, uint32_t u32Len)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        cpld::via_table.set(kTransferActive, true);
        const uint32_t result = I2cChip(g_u32RPSIicDevId).bus_read(0, pucData, u32Len);
        cpld::via_table.set(kTransferActive, false);
        if (result == kOk) return kOk;

        BSP_taskDelay(g_u32RPSI2cReadDly);
        frame_debug("\r\n[RPS_Read] IIC read Fail! Return = %ld\r\n", as_long(result));
    }
    return kFailed;
}

uint32_t RPS_SendFrame(uint8_t *pucFrame, uint32_t u32Len)
{
    if (pucFrame == nullptr || u32Len == 0)
        return fail_with_line("\r\n[RPS_SendFrame] send data to slave parameter ERR!\r");
    if (!is_present()) return fail_with_line("\r\n[RPS_SendFrame] RPS is not present!\r");

    pucFrame[u32Len - 1] = RPS_GetSum8(pucFrame, u32Len - 1);
    dump("\r\n[RPS_SendFrame] Send Frame:\r", pucFrame, u32Len);
    return RPS_Write(pucFrame, u32Len) == kOk
               ? kOk
               : frame_debug_line("\r\n[RPS_SendFrame] send data to slave FAIL!\r");
}

uint32_t RPS_GetFrame(uint8_t *pucFrame, uint32_t u32Len)
{
    if (pucFrame == nullptr || u32Len == 0)
        return fail_with_line("\r\n[RPS_GetFrame] send data to slave parameter ERR!\r");
    if (!is_present()) return fail_with_line("\r\n[RPS_GetFrame] RPS is not present!\r");
    if (RPS_Read(pucFrame, u32Len) != kOk)
        return frame_debug_line("\r\n[RPS_GetFrame] read data from slave FAIL!\r");

    dump("\r\n[RPS_GetFrame] Get Frame:\r", pucFrame, u32Len);
    if (pucFrame[u32Len - 1] == RPS_GetSum8(pucFrame, u32Len - 1)) return kOk;
    return frame_debug("\r\n[RPS_GetFrame] read data SUM check FAIL!");
}
