// The order in which the chip's blocks are programmed, and the chip's own checks.
#include "bsp/cpld.h"
#include "bsp/drv/tk3904/registers.hpp"
#include "bsp/os.h"
#include "bsp/tk3904/alarms.h"
#include "bsp/tk3904/bringup.h"
#include "bsp/tk3904/e1.h"
#include "bsp/tk3904/external_time.h"
#include "bsp/tk3904/outputs.h"
#include "bsp/tk3904/rtc.h"
#include "bsp/tk3904/stamps.h"

using namespace bsp;
using namespace bsp::tk3904;

namespace {

constexpr Field kWatchdogEnable = flag(0x0B, 0);
constexpr Field kWatchdogResetEnable = flag(0x10, 0);
constexpr Field kPinDirection = flag(0x26D, 0);

// Clearing works by register, so whatever else latches in the same register is cleared along with
// the named bit.
constexpr uint32_t kLatchedAlarms[] = {
    kCrystalLoss.reg, kPllxoUnlockHistory.reg,   kT0AUnlockHistory.reg, kParityHistory.reg,
    0x1223,           kFramePulseLossHistory.reg};

constexpr uint32_t kOn = 1;

// The order matters: the predividers come before the PLLs that use the references, and T0A before
// T0B, which locks to T0A's feedback clock.
void start_system_plls(Sequence &steps, uint16_t board, uint32_t type)
{
    steps.note(TK3904_REFSRC_PreDiv(PRODUCT_NOT_KW, type));
    steps.note(TK3904_SYSPLL_T0A_Init(0, board, type));
    steps.note(TK3904_SYSPLL_T0B_Init(type));
}

void set_up_frame_pulses(Sequence &steps, uint16_t board, uint32_t type)
{
    steps.note(TK3904_FP_ModeSet(type));
    steps.note(TK3904_FP_MsLockSet(type));
    steps.note(TK3904_FP_2K1ppsSet(type));
    // Index 0 is T0A, so the board's delay lands in 0x1420. Other board types keep the delay the
    // chip already has.
    if (board == kSiblingBoard) steps.note(TK3904_MS_ClkDlyCompSet(0, 31, type));
    if (board == kThisBoard) steps.note(TK3904_MS_ClkDlyCompSet(0, 24, type));
}

// The head modes are chosen before their delays are loaded: 0 for the bilock head, 20 for the down
// line. Each load writes the delay and then pulses a load bit, so the counter takes a complete
// value.
void set_up_counter(Sequence &steps, uint32_t type)
{
    steps.note(TK3904_RTC_WorkFreqSet(TK3904_RTC_FREQ_155M, type));
    steps.note(TK3904_RTC_KeyTimepointSet(type));
    steps.note(TK3904_FP_MsBisentModeSet(type));
    steps.note(TK3904_FP_MsDlyCompSet(0, type));
    steps.note(TK3904_FP_DownLineModeSet(type));
    steps.note(TK3904_FP_DownLineDlyCompSet(20, type));
    steps.note(TK3904_RTC_TsDownLineModeSet(TIMESTAMP_DOWN_MODE_I2C, type));
    steps.note(TK3904_RTC_TsUpLineModeSet(TIMESTAMP_UP_MODE_I2C, type));
}

void set_up_stamp_channels(Sequence &steps, uint32_t type)
{
    constexpr uint32_t kChannelsInUse = 5;
    constexpr uint32_t kAddress = 0xE0;
    steps.note(TK3904_I2C_CommuniteModeSet(I2C_COMMUNI_MODE_SING, type));
    // Channels 0 to 4 get the same address, 0xE0. The pads are enabled after the loop, when the
    // channels are already configured.
    for (uint32_t channel = 0; channel < kChannelsInUse; ++channel) {
        steps.note(TK3904_I2C_WorkChannelSet(channel, kAddress, 0, type));
    }
    steps.note(TK3904_RTC_I2CPadEnableSet(kOn, type));
}

void set_up_time_ports(Sequence &steps, uint32_t type)
{
    // Channel 3's receiver block is 0x5B00 and the transmitters start at 0x5C00, so a fifth
    // channel's receiver would fall on channel 0's transmitter.
    for (uint32_t channel = 0; channel < kTimeChannels; ++channel) {
        steps.note(TK3904_EXTTIME_ChannelSet(channel, EXTTIME_MODE_PPSTOD, type));
        steps.note(TK3904_EXTTIME_PpstodRxSet(channel, type));
        steps.note(TK3904_EXTTIME_PpstodTxSet(channel, type));
    }
}

void set_up_e1_ports(Sequence &steps, uint16_t board, uint32_t type)
{
    steps.note(TK3904_T4_Init(type));
    steps.note(TK3904_RPLL_Init(type));
    steps.note(TK3904_LIU_IntfInit(type));
    steps.note(TK3904_T4_PllWorkModeSet(T4_MODE_DPLL, type));
    steps.note(TK3904_FRAMER_Init(0, board, type));
    steps.note(TK3904_FRAMER_Init(1, board, type));
}

void arm_monitors(Sequence &steps, uint32_t type)
{
    // The list holds plain function pointers, so a new entry must have the same signature, with
    // the chip type as its one argument.
    for (const auto arm :
         {TK3904_REFSRC_LocDetectEnable, TK3904_1PPS_LocDetectEnable, TK3904_FP_LocDetectEnable,
          TK3904_REFSRC_FreqOfstDetectEnable, TK3904_1HZ1PPS_FreqOfstDetectEnable,
          TK3904_PLL_LockStatusDetectEnable, TK3904_I2C_LosHisEnable, TK3904_I2C_ErrCntEnable}) {
        steps.note(arm(type));
    }
}

void switch_outputs_on(Sequence &steps, uint32_t type)
{
    // Needed because T0A's board value, 28 or 30, leaves the single-ended output off.
    steps.note(TK3904_T0A_AnaSingleOutput(kOn, type));
    // Only output 0 of each kind is named, but T0B's program after lock has already switched on
    // the other three.
    steps.note(TK3904_TOB_AnaSingleOutput(0, kOn, type));
    steps.note(TK3904_T0B_AnaDiffOutput(0, kOn, type));
    for (uint32_t pulse = FP0; pulse < FP_NUM; ++pulse) steps.note(TK3904_FP_Output(pulse, kOn, type));
    steps.note(TK3904_MS_SetWorkMode(TK3904_MS_WORK_MODE_MASTER, type));
}

}  // namespace

