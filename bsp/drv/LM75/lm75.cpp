/*
 * Reads and sets an LM75's temperature and its two limits in hundredths of a degree. Callers name
 * the chip, and the lookup is repeated for every transfer, so no handle is kept between calls. The
 * getters share read_hundredths and the setters share write_limit; they differ in the register and
 * in how many low bits carry no data. The functions for a pair of limits call the single ones and
 * OR the two results. Raw register access goes by device id and skips both lookup and conversion.
 */
#include "bsp/drv/i2c_bus/i2c_chip.hpp"
#include "bsp/support/wrapping.hpp"
#include "bsp/temperature.h"

using namespace bsp;

// Exactly 1 makes a failed lookup print a message; other values keep it silent.
uint32_t g_LM75DebugLevel = 0;

namespace {

constexpr uint32_t kTemperature = 0;
constexpr uint32_t kHysteresis = 2;
constexpr uint32_t kShutdown = 3;

// A register holds degrees times 256, of which the top 11 bits, or for a limit 9, count.
constexpr int kTemperatureShift = 5;
constexpr int kLimitShift = 7;
constexpr int kHundredthsPerLimitStep = 50;

I2cChip find_chip(const char *name)
{
    return I2cChip::find(name, g_LM75DebugLevel == 1 ? "\r\nGet LM75 I2c Device FAIL\r" : nullptr);
}

uint32_t read_hundredths(const char *name, uint32_t reg, int unused_bits, int *output)
{
    if (output == nullptr) return kFailed;
    const std::optional<uint16_t> value = find_chip(name).read_word(reg);
    if (!value) return kFailed;

    // The signed cast must come before the shift, or readings below zero would turn into large
    // positive ones. 0xE700 is -6400, which gives -200 steps of 1/8 degree and so -2500.
    const int steps = static_cast<int16_t>(*value) >> unused_bits;
    return deliver(output, steps * 100 / (256 >> unused_bits));
}

uint32_t write_limit(const char *name, uint32_t reg, int hundredths)
{
    // Whatever lies between two half-degree steps is dropped: 7550 gives 151 steps and register
    // 0x4B80, and 7549 gives 150 steps.
    const uint32_t steps = as_unsigned(hundredths / kHundredthsPerLimitStep);
    return find_chip(name).write_word(reg, low_half(steps << kLimitShift));
}

}  // namespace

uint32_t LM75_GetTemperature(const char *pDevName, int *pTemp)
{
    return read_hundredths(pDevName, kTemperature, kTemperatureShift, pTemp);
}

uint32_t LM75_GetShutdownTemp(const char *pDevName, int *pTemp)
{
    return read_hundredths(pDevName, kShutdown, kLimitShift, pTemp);
}

uint32_t LM75_GetHysteresisTemp(const char *pDevName, int *pTemp)
{
    return read_hundredths(pDevName, kHysteresis, kLimitShift, pTemp);
}

uint32_t LM75_SetShutdownTemp(const char *pDevName, int temp)
{
    return write_limit(pDevName, kShutdown, temp);
}

uint32_t LM75_SetHysteresisTemp(const char *pDevName, int temp)
{
    return write_limit(pDevName, kHysteresis, temp);
}

uint32_t LM75_GetTempLimit(const char *pDevName, int *pHigh, int *pLow)
{
    if (pHigh == nullptr || pLow == nullptr) return kFailed;
    const uint32_t first = LM75_GetShutdownTemp(pDevName, pHigh);
    // The second limit is read even when the first read failed.
    return first | LM75_GetHysteresisTemp(pDevName, pLow);
}

uint32_t LM75_SetTempLimit(const char *pDevName, int high, int low)
{
    const uint32_t first = LM75_SetShutdownTemp(pDevName, high);
    return first | LM75_SetHysteresisTemp(pDevName, low);
}

uint32_t LM75_ReadReg(uint32_t u32DevId, uint32_t u32Reg, uint8_t *pucData, uint32_t u32Len)
{
    return I2cChip(u32DevId).read(u32Reg, pucData, u32Len);
}

uint32_t LM75_WriteReg(uint32_t u32DevId, uint32_t u32Reg, const uint8_t *pucData, uint32_t u32Len)
{
    return I2cChip(u32DevId).write(u32Reg, pucData, u32Len);
}
