// Learning a direction's delay floor, the delay rule.
#include "bsp/drv/tk3904/CLKCBB_CPU/old_osc/common.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::old_osc;

namespace {

/// The study's first seconds only look for the minimum.
constexpr uint32_t kMinimumSeconds = 30;

/// The study's first delay. The sums are relative to it, which keeps them small.
int32_t slBasicPD1588Min[kDirections];

void clear_mean(uint32_t d)
{
    osc.PDVStudyMean[d] = 0;
    osc.PDVStudyMeanCnt[d] = 0;
}

void add_if_near_floor(uint32_t d, int32_t delay, int32_t floor)
{
    if (delay > wrap_add(floor, osc.FirInMax[d])) return;
    osc.PDVStudyMean[d] = wrap_add(osc.PDVStudyMean[d], wrap_sub(delay, slBasicPD1588Min[d]));
    ++osc.PDVStudyMeanCnt[d];
}

int32_t mean_or(uint32_t d, int32_t fallback)
{
    if (osc.PDVStudyMeanCnt[d] == 0) return fallback;
    return wrap_add(wrap_div(osc.PDVStudyMean[d], as_signed(osc.PDVStudyMeanCnt[d])), slBasicPD1588Min[d]);
}

/// The floor of the delay window without its newest entry.
int32_t recent_floor(uint32_t d)
{
    const auto delays = std::span(osc.delayPDV[d]).first<kDelayWindowSeconds - 1>();
    const int32_t minimum = std::ranges::min(delays);
    clear_mean(d);
    for (const int32_t delay : delays) add_if_near_floor(d, delay, minimum);
    return mean_or(d, minimum);
}

void finish_study(uint32_t d)
{
    const int32_t overall = osc.PDVPhaseFIRData_Min[d] = mean_or(d, osc.PDVPhaseFIRData_Min[d]);
    const int32_t recent = recent_floor(d);
    osc.DelayRule[d] = recent > wrap_sub(overall, osc.DelayStep[d]) ? overall : recent;

    osc.needFullFirCnt[d] = kFillSeconds;
    std::ranges::fill(osc.PDVPhaseFIRData[d], 0);
    osc.ACR_AllFIRCnt[d] += kDelayWindowSeconds;
}

}  // namespace

void CLK_FUNC_OldOscStudy(uint32_t ulDir)
{
    if (ulDir >= kDirections) return;
    const uint32_t seconds_left = osc.needStudyCnt[ulDir];
    const int32_t delay = osc.PD1588Min[ulDir];
    int32_t &minimum = osc.PDVPhaseFIRData_Min[ulDir];

    if (seconds_left == kStudySeconds - 1) slBasicPD1588Min[ulDir] = delay;
    push_back(osc.delayPDV[ulDir], delay);
    if (seconds_left >= kStudySeconds - kMinimumSeconds) {
        clear_mean(ulDir);
        minimum = std::min(minimum, delay);
    } else {
        add_if_near_floor(ulDir, delay, minimum);
    }
    if (seconds_left == 0) finish_study(ulDir);
}