// Brings up the whole chip. The calls run in full even after a failure, because each is made
// before note() sees its code; the caller learns of it from the final result. The outputs come
// last, so that PLLs, pulses and counter are set up before they are switched on.
uint32_t TK3904_HW_Init(uint32_t /*ulBrdMSState*/, uint16_t usBoardType, uint32_t ulTk3904Type)
{
    // Has no chip type because it only gathers codes; the functions called open their own
    // Sequence.
    Sequence steps;
    start_system_plls(steps, usBoardType, ulTk3904Type);
    set_up_frame_pulses(steps, usBoardType, ulTk3904Type);
    set_up_counter(steps, ulTk3904Type);
    set_up_stamp_channels(steps, ulTk3904Type);
    set_up_time_ports(steps, ulTk3904Type);
    // Goes to the CPLD rather than the clock chip and doesn't count in the result.
    CPLDDEBUG_WriteReg(0, 0x686, 3);
    set_up_e1_ports(steps, usBoardType, ulTk3904Type);
    arm_monitors(steps, ulTk3904Type);
    switch_outputs_on(steps, ulTk3904Type);
    return steps.result();
}

uint32_t TK3904_T0B_Init(uint32_t /*ulTk3904Type*/)
{
    // Nothing is left to do here: TK3904_HW_Init starts T0B through TK3904_SYSPLL_T0B_Init.
    return kOk;
}

uint32_t TK3904_Wdt_En(uint16_t usWdtEn)
{
    return write_field(kWatchdogEnable, usWdtEn);
}

uint32_t TK3904_Wdt_RstEn(uint16_t usWdtRstEn)
{
    return write_field(kWatchdogResetEnable, usWdtRstEn);
}

uint32_t TK3904_GPIO_DirectionSet(uint16_t usPinDir)
{
    return write_field(kPinDirection, usPinDir);
}

uint32_t TK3904_ALM_RegClean(uint32_t ulTk3904Type)
{
    Sequence chip(ulTk3904Type);
    // A field given by register alone is read for its clearing effect and the value is dropped.
    for (const uint32_t reg : kLatchedAlarms) chip.touch({reg});
    return chip.code();
}

uint32_t TK3904_TEST_Reg(uint32_t ulTk3904Type)
{
    Sequence chip(ulTk3904Type);
    // The patterns are complements, so each of the 16 bits is tried at both levels.
    for (const uint32_t pattern : {0x55AAU, 0xAA55U}) {
        chip.write(kTestRegister, pattern);
        BSP_taskDelay(100);
        // After 0x55AA the register must read 0xAA55. The complement of a 32-bit pattern has its
        // upper half set, so it is cut to 16 bits before comparing.
        if (chip.read(kTestRegister) != low_half(~pattern)) return kSequenceFailed;
    }
    return chip.result();
}

uint32_t TK3904_TEST_PllxoClk(uint32_t ulTk3904Type)
{
    // Starts as unlocked, so a query that fails without filling it can't pass for a lock. The
    // history is fetched but has no say in the verdict.
    uint32_t state = PLL_UNLOCK;
    uint32_t history = 0;
    const uint32_t code = TK3904_PLLX_LockStatusGet(PLLXO, &state, &history, ulTk3904Type);
    return code == kOk && state == PLL_LOCK ? kOk : kSequenceFailed;
}
