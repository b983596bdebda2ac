// The CPLD's side of the ZL80018's start-up: reset lines and SFP transmitters.
#include "bsp/chip_reset.h"
#include "bsp/cpld.h"
#include "bsp/os.h"
#include "bsp/support/bits.hpp"
#include "bsp/support/console.hpp"
#include "bsp/zl80018.h"

using namespace bsp;

namespace {

constexpr uint32_t kMainCpld = 0;
constexpr uint32_t kResetLevel = 13;
constexpr uint32_t kResetWriteEnable = 14;
constexpr uint32_t kSfpTransmitEnable = 0x1D0;

void zlcpldsmi45_set_reg(uint32_t cpld, uint32_t reg, uint32_t mask, uint32_t value)
{
    uint8_t old = 0;
    CPLD_RegRead(cpld, reg, &old);
    CPLD_RegWrite(cpld, reg, with_masked(old, mask, value));
}

}  // namespace

uint32_t zlreset_dev(uint32_t chl, uint32_t enable)
{
    constexpr uint32_t kLines = 8;
    constexpr uint32_t kBadArgument = 0xFFFFFFFF;
    if (chl >= kLines || enable > 1) return kBadArgument;

    const uint32_t line = bit(chl);
    zlcpldsmi45_set_reg(kMainCpld, kResetWriteEnable, line, line);
    zlcpldsmi45_set_reg(kMainCpld, kResetLevel, line, enable << chl);
    zlcpldsmi45_set_reg(kMainCpld, kResetWriteEnable, line, 0);
    return kOk;
}

uint32_t sfp_tx_enable(uint32_t enable)
{
    CPLD_RegWrite(kMainCpld, kSfpTransmitEnable, enable == 1 ? 0xFF : 0x00);
    return kOk;
}

uint32_t cpld_init_switch()
{
    constexpr uint32_t kChipId = 53;
    constexpr uint32_t kOneSecondPulse = 100;
    constexpr uint32_t kWakeUpMs = 100;

    BSPRST_SetChipResetDelay(kOneSecondPulse);
    BSPRST_ChipReset(kChipId);
    BSP_taskDelay(kWakeUpMs);

    uint32_t result = zl80018_init();
    if (result != kOk) result = zl80018_init();
    if (result != kOk) return fail_with_line("\r\nzl80018_init fail!");

    return sfp_tx_enable(1);
}
