// How much the minimum delay of each direction wanders, and which direction therefore steers.
#include "bsp/drv/tk3904/CLKCBB_CPU/old_osc/common.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::old_osc;

namespace {

constexpr int32_t kNsPerDelayUnit = 20;
constexpr uint32_t kPdvWindowSeconds = 90;
constexpr uint32_t kStalledSeconds = 90;
constexpr int32_t kClearlyNoisier = 5400;
constexpr int32_t kVeryNoisy = 40'000;
constexpr uint32_t kWinningVotes = 4;
constexpr int32_t kFullWeight = 20;

/// The elements of DirectionWindow.
enum Choice : uint32_t { kUseN, kUseP, kUseBoth };

// Filter and step detector settings for one level of wander. The sum is an inclusive upper limit,
// and the acceptance is used on both sides of zero.
struct PdvClass {
    int32_t largest_sum;
    uint32_t added_gain;
    int32_t acceptance;
    int32_t step;
    uint32_t allowance;
};

// Must stay in ascending order of largest_sum for the binary search; the INT32_MAX entry makes
// sure that one is found.
constexpr PdvClass kPdvClasses[] = {
    {2'250, 12, 100, 25, 10},
    {11'250, 6, 250, 37, 10},
    {22'500, 3, 500, 50, 10},
    {INT32_MAX, 0, 1100, 100, 15},
};

bool is_valid_second()
{
    const uint32_t mode = g_stState.ulAcrOperationMode;
    return has_delay(kDirectionP) &&
           (mode == kOneWayOperation || (mode == kTwoWayOperation && has_delay(kDirectionN)));
}

// Wander is the sum of absolute changes from one valid second to the next. Seconds that are not
// valid are skipped, so a window may span more than 90 seconds, and the first change after a gap
// is measured across it.
void add_second_to_window()
{
    for (uint32_t d = 0; d < kDirections; ++d) {
        const int32_t change = wrap_sub(osc.PD1588Min[d], osc.PD1588MinOld[d]);
        osc.SumWindowPdv[d] = wrap_add(osc.SumWindowPdv[d], wrap_abs(change));
        osc.PD1588MinOld[d] = osc.PD1588Min[d];
    }
    if (++osc.SumWindowPdvCnt < kPdvWindowSeconds) return;

    // The three steps read the finished sums, so these are cleared only afterwards.
    for (uint32_t d = 0; d < kDirections; ++d) CLK_FUNC_OldOscThreshGenerate(d);
    CLK_FUNC_OldOscDirectionSelect();
    CLK_FUNC_OldOscAqRatioCalc();
    osc.SumWindowPdvCnt = 0;
    std::ranges::fill(osc.SumWindowPdv, 0);
}

// Acts at once, without a vote, but only if the other direction is live. It changes the selected
// direction and leaves the runtime method alone.
void avoid_stalled_direction()
{
    const uint32_t p = stalled_seconds(kDirectionP);
    const uint32_t n = stalled_seconds(kDirectionN);
    if (p >= kStalledSeconds && n == 0 && g_stState.ulAcrOperationMode == kTwoWayOperation) {
        osc.DirectionSelected = kDirectionN;
    }
    if (n >= kStalledSeconds && p == 0) osc.DirectionSelected = kDirectionP;
}

/// Moves a vote from each other choice to this one, and tells whether it has won.
bool vote_for(Choice choice)
{
    // Starting from no votes, a choice needs four windows to win. If P has 3 votes and one window
    // favours N, P falls to 2 and needs two more windows in its favour.
    for (const Choice candidate : {kUseN, kUseP, kUseBoth}) {
        uint32_t &votes = osc.DirectionWindow[candidate];
        if (candidate == choice) {
            votes = std::min(votes + 1, kWinningVotes);
        } else if (votes != 0) {
            --votes;
        }
    }
    return osc.DirectionWindow[choice] == kWinningVotes;
}

void adopt(Choice choice)
{
    osc.AcrRuntimeMethod = choice == kUseBoth ? kTwoWay : kOneWay;
    // The selected direction is kept when both are used.
    if (choice != kUseBoth) osc.DirectionSelected = choice == kUseN ? kDirectionN : kDirectionP;
}

Choice quieter_of(int32_t pdv_p, int32_t pdv_n)
{
    // Sums of 9000 for P and 3000 for N differ by 6000, so N is chosen; 8000 and 3000 differ by
    // only 5000, so both are used.
    const int32_t difference = wrap_sub(pdv_p, pdv_n);
    if (difference > kClearlyNoisier) return kUseN;
    return difference < -kClearlyNoisier ? kUseP : kUseBoth;
}

}  // namespace

void CLK_FUNC_OldOscPD1588MinGenerate()
{
    const auto &newest = g_stData.strDspDelayData[0];
    const int32_t delays[kDirections] = {newest.slMinDelayDataP, newest.slMinDelayDataN};
    for (uint32_t d = 0; d < kDirections; ++d) {
        // A direction whose time stamps did not change this second gets the marker, so that an old
        // delay is not counted again.
        osc.PD1588Min[d] = stalled_seconds(d) == 0 ? delays[d] / kNsPerDelayUnit : kInvalidMarker;
    }
}

uint32_t CLK_FUNC_OldOscComparePDV()
{
    // Remembered because either branch below may change the method or the direction.
    const uint32_t method = osc.AcrRuntimeMethod;
    const uint32_t direction = osc.DirectionSelected;
    if (is_valid_second()) {
        add_second_to_window();
    } else {
        avoid_stalled_direction();
    }

    if (osc.AcrRuntimeMethod != method || osc.DirectionSelected != direction) {
        // The integral term starts again from the present filter outputs.
        std::ranges::copy(osc.FirDelayDiffOld, osc.Kkn);
        // The remainders belong to the old reference and would carry into the new integral.
        std::ranges::fill(osc.KiRmd, 0);
    }
    return kOk;
}

void CLK_FUNC_OldOscThreshGenerate(uint32_t ulDir)
{
    if (ulDir >= kDirections) return;
    // Finds the first class whose limit is not below the sum: 2250 still falls in the first class,
    // while 2251 falls in the second, with a gain of 6 and limits of -250 and 250.
    const PdvClass &pdv =
        *std::ranges::lower_bound(kPdvClasses, osc.SumWindowPdv[ulDir], {}, &PdvClass::largest_sum);
    osc.PdvMultiAdd[ulDir] = pdv.added_gain;
    osc.FirInMax[ulDir] = pdv.acceptance;
    osc.FirInMin[ulDir] = -pdv.acceptance;
    osc.DelayStep[ulDir] = pdv.step;
    osc.DelayStepNumAllow[ulDir] = pdv.allowance;
}

void CLK_FUNC_OldOscDirectionSelect()
{
    if (g_stState.ulAcrOperationMode == kOneWayOperation) adopt(kUseP);
    if (g_stState.ulAcrOperationMode != kTwoWayOperation) return;

    const auto [pdv_p, pdv_n] = osc.SumWindowPdv;
    const Choice favoured = quieter_of(pdv_p, pdv_n);
    if (vote_for(favoured)) adopt(favoured);
    // Overrides the vote: when both directions are very noisy, neither is trusted to steer alone.
    if (pdv_p > kVeryNoisy && pdv_n > kVeryNoisy) adopt(kUseBoth);
}

uint32_t CLK_FUNC_OldOscAqRatioCalc()
{
    // Scales the larger sum to about 20. Sums of 9000 and 3000 give a unit of 450 and weights of
    // 20 and 6. The lower limit of 1 avoids a division by zero when the sums are small.
    const int32_t unit = std::max(std::ranges::max(osc.SumWindowPdv) / kFullWeight, 1);
    for (uint32_t d = 0; d < kDirections; ++d) {
        const int32_t weight = osc.SumWindowPdv[d] / unit;
        osc.AqRatio[d] = weight == 0 ? 1 : weight;
    }
    return kOk;
}
