// The frequency offset, measured as the trend of 20 groups of minimum delays, and what follows from it.
#include "bsp/drv/tk3904/CLKCBB_CPU/old_osc/common.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::old_osc;

namespace {

// Trend sums and the 1330 in the scale below hold for 20 groups; another array length would need a
// new scale.
constexpr uint32_t kGroups = std::size(osc.FFO_Group[0]);
constexpr uint32_t kQuickLockGroupSeconds = 15;
constexpr uint32_t kTrackingGroupSeconds = 30;
constexpr uint32_t kCoarseCorrections = 2;
constexpr uint32_t kT4LostSeconds = 200;
constexpr int32_t kPlausiblePpb = 44;
constexpr uint32_t kConfirmations = 3;

/// Twice the trend sum of 1 ppb: 2 x 1330 x 15 s / 20 ns.
constexpr int64_t kDoubleTrendPerPpb = 1995;

/// The directions whose trend tells the frequency offset.
struct Usable {
    bool p;
    bool n;

    [[nodiscard]] bool any() const { return p || n; }
};

/// Whether every group has seen a delay. The later groups are relative to group 0.
bool is_complete(uint32_t direction)
{
    // Adding group 0 back undoes the subtraction made when a later group closed, even if that
    // wrapped, so an empty group shows the marker again.
    const std::span groups(osc.FFO_Group[direction]);
    const auto is_empty = [&](int32_t relative) { return wrap_add(relative, groups[0]) == kInvalidMarker; };
    return groups[0] != kInvalidMarker && std::ranges::none_of(groups.subspan(1), is_empty);
}

Usable usable_directions()
{
    const bool n_allowed =
        g_stState.ulAcrOperationMode != kOneWayOperation && g_DFxStateOld.ulT4NoChgCnt < kT4LostSeconds;
    return {is_complete(kDirectionP), n_allowed && is_complete(kDirectionN)};
}

/// 1330 times the least-squares slope per group.
int32_t trend_sum(std::span<const int32_t, kGroups> groups)
{
    // Pairs the groups from the outside in, weighted by their distance: 19, 17, down to 1. A rise
    // of 1 per group gives 19 x 19 + 17 x 17 + ... + 1 = 1330. Group 0 must already be zero, since
    // the others are relative to it.
    int32_t sum = 0;
    for (uint32_t early = 0, late = kGroups - 1; early < late; ++early, --late) {
        sum = wrap_add(sum, wrap_mul(as_signed(late - early), wrap_sub(groups[late], groups[early])));
    }
    return sum;
}

uint32_t calculate_offset(Usable usable, int32_t &offset)
{
    int32_t trend_p = osc.QuickLockPhaseD[kDirectionP] = trend_sum(osc.FFO_Group[kDirectionP]);
    int32_t trend_n = osc.QuickLockPhaseD[kDirectionN] = trend_sum(osc.FFO_Group[kDirectionN]);
    // A clock that runs fast makes P delays grow and N delays shrink, so a missing trend is
    // replaced by the negated other one. With neither direction usable, both trends become 0.
    if (!usable.p) trend_p = usable.n ? wrap_neg(trend_n) : 0;
    if (!usable.n) trend_n = wrap_neg(trend_p);

    const int64_t pdv_p = osc.AqRatio[kDirectionP];
    const int64_t pdv_n = osc.AqRatio[kDirectionN];
    // Guards the division below; OldOscAqRatioCalc itself stores 1 in place of a weight of 0.
    if (pdv_p + pdv_n == 0) return fail(kExecutionFailed, "CLK FUNC OldOscFFOCalc: CLKCBB ERR FUNEXE\n");

    // Each trend is weighted by the other direction's PDV. Doubling may wrap, so it is done unsigned.
    const auto doubled = static_cast<int64_t>(static_cast<uint64_t>(pdv_n * trend_p - pdv_p * trend_n) * 2);
    // With PDV weights of 20 for P and 10 for N and trends of 3990 and -3990, the doubled sum is 2
    // x (39900 + 79800) = 239400, and dividing by 30 x 1995 gives 4 ppb.
    offset = static_cast<int32_t>(doubled / ((pdv_p + pdv_n) * kDoubleTrendPerPpb));
    return kOk;
}

uint32_t finish_measurement(uint32_t mode)
{
    // Empty groups can be recognised only while group 0 still holds its delay.
    const Usable usable = usable_directions();
    // From here on group 0 is its own reference, as trend_sum expects.
    for (auto &groups : osc.FFO_Group) groups[0] = 0;

    int32_t offset = 0;
    if (const uint32_t code = calculate_offset(usable, offset)) {
        return fail(code, "CLK FUNC OldOscQuickLock: CLK FUNC OldOscFFOCalc return is %d\n");
    }
    // Without a usable direction the offset is dropped, so neither the DA nor the confirmation
    // counts change.
    return usable.any() ? CLK_FUNC_OldOscFFOResOperate(offset, mode) : kOk;
}

void correct_coarsely(int32_t ppb)
{
    // A positive offset means a fast clock and lowers the DA, which is held at 0 or above.
    const int32_t correction = wrap_mul(as_signed(ACR_PLLRES_TO_DA[CLKCBB_1588_T0]), ppb);
    steered_da() = std::max(wrap_sub(steered_da(), correction), 0);
    if (++osc.QuickLockL3Cnt < kCoarseCorrections) return;

    osc.QuickLockL3Cnt = 0;
    // Hands over to tracking: both filters restart with a study, and the verdict must collect new
    // offsets. Until then the lock declared here stands, unless the time stamps are lost.
    osc.QuickLockEndFlag = 1;
    std::ranges::fill(osc.FirstFilterFlag, 1);
    osc.DFXFreqACRLockCnt = 0;
    set_locked(true);
}

void watch_offset(int32_t ppb)
{
    // An implausible offset stays out of the mean but still counts towards the confirmations
    // below.
    if (wrap_abs(ppb) <= kPlausiblePpb) {
        push_back(osc.AcrLockModeFrequencyOffset, ppb);
        osc.DFXFreqACRLockCnt = std::min(osc.DFXFreqACRLockCnt + 1, kOffsetsForVerdict);
        if (osc.DFXFreqACRLockCnt == kOffsetsForVerdict) {
            CLK_FUNC_CalcSLMean(osc.AcrLockModeFrequencyOffset, kOffsetsForVerdict,
                                &osc.DFXFreqACRLockOffset);
        }
    }

    auto &[too_fast, too_slow] = osc.isFreqOffsetConfirmCnt;
    // The confirmations must be consecutive and of one sign. Offsets of 20, 18 and 16 raise the
    // flag at the third; 20, 18 and 10 start again from 0. OldOscMode turns the flag into a new
    // quick lock.
    too_fast = ppb > kLockedPpb ? too_fast + 1 : 0;
    too_slow = ppb < -kLockedPpb ? too_slow + 1 : 0;
    if (std::max(too_fast, too_slow) >= kConfirmations) {
        osc.isFreqOffsetFlag = 1;
        ++osc.isFreqOffsetCnt;
    }
}

}  // namespace

