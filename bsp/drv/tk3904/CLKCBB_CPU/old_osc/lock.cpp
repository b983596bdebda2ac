// The end of a tracking second: the lock verdict and the new DA.
#include "bsp/drv/tk3904/CLKCBB_CPU/old_osc/common.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::old_osc;

namespace {

constexpr uint32_t kStampsLostSeconds = 300;
constexpr uint32_t kLockEvidence = 1000;
constexpr uint32_t kUnlockEvidence = 100;

/// The value of ulDFxSynBadFlag for too large a frequency difference.
constexpr uint32_t kSyncBadFrequency = 1;

// In two-way operation one live direction is enough to go on; in one-way operation only the
// selected direction counts.
bool are_stamps_lost()
{
    const auto lost = [](uint32_t direction) { return stalled_seconds(direction) >= kStampsLostSeconds; };
    if (osc.AcrRuntimeMethod == kTwoWay) return lost(kDirectionP) && lost(kDirectionN);
    return osc.AcrRuntimeMethod == kOneWay && osc.DirectionSelected < kDirections &&
           lost(osc.DirectionSelected);
}

// Sets both counters straight to their end values, so a verdict takes effect at once instead of
// building up.
void judge(bool locked)
{
    osc.LockCount = locked ? kLockEvidence : 0;
    osc.UnlockCount = locked ? 0 : kUnlockEvidence;
    set_locked(locked);
}

void use_holdover_da()
{
    steered_da() = g_stSecondInfoToDsp.slToDspKeepDA[CLKCBB_1588_T0];
}

}  // namespace

void CLK_FUNC_OldOscLock()
{
    // The order matters: the flagged first second changes nothing, the ignored seconds hold the
    // DA, and only then may a verdict and a correction follow. Too large a frequency difference
    // leaves the DA as it is.
    if (osc.g_ucFlagMsfirst == 1) {
        osc.g_ucFlagMsfirst = 0;
    } else if (osc.IgnoreFlag != 0) {
        --osc.IgnoreFlag;
        use_holdover_da();
    } else if (g_DFxInfo.ulDFxSynBadFlag[CLKCBB_1588_T0] != kSyncBadFrequency) {
        CLK_FUNC_OldOscNewLock();
    }
}

void CLK_FUNC_OldOscNewLock()
{
    // Lost stamps outrank the measured mean, which may be from before the loss.
    if (are_stamps_lost()) {
        judge(false);
    } else if (osc.DFXFreqACRLockCnt == kOffsetsForVerdict) {
        judge(osc.DFXFreqACRLockOffset >= -kLockedPpb && osc.DFXFreqACRLockOffset <= kLockedPpb);
    } else {
        // With too few offsets there is no verdict, and the lock state stays as it was.
        osc.LockCount = osc.UnlockCount = 0;
    }
    CLK_FUNC_OldOscNewAdjust();
}

void CLK_FUNC_OldOscNewAdjust()
{
    steered_da() = wrap_add(steered_da(), osc.PhaseD1588);
    // Replaces the sum just written, so no correction survives a second without a usable
    // direction.
    if (osc.needKeepFlag == 1) use_holdover_da();
}
