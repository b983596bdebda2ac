// Whether each T0's frequency is locked to its source.
#include <type_traits>

#include "bsp/clk/acr.h"
#include "bsp/clk/old_osc.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/diagnostics/common.hpp"
#include "bsp/support/wrapping.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::dfx;

namespace {

// Drift over the kept history, in ns. Between the two limits the last verdict stands.
constexpr uint32_t kUnlockedAboveNs = 640;
constexpr uint32_t kLockedBelowNs = 300;
// Index 0 is the newest entry, so the last one lies furthest back and gives the longest span for
// the drift.
constexpr size_t kOldest = std::extent_v<decltype(g_DFxStateOld.strDelayDataPOld)> - 1;

constexpr uint32_t kTimeStepIgnoreSeconds = 3;

/// Seconds after a switch until the history holds nothing from before it.
constexpr uint32_t kBlankingSeconds = 43;

constexpr const char *kSubtractionFailed =
    "CLK DFx GetFreqLock1588: CLK FUNC StrOffsetSub error, the ret value is:%d, ulT0Index = %d.\n";

// The counts outlive the call. The physical and packet judges keep separate ones, so neither uses
// up the other's blanking.
uint32_t physical_blanking[kT0Count];
uint32_t packet_blanking[kT0Count];

// CLK_DFx_KeepState clears the flag, so a switch is seen only until the next snapshot.
bool has_switched(uint32_t t0)
{
    return g_stState.ulModeSwitchFlag[t0] == 1;
}

void start_blanking(uint32_t t0, uint32_t &blanking)
{
    g_stState.ulIgnoreCnt[t0] = kSwitchIgnoreSeconds;
    blanking = kBlankingSeconds;
    uint32_t &rough = g_stState.ulRudeFreqFailFlag[t0];
    // Only a T0 that has just begun to trace, or was in fast mode, gets the rough code for a
    // switch. Otherwise the last rough code stands during the blanking.
    if ((is_tracing(t0) && !was_tracing(t0)) || rough == kFastMode) rough = kJustSwitched;
}

// The gap between the limits stops the verdict from flickering. A drift of 700 ns gives "not
// locked" and 200 ns "locked", while 300 to 640 ns repeats the newest kept verdict and leaves the
// rough code alone. A whole second of drift counts as unlocked whatever its nanoseconds are.
uint32_t judge_drift(uint32_t t0, const CLKCBB_OFFSET_STRUCT_S &drift)
{
    const bool unlocked = exceeds(drift, kUnlockedAboveNs);
    if (!unlocked && drift.ulNan >= kLockedBelowNs) return g_DFxStateOld.ulLockSynFlagOld[t0][0];
    g_stState.ulRudeFreqFailFlag[t0] = unlocked ? kNotLocked : kFreqLocked;
    return g_stState.ulRudeFreqFailFlag[t0];
}

/// Moves the kept delays by this second's time step, so that the step is not taken for drift.
uint32_t follow_time_step(uint32_t t0, uint32_t &blanking)
{
    const CLKCBB_OFFSET_STRUCT_S step = g_stData.strAdjustedOffset[0];
    if (!exceeds(step, 0)) return kOk;

    // Makes CLK_DFx_KeepState repeat the newest history entry while the step takes effect.
    g_stState.ulIgnoreCnt[t0] = kTimeStepIgnoreSeconds;
    if (has_switched(t0)) ++blanking;
    // With a step of 200 ns, kept delays of 1000 and 1010 become 800 and 810. Their difference
    // stays 10, and samples taken after the step can be compared with them.
    for (CLKCBB_OFFSET_STRUCT_S &delay : g_DFxStateOld.strDelayDataPOld) {
        if (const uint32_t code = CLK_FUNC_StrOffsetSub(delay, step, &delay))
            return failed(code, t0, kSubtractionFailed);
    }
    return kOk;
}

// Only the positive direction is looked at, in the state of whichever algorithm is running.
bool acr_in_fast_mode()
{
    if (g_stState.ulAcrAlgorithm == kOldOscAcr)
        return g_stOldOsc.ACR_state[kDirectionP] == ACR_STATE_QUICK_LOCK;
    const uint32_t mode = g_st3eAcrState.ulACRMode[kDirectionP];
    // Acquiring still counts as fast when it was entered from the fast FLL.
    return mode == kAcrFastFll ||
           (mode == kAcrAcquiring && g_st3eAcrState.ulACRModeOld[kDirectionP] == kAcrFastFll);
}

uint32_t raw_verdict(uint32_t t0, uint32_t &verdict)
{
    if (!is_tracing(t0)) {
        // Sets the rough code as well, because no judge runs for this T0 to do it.
        verdict = g_stState.ulRudeFreqFailFlag[t0] = kNotTracing;
        return kOk;
    }
    switch (g_stState.ulFreqSourceType[t0]) {
        case kSourcePhysical: verdict = CLK_DFx_GetFreqLockPhy(t0); return kOk;
        case kSource1588:
            return checked(CLK_DFx_GetFreqLock1588(t0, &verdict),
                           "CLK DFx GetFreqLockFlag: CLK DFx GetFreqLock1588 error, the ret value is:%d.\n",
                           kDfxFailures);
        case kSourceAcr:
            return checked(CLK_DFx_GetFreqLockACR(t0, &verdict),
                           "CLK DFx GetFreqLockFlag: CLK DFx GetFreqLockACR error, the ret value is:%d.\n",
                           kDfxFailures);
        default: return failed(kOutOfRange, "CLK DFx GetFreqLockFlag:CLKCBB ERR OUTRANGE\n");
    }
}

/// An ACR is slow to lock, so it gets the whole switch window, but only for "not locked".
bool is_held_back(uint32_t t0, uint32_t verdict)
{
    const uint32_t source = g_stState.ulFreqSourceType[t0];
    // Codes for frozen stamps and fast mode are let through even within the window.
    if (source == kSourceAcr) return verdict == kNotLocked && g_DFxStateOld.ulMSSwitchSrcChgCnt[t0] != 0;
    // For physical and 1588 sources any code is held back, but only in the first 300 seconds.
    return source < kSourceAcr && is_settling(t0);
}

}  // namespace