uint32_t CLK_FUNC_OldOscQuickLockInit(uint32_t ulMode)
{
    if (ulMode > kTracking) return bad_argument("CLK FUNC OldOscQuickLockInit: CLKCBB ERR PARA\n");
    // Set on each call, because the mode may have changed. Twenty groups make a measurement last
    // 300 seconds in quick lock and 600 in tracking.
    osc.QuickLockL1CntLimit = ulMode == kQuickLock ? kQuickLockGroupSeconds : kTrackingGroupSeconds;
    // The start flag is consumed here, so the counters are reset once per quick lock and not every
    // second.
    if (osc.QuickLockStartFlag != 1) return kOk;

    osc.QuickLockStartFlag = 0;
    osc.QuickLockL1Cnt = osc.QuickLockL2Cnt = osc.QuickLockL3Cnt = 0;
    std::ranges::fill(osc.isFreqOffsetConfirmCnt, 0);
    set_locked(false);
    g_stState.ulKeepDataCount[CLKCBB_1588_T0] = 0;
    return kOk;
}

uint32_t CLK_FUNC_OldOscQuickLock(uint32_t ulMode)
{
    const uint32_t group = osc.QuickLockL2Cnt;
    if (ulMode > kTracking || group >= kGroups) {
        return bad_argument("CLK FUNC OldOscQuickLock: CLKCBB ERR PARA\n");
    }

    for (uint32_t d = 0; d < kDirections; ++d) {
        int32_t &minimum = osc.FFO_Group[d][group];
        // The first second of a group overwrites the minimum left by the previous measurement.
        minimum = osc.QuickLockL1Cnt == 0 ? osc.PD1588Min[d] : std::min(minimum, osc.PD1588Min[d]);
    }
    if (++osc.QuickLockL1Cnt < osc.QuickLockL1CntLimit) return kOk;

    osc.QuickLockL1Cnt = 0;
    // Group 0 closes first, so its minimum is final by the time a later group subtracts it.
    if (group != 0) {
        for (auto &groups : osc.FFO_Group) groups[group] = wrap_sub(groups[group], groups[0]);
    }
    if (++osc.QuickLockL2Cnt < kGroups) return kOk;

    osc.QuickLockL2Cnt = 0;
    return finish_measurement(ulMode);
}

uint32_t CLK_FUNC_OldOscFFOCalc(int32_t *pslFFOResult)
{
    if (pslFFOResult == nullptr) return bad_argument("CLK FUNC OldOscFFOCalc: CLKCBB ERR PARA\n");
    return calculate_offset(usable_directions(), *pslFFOResult);
}

uint32_t CLK_FUNC_OldOscFFOResOperate(int32_t slOffset, uint32_t ulMode)
{
    if (ulMode > kTracking) return bad_argument("CLK FUNC OldOscFFOResOperate: CLKCBB ERR PARA\n");
    if (ulMode == kQuickLock) {
        correct_coarsely(slOffset);
    } else {
        // The scale assumes 15-second groups. Groups of 30 seconds double the trend, so 4 ppb
        // arrives as 8 and is halved here; the division truncates, so 31 becomes 15 and still
        // counts as locked.
        watch_offset(slOffset / as_signed(kTrackingGroupSeconds / kQuickLockGroupSeconds));
    }
    return kOk;
}
