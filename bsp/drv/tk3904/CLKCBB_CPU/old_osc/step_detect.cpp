// Finding a step of the path delay: the share of delays below two thresholds changes from window to window.
#include "bsp/drv/tk3904/CLKCBB_CPU/old_osc/common.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::old_osc;

namespace {

constexpr uint32_t kStepWindowSeconds = 30;
constexpr uint32_t kUnlearntCount = kStepWindowSeconds / 2;

// Detection is lenient while the filter fills and for a while after.
constexpr uint32_t kLenientSeconds = 60;
constexpr uint32_t kLenientAllowance = 15;
constexpr int32_t kLenientStepFactor = 3;

/// A direction that has stepped does not steer until its filter is full again.
constexpr uint32_t kBarredSeconds = kStudySeconds + kFillSeconds + 1;

// The two counts of DelayStepDtct.
constexpr size_t kNotHigh = 0;
constexpr size_t kLow = 1;

/// Seconds of lenient detection left.
uint32_t ulZoomHandleCnt[kDirections];

void judge_window(uint32_t d, uint32_t allowance)
{
    auto &counts = osc.DelayStepDtct[d];
    auto &learnt = osc.DelayStepDtctOld[d];
    const auto has_moved = [&](size_t i) {
        return as_unsigned(wrap_abs(as_signed(counts[i] - learnt[i]))) > allowance;
    };

    if (has_moved(kNotHigh) || has_moved(kLow) || counts[kNotHigh] == 0) {
        ++osc.ExceedLimtError50sCnt[d];
        ++osc.DelayStepDtctIndct[d];
        osc.DelayStepDtctIndctClcFlag[d] = 0;
    } else if (osc.DelayStepDtctIndctClcFlag[d] == 1) {
        osc.DelayStepDtctIndct[d] = 0;
        for (const size_t i : {kNotHigh, kLow}) learnt[i] = (counts[i] + 2 * learnt[i]) / 3;
    } else {
        osc.DelayStepDtctIndctClcFlag[d] = 1;
    }
    std::ranges::fill(counts, 0);
}

void order_study(uint32_t d)
{
    ++osc.StudyCnt[d];
    osc.DelayRule[d] = osc.PD1588Min[d];
    osc.studyEndFlag[d] = 0;
    osc.needKeepCnt[d] = kBarredSeconds;
    osc.DelayStepDtctIndct[d] = 0;
    std::ranges::fill(osc.DelayStepDtctOld[d], kUnlearntCount);
}

}  // namespace

void CLK_FUNC_OldOscStepDetect(uint32_t ulDir, int32_t tempSkipData)
{
    if (ulDir >= kDirections) return;
    if (osc.needFullFirCnt[ulDir] != 0) ulZoomHandleCnt[ulDir] = kLenientSeconds;
    const bool lenient = ulZoomHandleCnt[ulDir] != 0;
    if (lenient) --ulZoomHandleCnt[ulDir];

    const int32_t step = wrap_mul(osc.DelayStep[ulDir], lenient ? kLenientStepFactor : 1);
    if (tempSkipData <= wrap_mul(2, step)) ++osc.DelayStepDtct[ulDir][kNotHigh];
    if (tempSkipData <= wrap_neg(step)) ++osc.DelayStepDtct[ulDir][kLow];

    if (++osc.DelayStepDtctCnt[ulDir] >= kStepWindowSeconds) {
        osc.DelayStepDtctCnt[ulDir] = 0;
        judge_window(ulDir, lenient ? kLenientAllowance : osc.DelayStepNumAllow[ulDir]);
    }
    if (osc.DelayStepDtctIndct[ulDir] >= osc.DelayRuleChangeJudgeTimes) order_study(ulDir);
}
