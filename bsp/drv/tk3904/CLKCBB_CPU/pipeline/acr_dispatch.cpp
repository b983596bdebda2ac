// Restarts and runs the ACR algorithm that the host chose.
#include <algorithm>

#include "bsp/clk/acr.h"
#include "bsp/clk/acr_checks.h"
#include "bsp/clk/old_osc.h"
#include "bsp/clk/steps.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/history.hpp"

using namespace bsp::clk;

namespace {

// Runs one step of clock recovery for the 1588 T0, and only while that T0 traces the ACR source.
// The entry point passes control to the old-oscillator algorithm or to the new one. The new one
// counts calls until a window of delays is full, reduces that window to one selection result, and
// steers the DAC value from the history of such results. Both restart from scratch when
// ModeChangeFlag is set, which the work-mode code does when trace resumes.
constexpr uint32_t kStartBandwidth = 240;
constexpr uint32_t kPeriodicBandwidth = 20;
constexpr uint32_t kStartTwoWayRatio = 3;
constexpr uint32_t kStartStepThreshold = 1000;
constexpr uint32_t kWindowMinimumMethod = 1;

uint32_t ulPeriodicFlagOld;  // the previous window's verdict

// Clears ModeChangeFlag itself, because the old algorithm returns from CLK_FLOW_1588Acr before the
// line that clears it for the new one. The first-time flags are set to 1 and the counters to 0, so
// no earlier history is carried over.
void restart_old_osc_acr()
{
    CLK_OLDOSC_STRUCT_S &acr = g_stOldOsc;
    acr.DFXFreqACRLockCnt = 0;
    std::ranges::fill(acr.FirstFilterFlag, 1);
    acr.g_ucFlagMsfirst = 1;
    acr.LockCount = 0;
    acr.UnlockCount = 0;
    acr.IgnoreFlag = kOldOscIgnoreSeconds;
    acr.QuickLockL1Cnt = 0;
    acr.QuickLockL2Cnt = 0;
    acr.ModeChangeFlag = 0;
}

uint32_t run_old_osc_acr()
{
    // A uniform second voids the lock count and renews the ignore period, even when no restart is
    // due.
    if (g_stState.ulUniformSecFlag == 1) {
        g_stOldOsc.LockCount = 0;
        g_stOldOsc.IgnoreFlag = kOldOscIgnoreSeconds;
    }
    // A restart takes up the whole call; the PLL step waits for the next one.
    if (g_stOldOsc.ModeChangeFlag == 1) {
        restart_old_osc_acr();
        return kOk;
    }
    return checked(CLK_FUNC_OldOscAcrPll(), "CLK FLOW 1588Acr: CLK FUNC OldOscAcrPll return is %d\n");
}

void restart_new_acr()
{
    CLK_3EACR_STATE_STRUCT_S &acr = g_st3eAcrState;
    acr.ulTwoWayThres = kStartTwoWayRatio;
    acr.ulPktSelectTime = 0;
    // Both are cleared together. Were the old verdict left at 1, the first quiet window after a
    // restart would look like the end of a disturbance and raise the delay-step flags.
    acr.ulPeriodicFlag = ulPeriodicFlagOld = 0;
    for (uint32_t direction = 0; direction < kDirections; ++direction) {
        acr.ulAcrPllBandWidth[direction] = kStartBandwidth;
        acr.ulACRMode[direction] = kAcrAcquiring;
        acr.ulDelayRuleStepThres[direction] = kStartStepThreshold;
        // The arrays decay to pointers here, so each one listed must have an element for each
        // direction.
        for (uint32_t *pair :
             {acr.ulAcquiringTime, acr.ulAcquireEndFlag, acr.ulFastFllTime, acr.ulFastFllEndFlag,
              acr.ulDelayRuleStepFlag, acr.ulPktSelMethodSetMode, acr.ulSelectMethodChangeFlag,
              acr.ulPdvJitterExceedFlag, acr.ulDirectionUsefulFlag, acr.ulFilterCnt}) {
            pair[direction] = 0;
        }
        // The method in use and the newly chosen one start equal, so no change of method is
        // pending.
        g_stData.ulSelMethod[direction] = kWindowMinimumMethod;
        g_stData.ulSelMethodNew[direction] = kWindowMinimumMethod;
        g_stData.slDelayRule[direction] = 0;
    }
}

/// Reduces the window's delays and looks for a periodic disturbance, whose start or end is a delay step.
uint32_t measure_window(uint32_t t0)
{
    CLKCBB_PKT_SELECT_RESULT_STRUCT_S selected{};
    if (const uint32_t code = CLK_FUNC_PktSelect(g_stData.strDspDelayData, CLKCBB_PKTSELECT_LEN, &selected)) {
        return fail(code, "CLK FLOW 1588Acr: CLK FUNC PktSelect return is %d\n");
    }
    // Stored before the periodic check, so the result stays in the history even if that check
    // fails.
    push_front(g_stData.strPktSelectResult, selected);

    CLK_3EACR_STATE_STRUCT_S &acr = g_st3eAcrState;
    const uint32_t code =
        CLK_FUNC_PeriodicCheck(g_stData.strDspDelayData, g_stData.slDacData[t0], &acr.ulPeriodicFlag);
    if (code != kOk) return fail(code, "CLK FLOW 1588Acr: CLK FUNC PeriodicCheck return is %d\n");
    // Compares with the verdict of the previous window and must run before that is overwritten
    // below. When the check fails, the old verdict is kept and the next window is compared with
    // it.
    if (acr.ulPeriodicFlag != ulPeriodicFlagOld) std::ranges::fill(acr.ulDelayRuleStepFlag, 1);
    ulPeriodicFlagOld = acr.ulPeriodicFlag;
    return kOk;
}

// Works on the history that measure_window has just extended, and in a fixed order: the main
// processing, then bandwidth, then direction, then the DAC. A failing step ends the call before
// slDacData is handed over for adjustment.
uint32_t steer(uint32_t t0)
{
    CLK_3EACR_STATE_STRUCT_S &acr = g_st3eAcrState;
    uint32_t code = CLK_FUNC_AcrMainProc(g_stData.strPktSelectResult, CLKCBB_ACQUIRING_LEN,
                                         CLKCBB_FREOFFSETLEN_PKTSELECTED_USE);
    if (code != kOk) return fail(code, "CLK FLOW 1588Acr: CLK FUNC AcrMainProc return is %d\n");

    // Stays zero during a periodic disturbance, since the bandwidth is then pinned to
    // kPeriodicBandwidth and AdaptiveBW is not asked.
    uint32_t bandwidth_changed[kDirections] = {};
    if (acr.ulPeriodicFlag == 0) {
        code = CLK_FUNC_AdaptiveBW(acr.ulACRMode, acr.ulAcquireEndFlag, acr.ulJitterValue, bandwidth_changed);
        if (code != kOk) return fail(code, "CLK FLOW 1588Acr: CLK FUNC AdaptiveBW return is %d\n");
    } else {
        std::ranges::fill(acr.ulAcrPllBandWidth, kPeriodicBandwidth);
    }

    code = CLK_FUNC_DirectionSelect(acr.ulACRMode, acr.ulJitterValue, acr.ulDirectionUsefulFlag);
    if (code != kOk) return fail(code, "CLK FLOW 1588Acr: CLK FUNC DirectionSelect return is %d\n");

    code = CLK_FUNC_PllAdjustResToDA(acr.ulACRMode, acr.ulDirectionUsefulFlag, bandwidth_changed,
                                     g_stData.slAcrPllAdjustRes, &g_stData.slDacData[t0]);
    return checked(code, "CLK FLOW 1588Acr: CLK FUNC PllAdjustResToDA return is %d\n");
}

uint32_t run_new_acr(uint32_t t0)
{
    uint32_t &window_seconds = g_st3eAcrState.ulPktSelectTime;
    ++window_seconds;
    // A disturbed or ignored second empties the window, so a full one consists of consecutive good
    // seconds. With a window length of 60, the sixtieth good call in a row is the one that
    // measures.
    if (g_stState.ulUniformSecFlag == 1 || g_stState.ulIgnoreCnt[t0] != 0) window_seconds = 0;
    // The restart also zeroes ulPktSelectTime, which window_seconds refers to, so collecting
    // begins again.
    if (g_stOldOsc.ModeChangeFlag == 1) restart_new_acr();
    CLK_FUNC_JudgeTSNoChg();

    // The host may shorten the window below the seconds already counted.
    if (window_seconds < CLKCBB_PKTSELECT_LEN) return kOk;
    // Reset before measuring, so after a failure a whole new window is collected instead of trying
    // again on the next call.
    window_seconds = 0;
    if (const uint32_t code = measure_window(t0)) return code;
    return steer(t0);
}

}  // namespace

// Leaving early because the source is not ACR or the mode is not trace keeps ModeChangeFlag set,
// so a pending restart waits until ACR really runs.
uint32_t CLK_FLOW_1588Acr()
{
    const uint32_t t0 = CLKCBB_1588_T0;
    if (g_stState.ulFreqSourceType[t0] != kSourceAcr) {
        std::ranges::fill(g_stOldOsc.ACR_state, ACR_STATE_NONACR);
        return kOk;
    }
    // Outside trace there is no recovered clock to be locked to, so the lock verdict is withdrawn
    // on each call.
    if (g_stState.ulPllWorkMode[t0] != kPllTrace) {
        g_stState.ulLockSuccess[t0] = 0;
        g_stOldOsc.LockCount = 0;
        return kOk;
    }

    if (g_stState.ulAcrAlgorithm == kOldOscAcr) return run_old_osc_acr();
    if (g_stState.ulAcrAlgorithm == kNewAcr) {
        if (const uint32_t code = run_new_acr(t0)) return code;
    }
    // Reached after the new algorithm succeeds or when neither algorithm is selected. It must
    // follow run_new_acr, which reads the flag to decide on a restart.
    g_stOldOsc.ModeChangeFlag = 0;
    return kOk;
}
