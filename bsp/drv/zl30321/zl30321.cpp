#include "bsp/zl30321.h"

#include "bsp/chip_reset.h"
#include "bsp/i2c.h"
#include "bsp/os.h"
#include "bsp/support/bits.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;

uint32_t g_u32Zl30321DevNum = 0xFFFFFFFF;
uint32_t g_ulZl30321RstDelay = 2000;

namespace {

constexpr uint32_t kChipId = 25;

/// The bits `mask` of one register, or of two consecutive ones with the high byte first.
struct Field {
    uint32_t reg;
    uint32_t bytes;
    uint32_t mask;
};

struct Pll {
    uint32_t outputs;
    Field frequency;
    Field divider;
};

constexpr Pll kPlls[] = {
    {.outputs = 54, .frequency = {56, 2, 0xFF3F}, .divider = {59, 1, 0x3F}},
    {.outputs = 72, .frequency = {74, 2, 0xFF3F}, .divider = {77, 1, 0x3F}},
};
constexpr Field kFramePulses[] = {{62, 2, 0x07FF}, {67, 2, 0x07FF}};
constexpr Field kMode{31, 1, 0x03};
constexpr Field kReference{32, 1, 0x0F};

constexpr uint32_t kReferences = 8;
constexpr uint32_t kFirstLimitRegister = 22;  // one half of a register for each reference
constexpr uint32_t kLimitField = 0x7;
constexpr uint32_t kLimitValue = 0x3;

constexpr uint32_t zero_or_one(uint32_t index)
{
    return index == 0 ? 0 : 1;
}

/// `value` holds the field's bits where the register has them.
uint32_t change(const Field &field, uint32_t value)
{
    uint8_t word[2] = {};
    uint8_t *const bytes = word + sizeof word - field.bytes;
    if (ZL30321_ReadReg(g_u32Zl30321DevNum, field.reg, bytes, field.bytes) != kOk) return kFailed;

    const uint16_t changed = with_masked(join_bytes(word[0], word[1]), field.mask, value);
    word[0] = high_byte(changed);
    word[1] = low_byte(changed);
    return status_of(ZL30321_WriteReg(g_u32Zl30321DevNum, field.reg, bytes, field.bytes) == kOk);
}

bool program(const Zl30321Config &config)
{
    constexpr uint32_t kUsedReferences = 3;
    constexpr uint32_t kStartLimit = 2;
    for (uint32_t reference = 0; reference < kUsedReferences; ++reference) {
        if (ZL30321_SetOutOfRangeLimit(reference, kStartLimit) != kOk) return false;
    }
    return ZL30321_SetFreq(0, config.u32Freq_0, config.u32Div_0) == kOk &&
           ZL30321_SetFreq(1, config.u32Freq_1, config.u32Div_1) == kOk &&
           ZL30321_SetFp(0, config.u32Fp0Value) == kOk && ZL30321_SetFp(1, config.u32Fp1Value) == kOk &&
           ZL30321_SetMode(config.u32Mode) == kOk && ZL30321_SelectRef(config.u32DefaultRef) == kOk;
}

}  // namespace

uint32_t ZL30321_Init(void *pCfg)
{
    if (I2CBUS_FindDeviceIdByName("pll", &g_u32Zl30321DevNum) != kOk) return kFailed;
    if (ZL30321_Reset(pCfg) != kOk) return kFailed;
    BSP_usDelay(g_ulZl30321RstDelay);

    return status_of(pCfg == nullptr || program(*static_cast<const Zl30321Config *>(pCfg)));
}

uint32_t ZL30321_Reset(void * /*pCfg*/)
{
    return BSPRST_ChipReset(kChipId);
}

uint32_t ZL30321_ReadReg(uint32_t u32DevNum, uint32_t ulRegOffset, uint8_t *pucData, uint32_t ulLen)
{
    if (I2CBUS_ApiRead(u32DevNum, ulRegOffset, pucData, ulLen) == kOk) return kOk;
    return I2CBUS_ApiRead(u32DevNum, ulRegOffset, pucData, ulLen);
}

uint32_t ZL30321_WriteReg(uint32_t u32DevNum, uint32_t ulRegOffset, const uint8_t *pucData, uint32_t ulLen)
{
    if (I2CBUS_ApiWrite(u32DevNum, ulRegOffset, pucData, ulLen) == kOk) return kOk;
    return I2CBUS_ApiWrite(u32DevNum, ulRegOffset, pucData, ulLen);
}

uint32_t ZL30321_SetFreq(uint32_t u32PllIndex, uint32_t u32Freq, uint32_t u32Div)
{
    const Pll &pll = kPlls[zero_or_one(u32PllIndex)];
    if (change(pll.frequency, u32Freq) != kOk) return kFailed;
    return change(pll.divider, u32Div);
}

uint32_t ZL30321_SetFp(uint32_t u32FpIndex, uint32_t u32FpVal)
{
    return change(kFramePulses[zero_or_one(u32FpIndex)], u32FpVal);
}

uint32_t ZL30321_SetMode(uint32_t u32Mode)
{
    return change(kMode, u32Mode);
}

uint32_t ZL30321_SelectRef(uint32_t ulRefId)
{
    ZL30321_SetMode(0);
    return change(kReference, ulRefId);
}

uint32_t ZL30321_SetOutputClkEn(uint32_t ulPNum, uint32_t ulClkNum, uint32_t ulEnable)
{
    const Field output{kPlls[zero_or_one(ulPNum)].outputs, 1, bit(zero_or_one(ulClkNum))};
    return change(output, ulEnable != 0 ? output.mask : 0);
}

uint32_t ZL30321_SetOutOfRangeLimit(uint32_t ulRefId, uint32_t ulValue)
{
    if (ulRefId >= kReferences) return kFailed;

    const uint32_t shift = ulRefId % 2 * 4;
    return change({kFirstLimitRegister + ulRefId / 2, 1, kLimitField << shift}, (ulValue & kLimitValue)
                                                                                    << shift);
}
