// Looking at CPLD and I2C registers.
#include "bsp/commands.h"
#include "bsp/common/cmd/refuse.hpp"
#include "bsp/cpld.h"
#include "bsp/i2c.h"
#include "bsp/support/bits.hpp"

using namespace bsp;

uint32_t BSPCMD_ShowCpldReg(uint32_t ulStart, uint32_t ulSize)
{
    constexpr uint32_t kLargestDump = 1024;
    constexpr uint32_t kWindowBytes = 0x100000;
    constexpr uint32_t kBytesPerLine = 16;
    if (ulSize == 0 || ulSize > kLargestDump) return refuse("\r\n size error\r\n");

    const uint32_t in_whole_words = (ulSize + 3) / 4 * 4;
    if (ulStart > kWindowBytes - in_whole_words) return refuse("\r\nreg start or size error\r\n");

    for (uint32_t address = ulStart; address < ulStart + ulSize; ++address) {
        if (address % kBytesPerLine == 0) {
            DRV_Printf("\r\n");
            DRV_Printf("%08x:", address);
        }
        uint8_t value = 0;
        CPLDRW_ReadReg(0, address, &value);
        DRV_Printf("%02x ", value);
    }
    DRV_Printf("\r\n");
    return kOk;
}

uint32_t BSPCMD_SetCpldReg(uint32_t ulAddr, uint32_t ulVal)
{
    constexpr uint32_t kLastAddress = 0x4000;
    if (ulAddr > kLastAddress) return refuse("\r\n ulAddr error\r\n");

    CPLDRW_WriteReg(0, ulAddr, low_byte(ulVal));
    DRV_Printf("CPLD Set 0x%04x = val%02x \r\n ", ulAddr, ulVal);
    return kOk;
}

uint32_t BSP_IICReadReg(uint32_t u32Id, uint32_t u32Reg)
{
    uint8_t value = 0;
    const uint32_t result = I2CBUS_ApiRead(u32Id, u32Reg, &value, 1);
    if (result != kOk) {
        DRV_Printf("\r\n I2C Read fail return %x\r\n", result);
    } else {
        DRV_Printf("\r\n I2C Read device[%d] offset[0x%x] val[0x%x]\r\n", u32Id, u32Reg, value);
    }
    return result;
}

uint32_t BSP_IICWriteReg(uint32_t u32Id, uint32_t u32Reg, uint8_t u8Value)
{
    const uint32_t result = I2CBUS_ApiWrite(u32Id, u32Reg, &u8Value, 1);
    if (result != kOk) {
        DRV_Printf("\r\n I2C Write fail return %x\r\n", result);
    } else {
        DRV_Printf("\r\n I2C Write device[%d] offset[0x%x] val[0x%x]\r\n", u32Id, u32Reg, u8Value);
    }
    return result;
}