uint32_t CLK_DFx_GetFreqLockPhy(uint32_t ulT0Index)
{
    if (ulT0Index >= kT0Count) return kNotTracing;

    uint32_t &blanking = physical_blanking[ulT0Index];
    if (has_switched(ulT0Index)) start_blanking(ulT0Index, blanking);
    // During blanking the T0 is reported as locked, since the history still mixes phases from
    // before and after the switch.
    if (count_down(blanking)) return kFreqLocked;

    const auto &phases = g_DFxStateOld.slPhaseDataOld[ulT0Index];
    // Phases of 130 and 100 with a factor of 8 give 240 ns, which is below the lower limit and so
    // locked. The direction of the drift does not matter.
    const uint32_t drift_ns =
        as_unsigned(wrap_abs(wrap_sub(phases[0], phases[kOldest]))) * g_stState.ulPhaseToNs;
    return judge_drift(ulT0Index, {SIGN_POSITIVE, 0, drift_ns});
}

uint32_t CLK_DFx_GetFreqLock1588(uint32_t ulT0Index, uint32_t *pulLockSynFlag)
{
    if (ulT0Index >= kT0Count || pulLockSynFlag == nullptr) {
        return failed(kBadArgument, "CLK DFx GetFreqLock1588: CLKCBB ERR PARA\n");
    }
    uint32_t &blanking = packet_blanking[ulT0Index];
    if (has_switched(ulT0Index)) start_blanking(ulT0Index, blanking);

    // Frozen stamps come first: without new stamps the delay history says nothing about drift. The
    // alarm is the one that CLK_DFx_KeepStampAlm stored.
    const bool stamp_alarm = g_DFxInfo.stDFxStampAbn.ulDFxSyncNoChangeFlag != 0;
    *pulLockSynFlag = stamp_alarm ? kSyncFrozen : kFreqLocked;
    if (stamp_alarm || g_stState.ulRudeFreqFailFlag[CLKCBB_1588_T0] == kSyncFrozen) return kOk;

    // Must come before the blanking check, so that the history follows a time step during blanking
    // too.
    if (const uint32_t code = follow_time_step(ulT0Index, blanking)) return code;
    if (count_down(blanking)) return kOk;

    const auto &delays = g_DFxStateOld.strDelayDataPOld;
    CLKCBB_OFFSET_STRUCT_S drift{};
    // The order of the operands only affects the sign, which judge_drift() does not use.
    if (const uint32_t code = CLK_FUNC_StrOffsetSub(delays[kOldest], delays[0], &drift)) {
        return failed(code, ulT0Index, kSubtractionFailed);
    }
    *pulLockSynFlag = judge_drift(ulT0Index, drift);
    return kOk;
}

