/*
 * Sets up the clock chip's frame pulses, master/slave delays and analogue outputs through register
 * writes, and keeps no state in memory. A call checks the index or switch it depends on, then
 * chains its writes on a Sequence for the given chip type and returns that chain's single result.
 * The analogue switches share one helper, because their bits turn an output off rather than on.
 * Setting a pulse's mode rewrites its enable bit too, so a pulse is switched on or off after the
 * mode calls, not before.
 */
#include "bsp/tk3904/outputs.h"

#include "bsp/drv/tk3904/registers.hpp"

using namespace bsp;
using namespace bsp::tk3904;

namespace {

constexpr Field kPulseSource{0x209, 0, 1};
constexpr Field kPulseLock{0x230, 3, 5};
// Covers bit 14, which is also kPulseEnable, so a write of this field decides whether the pulse is
// on.
constexpr Field kPulseSetUp{0x232, 0, 14};  // one for each pulse
constexpr Field kPulseEnable = flag(0x232, 14);
constexpr Field kPulse2kHzMode{0x52FF, 5, 7};
constexpr Field kBilockHeadOptions{0x5103, 4, 6};
constexpr Field kMasterSlaveMode{0x220, 0, 1};
constexpr Field kClockDelay{0x20, 0, 8};  // in a T0's block
constexpr Field kT0ASingleEndedOff{0x409, 4, 5};
constexpr Field kT0ADifferentialOff{0x409, 2, 3};

/// One output's share of a field that has `width` bits for each.
constexpr Field bits_of_output(Field all, uint32_t output, uint32_t width)
{
    // For kT0BSingleEndedOff, bits 0 to 7 with width 2, output 2 gets bits 4 to 5. The index isn't
    // compared with the field's end, so callers check it first.
    const uint32_t first = all.first + width * output;
    return {all.reg, first, first + width - 1};
}

/// An analogue output is on while all its bits are 0.
uint32_t switch_analogue(Field off_bits, uint32_t on, uint32_t chip_type)
{
    if (on > 1) return kOutOfRange;
    // A two-bit field gives 3 and a one-bit field gives 1, so off sets each bit the output owns.
    const uint32_t all_ones = bit(off_bits.last - off_bits.first + 1) - 1;
    return Sequence(chip_type).write(off_bits, on != 0 ? 0 : all_ones).result();
}

}  // namespace

uint32_t TK3904_FP_ModeSet(uint32_t ulTk3904Type)
{
    Sequence chip(ulTk3904Type);
    chip.write(kPulseSource, 2).write({0x230, 14, 15}, 0);
    // 0x5604 has bit 14 set, so this also enables the pulses and undoes an earlier switch-off by
    // TK3904_FP_Output.
    for (uint32_t pulse = FP0; pulse < FP_NUM; ++pulse) chip.write(kPulseSetUp + pulse, 0x5604);
    return chip.write(flag(0x214, 3), 1).result();
}

uint32_t TK3904_FP_MsLockSet(uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type)
        .write(kPulseSource, 2)
        .write(kPulseLock, 5)
        .write({0x230, 1, 2}, 0)
        .result();
}

uint32_t TK3904_FP_DlyValueSet(uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).write(kPulseLock, 5).write(kPulseSetUp, 0x4E05).result();
}

uint32_t TK3904_FP_2K1ppsSet(uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).write(kPulse2kHzMode, 4).result();
}

uint32_t TK3904_FP_Output(uint32_t ulFPChn, uint32_t ulSwitch, uint32_t ulTk3904Type)
{
    // The channel is added to a register address, so one past the end would reach a register of
    // something else.
    if (ulSwitch > 1 || ulFPChn >= FP_NUM) return kOutOfRange;
    return Sequence(ulTk3904Type).write(kPulseEnable + ulFPChn, ulSwitch).result();
}

uint32_t TK3904_FP_MsBisentModeSet(uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).write(kBilockHeadMode, 1).write(kBilockHeadOptions, 0).result();
}

uint32_t TK3904_FP_MsDlyCompSet(uint32_t ulDlyValue, uint32_t ulTk3904Type)
{
    return load_bilock_delay(ulDlyValue, ulTk3904Type).result();
}

uint32_t TK3904_FP_DownLineModeSet(uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).write(kDownLineHeadMode, 1).result();
}

uint32_t TK3904_FP_DownLineDlyCompSet(uint32_t ulDlyValue, uint32_t ulTk3904Type)
{
    return load_down_line_delay(ulDlyValue, ulTk3904Type).result();
}

uint32_t TK3904_MS_ClkDlyCompSet(uint32_t ulT0Index, uint32_t ulCompVal, uint32_t ulTk3904Type)
{
    if (ulT0Index > 1) return kOutOfRange;
    // T0A's delay is at 0x1400 + 0x20 = 0x1420 and T0B's at 0x1520.
    return Sequence(ulTk3904Type)
        .write(kClockDelay + (ulT0Index == 0 ? kT0ABlock : kT0BBlock), ulCompVal)
        .result();
}

uint32_t TK3904_MS_SetWorkMode(uint32_t ulMsWorkMode, uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).write(kMasterSlaveMode, ulMsWorkMode).result();
}

uint32_t TK3904_T0A_AnaSingleOutput(uint32_t ulSwitch, uint32_t ulTk3904Type)
{
    return switch_analogue(kT0ASingleEndedOff, ulSwitch, ulTk3904Type);
}

uint32_t TK3904_T0A_AnaDiffOutput(uint32_t ulT0AAnaDiffChn, uint32_t ulSwitch, uint32_t ulTk3904Type)
{
    if (ulT0AAnaDiffChn > 1) return kOutOfRange;
    // Channel 1 is bit 3 of 0x409.
    return switch_analogue(bits_of_output(kT0ADifferentialOff, ulT0AAnaDiffChn, 1), ulSwitch, ulTk3904Type);
}

uint32_t TK3904_TOB_AnaSingleOutput(uint32_t ulT0BAnaSingChn, uint32_t ulSwitch, uint32_t ulTk3904Type)
{
    if (ulT0BAnaSingChn >= kT0BOutputs) return kOutOfRange;
    // Output 3 owns bits 6 to 7 of 0x446: 0 switches it on, 3 off.
    return switch_analogue(bits_of_output(kT0BSingleEndedOff, ulT0BAnaSingChn, 2), ulSwitch, ulTk3904Type);
}

uint32_t TK3904_T0B_AnaDiffOutput(uint32_t ulT0BAnaDiffChn, uint32_t ulSwitch, uint32_t ulTk3904Type)
{
    if (ulT0BAnaDiffChn >= kT0BOutputs) return kOutOfRange;
    return switch_analogue(bits_of_output(kT0BDifferentialOff, ulT0BAnaDiffChn, 1), ulSwitch, ulTk3904Type);
}
