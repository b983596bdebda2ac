#include "bsp/drv/i2c_bus/i2c_chip.hpp"
#include "bsp/support/console.hpp"
#include "bsp/temperature.h"

using namespace bsp;

namespace {

// The chip has one address to read a setting and another to write it.
constexpr uint32_t kTemperature = 0x00;
constexpr uint32_t kReadConfiguration = 0x03;
constexpr uint32_t kReadHighLimit = 0x05;
constexpr uint32_t kReadLowLimit = 0x06;
constexpr uint32_t kWriteConfiguration = 0x09;
constexpr uint32_t kWriteHighLimit = 0x0B;
constexpr uint32_t kWriteLowLimit = 0x0C;
constexpr uint32_t kLastDumped = 0x3E;

constexpr uint8_t kExtendedRange = 0x04;

I2cChip find_chip(const char *name)
{
    return I2cChip::find(name, "\r\nGet LM74 I2c Device FAIL\r");
}

uint32_t report_unreadable(uint32_t reg)
{
    return fail_with("\r\nLM74_ReadReg %x fail.\r\n", reg);
}

uint32_t read_signed(const char *name, uint32_t reg, int32_t *output)
{
    if (output == nullptr) return kFailed;
    const I2cChip chip = find_chip(name);
    if (!chip) return kFailed;

    const std::optional<uint8_t> value = chip.read_byte(reg);
    if (!value) return fail_with_line("\r\nLM74_ReadReg fail.\r");
    // NOLINTNEXTLINE(bugprone-signed-char-misuse): the byte is a signed number, not a character
    *output = static_cast<int8_t>(*value);
    return kOk;
}

}  // namespace

uint32_t LM74_GetTemperature(const char *pDevName, int32_t *plValue)
{
    return read_signed(pDevName, kTemperature, plValue);
}

uint32_t LM74_GetTempHighLimit(const char *pDevName, int32_t *plValue)
{
    return read_signed(pDevName, kReadHighLimit, plValue);
}

uint32_t LM74_GetTempLowLimit(const char *pDevName, int32_t *plValue)
{
    return read_signed(pDevName, kReadLowLimit, plValue);
}

uint32_t LM74_SetTempHighLimit(const char *pDevName, int32_t lValue)
{
    return find_chip(pDevName).write_byte(kWriteHighLimit, static_cast<uint8_t>(lValue));
}

uint32_t LM74_SetTempLowLimit(const char *pDevName, int32_t lValue)
{
    return find_chip(pDevName).write_byte(kWriteLowLimit, static_cast<uint8_t>(lValue));
}

uint32_t LM74_SetTempRange(const char *pDevName, uint32_t ulExtended)
{
    const I2cChip chip = find_chip(pDevName);
    if (!chip) return kFailed;
    if (!chip.read_byte(kReadConfiguration)) return report_unreadable(kReadConfiguration);
    return chip.write_byte(kWriteConfiguration, ulExtended != 0 ? kExtendedRange : 0);
}

uint32_t LM74_DumpReg(const char *pDevName)
{
    if (pDevName == nullptr) return fail_with_line("\r\nInvalid device name.\r");
    const I2cChip chip = find_chip(pDevName);
    if (!chip) return kFailed;

    for (uint32_t reg = 0; reg <= kLastDumped; ++reg) {
        const std::optional<uint8_t> value = chip.read_byte(reg);
        if (!value) return report_unreadable(reg);
        printf("\r\n[%02x] %02x", reg, *value);
    }
    puts("\r");
    return kOk;
}

uint32_t LM74_ReadReg(uint32_t u32DevId, uint32_t u32Reg, uint8_t *pucData, uint32_t u32Len)
{
    return I2cChip(u32DevId).read(u32Reg, pucData, u32Len);
}

uint32_t LM74_WriteReg(uint32_t u32DevId, uint32_t u32Reg, const uint8_t *pucData, uint32_t u32Len)
{
    return I2cChip(u32DevId).write(u32Reg, pucData, u32Len);
}
