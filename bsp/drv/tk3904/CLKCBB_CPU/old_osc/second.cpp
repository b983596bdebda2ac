// One second of the old-oscillator ACR, in quick lock or in tracking.
#include "bsp/drv/tk3904/CLKCBB_CPU/old_osc/common.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::old_osc;

namespace {

// The steps whose results are not looked at fail only for a bad argument.

uint32_t measure_frequency(uint32_t mode)
{
    // Must come first, as it sets the group length that the measurement uses and resets the
    // counters after a restart.
    CLK_FUNC_OldOscQuickLockInit(mode);
    return checked(CLK_FUNC_OldOscQuickLock(mode),
                   "CLK FUNC OldOscAcrPll: CLK FUNC OldOscQuickLock return is %d\n");
}

uint32_t quick_lock_second()
{
    std::ranges::fill(osc.ACR_state, ACR_STATE_QUICK_LOCK);
    // The start flag stays raised during the ignored seconds, so the measurement begins afresh
    // after them.
    if (osc.IgnoreFlag == 0) return measure_frequency(kQuickLock);
    --osc.IgnoreFlag;
    return kOk;
}

uint32_t tracking_second()
{
    // A failed measurement ends the second before the filters run, which leaves the DA unchanged.
    if (const uint32_t code = measure_frequency(kTracking)) return code;

    // Must start at zero: the filters write here only when they have a new output, and what they
    // leave alone has to mean no correction.
    int32_t proportional[kDirections]{};
    int32_t integral[kDirections]{};
    for (uint32_t d = 0; d < kDirections; ++d) CLK_FUNC_OldOscAcrFir(d, proportional, integral);
    CLK_FUNC_OldOscGetFinalPhaseD1588(proportional, integral);
    CLK_FUNC_OldOscLock();
    return kOk;
}

}  // namespace

// The order is fixed: the minimum delays feed all later steps, and a restart ordered by OldOscMode
// takes effect in this same second through the start flag.
uint32_t CLK_FUNC_OldOscAcrPll()
{
    CLK_FUNC_OldOscPD1588MinGenerate();
    CLK_FUNC_OldOscMode();
    CLK_FUNC_OldOscComparePDV();

    if (osc.QuickLockStartFlag == 1) osc.QuickLockEndFlag = 0;
    return osc.QuickLockEndFlag == 0 ? quick_lock_second() : tracking_second();
}

void CLK_FUNC_OldOscMode()
{
    if (osc.isFreqOffsetFlag == 1) {
        osc.LockCount = 0;
        osc.QuickLockStartFlag = 1;
        osc.IgnoreFlag = kOldOscIgnoreSeconds;
        osc.isFreqOffsetFlag = 0;
        ++g_stState.ulACRNormalToFastCnt;
        g_stState.ulAcrIntoFastFllReason = kFastFllAfterLargeOffset;
    }
    for (uint32_t d = 0; d < kDirections; ++d) {
        // Sees the states left by the previous second, since the filters run later.
        if (osc.ACR_state[d] != ACR_STATE_NORMAL) ++osc.PdvBeyondLimitCheckCnt[d];
    }
}
