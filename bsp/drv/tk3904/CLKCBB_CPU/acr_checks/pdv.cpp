// Estimators of the packet delay variation of a series.
#include <array>

#include "bsp/drv/tk3904/CLKCBB_CPU/acr_checks/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/statistics.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::checks;

namespace {

// Filled through reverse iterators: the last entry is 0 and the first is kLongestSeries - 1.
constexpr auto kCountdown = [] {
    std::array<int32_t, kLongestSeries> times{};
    std::iota(times.rbegin(), times.rend(), 0);
    return times;
}();

/// The times of a newest-first series: count - 1 down to 0.
const int32_t *time_axis(uint32_t count)
{
    // Takes the tail of the table: a count of 4 gives 3, 2, 1, 0. The count must not exceed
    // kLongestSeries, which the callers check first.
    return kCountdown.data() + (kLongestSeries - count);
}

}  // namespace

// Gives the spread of the series and the delay expected in the next window. The trend is not
// removed before the deviation is taken, so a steady drift raises the PDV;
// CLK_FUNC_CalcWarpedPDVJitter takes it out.
uint32_t CLK_FUNC_CalcPDVJitter(const int32_t *slPDVArry, uint32_t ulPDVLen, uint32_t *pulPDVJitter,
                                int32_t *pslEstPDV)
{
    if (slPDVArry == nullptr || ulPDVLen > kLongestSeries || pulPDVJitter == nullptr ||
        pslEstPDV == nullptr) {
        return bad_argument("CLK FUNC CalcPDVJitter: CLKCBB ERR PARA\n");
    }
    double deviation = 0;
    if (const uint32_t code = CLK_FUNC_CalcSLSTD(slPDVArry, ulPDVLen, &deviation)) {
        return fail(code, "CLK FUNC CalcPDVJitter: CLK FUNC CalcSLSTD return is %d\n");
    }
    // The newest value sits at time count - 1, so the line read at `ulPDVLen` is one window ahead:
    // 10, 20, 30 in order of age predicts 40.
    const Line trend = fit_line(time_axis(ulPDVLen), slPDVArry, ulPDVLen);
    *pulPDVJitter = round_to<uint32_t>(deviation);
    *pslEstPDV = round_to<int32_t>(trend.at(ulPDVLen));
    return kOk;
}

// Measures the spread around the fitted line and hands its slope back in `pdbK`. A series that
// rises by exactly 10 per window has residuals of about 0 here, however long it is.
uint32_t CLK_FUNC_CalcWarpedPDVJitter(const int32_t *slPDVArry, uint32_t ulPDVLen,
                                      uint32_t *pulWarpedPDVJitter, DB *pdbK)
{
    if (slPDVArry == nullptr || ulPDVLen > kLongestSeries || pulWarpedPDVJitter == nullptr) {
        return bad_argument("CLK FUNC CalcWarpedPDVJitter: CLKCBB ERR PARA\n");
    }
    const int32_t *times = time_axis(ulPDVLen);
    double intercept = 0;
    if (const uint32_t code = CLK_FUNC_LSFit(times, slPDVArry, ulPDVLen, pdbK, &intercept)) {
        return fail(code, "CLK FUNC CalcWarpedPDVJitter: CLK FUNC LSFit return is %d\n");
    }
    const Line trend{*pdbK, intercept};
    double residuals[kLongestSeries] = {};
    // Each delay is compared with the line at its own time, so `times` must be the axis that the
    // fit used.
    for (uint32_t i = 0; i < ulPDVLen; ++i) residuals[i] = slPDVArry[i] - trend.at(times[i]);

    double deviation = 0;
    if (const uint32_t code = CLK_FUNC_CalcDBSTD(residuals, ulPDVLen, &deviation)) {
        return fail(code, "CLK FUNC CalcWarpedPDVJitter: CLK FUNC CalcDBSTD return is %d\n");
    }
    *pulWarpedPDVJitter = round_to<uint32_t>(deviation);
    return kOk;
}

// Multiplies the PDV by the ratio and the direction's factor, and limits the product last, so even
// a perfectly steady series gets the lower limit as its threshold.
uint32_t CLK_FUNC_CalcPreciseThresh(uint32_t ulDirection, const int32_t *slArry, uint32_t ulArryLen,
                                    uint32_t *pulEnlargeRatio, uint32_t *pulThresh)
{
    if (ulDirection >= kDirections || slArry == nullptr || pulEnlargeRatio == nullptr ||
        pulThresh == nullptr) {
        return bad_argument("CLK FUNC CalcPreciseThresh: CLKCBB ERR PARA\n");
    }
    uint32_t pdv = 0;
    int32_t prediction = 0;
    if (const uint32_t code = CLK_FUNC_CalcPDVJitter(slArry, ulArryLen, &pdv, &prediction)) {
        return fail(code, "CLK FUNC CalcPreciseThresh: CLK FUNC CalcPDVJitter return is %d\n");
    }
    // Read before it is updated: the current threshold uses the old ratio. Starting from 3,
    // successive calls use 3, 2, 1, 1.
    const uint32_t ratio = *pulEnlargeRatio;
    *pulThresh =
        limited(round_to<uint32_t>(ratio * CLKCBB_PRECISE_RATIO_THRES[ulDirection] * pdv),
                CLKCBB_DELAYRULE_STEP_LOWLIMIT[ulDirection], CLKCBB_DELAYRULE_STEP_UPLIMIT[ulDirection]);
    *pulEnlargeRatio = ratio > 2 ? ratio - 1 : 1;
    return kOk;
}