uint32_t CLK_DFx_GetFreqLockACR(uint32_t ulT0Index, uint32_t *pulLockSynFlag)
{
    if (ulT0Index >= kT0Count || pulLockSynFlag == nullptr) {
        return failed(kBadArgument, "CLK DFx GetFreqLockACR: CLKCBB ERR PARA\n");
    }
    *pulLockSynFlag = acr_stamp_verdict();
    if (*pulLockSynFlag != kFreqLocked) return kOk;

    uint32_t &rough = g_stState.ulRudeFreqFailFlag[ulT0Index];
    // The rough code reports fast mode whatever its reason. The verdict does so only after a large
    // offset, and otherwise stays at "locked".
    if (acr_in_fast_mode()) {
        rough = kFastMode;
        if (g_stState.ulAcrIntoFastFllReason == kFastFllAfterLargeOffset) *pulLockSynFlag = kFastMode;
    } else {
        rough = g_stState.ulLockSuccess[ulT0Index] == 0 ? kNotLocked : kFreqLocked;
        *pulLockSynFlag = rough;
    }
    // Affects the rough code only; the verdict has already been set.
    if (g_stState.ulRudeSynBadFlag[ulT0Index] != 0) rough = kNotLocked;
    return kOk;
}

// A T0's code passes through three stages: the raw verdict, the holding back after a switch, and
// the debouncing. The result must then go to CLK_DFx_KeepFreqLockFlag, because the next call takes
// the code shown so far from there.
uint32_t CLK_DFx_GetFreqLockFlag(uint32_t ulFreqLockFlag[3])
{
    if (ulFreqLockFlag == nullptr) return failed(kBadArgument, "CLK DFx GetFreqLockFlag: CLKCBB ERR PARA\n");

    for (uint32_t t0 = 0; t0 < kT0Count; ++t0) {
        uint32_t verdict = kFreqLocked;
        if (const uint32_t code = raw_verdict(t0, verdict)) return code;
        // Replaced before debouncing, so held-back codes do not enter the history. Once the
        // holding back ends, a bad code needs four seconds in a row to be shown.
        if (is_held_back(t0, verdict)) verdict = kFreqLocked;
        ulFreqLockFlag[t0] =
            debounced(verdict, g_DFxStateOld.ulLockSynFlagOld[t0], g_DFxInfo.ulDFxFreqLockFlag[t0]);
    }
    return kOk;
}

// The falling weights give the sum of the running sums. Values 1, 2, 3 have running sums 1, 3, 6,
// and the weighted sum is 1*3 + 2*2 + 3*1 = 10. With a divisor of 5 the drift is 2.
uint32_t CLK_DFx_AcrPhaseDriftValueCal(const int32_t *slArry, uint32_t ulSize, uint32_t *pulPhaseDriftValue)
{
    if (slArry == nullptr || pulPhaseDriftValue == nullptr) {
        return failed(kBadArgument, "CLK DFx AcrPhaseDriftValueCal: CLKCBB ERR PARA\n");
    }
    uint64_t sum = 0;  // unsigned, so that it may wrap
    // The value is widened before the multiplication, so the product does not overflow 32 bits.
    for (uint32_t k = 0; k < ulSize; ++k) sum += static_cast<uint64_t>(int64_t{slArry[k]} * (ulSize - k));

    // Negating in unsigned arithmetic is defined even for the most negative sum.
    const uint64_t magnitude = static_cast<int64_t>(sum) < 0 ? 0 - sum : sum;
    const uint32_t da_per_ppb = ACR_PLLRES_TO_DA[CLKCBB_1588_T0];
    *pulPhaseDriftValue = da_per_ppb == 0 ? 0 : static_cast<uint32_t>(magnitude / da_per_ppb);
    return kOk;
}
