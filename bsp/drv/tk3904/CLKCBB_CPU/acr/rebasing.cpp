// Drops outliers from a direction's delay histories and shifts them when the PLL's reference moves.
#include "bsp/drv/tk3904/CLKCBB_CPU/acr/histories.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/history.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/statistics.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::acr;

namespace {

using Rows = int32_t (*)[kLongestSeries];

/// Valid windows since a compensation became pending.
uint32_t ulCompAcquireCnt[kDirections];

int32_t mean_of_newest(const int32_t (&history)[kLongestSeries], uint32_t count)
{
    return rounded_mean(history, std::min(count, kLongestSeries));
}

/// Clears a raised flag and tells whether it was raised.
bool consume(uint32_t &flag)
{
    if (flag != 1) return false;
    flag = 0;
    return true;
}

void take_newest_delays(Rows histories, uint32_t *valid_counts, int32_t *newest)
{
    for (uint32_t method = 0; method < kMethodCount; ++method) {
        newest[method] = histories[method][0];
        if (!is_invalid(newest[method])) continue;
        drop_front(histories[method]);
        count_down(valid_counts[method]);
    }
}

/// How far the new method's delays lie above those of the method in use.
int32_t distance_between_methods(Rows histories, const uint32_t *valid_counts, uint32_t longest,
                                 uint32_t direction)
{
    const auto level = [&](uint32_t method) {
        return mean_of_newest(histories[method], std::min(valid_counts[method], longest));
    };
    return wrap_sub(level(g_stData.ulSelMethodNew[direction]), level(g_stData.ulSelMethod[direction]));
}

uint32_t apply_shift(Rows histories, const uint32_t *valid_counts, int32_t *newest, int32_t shift)
{
    if (shift == 0) return kOk;
    for (uint32_t method = 0; method < kMethodCount; ++method) {
        shift_if_valid(newest[method], shift);
        const uint32_t count = std::min(valid_counts[method], kLongestSeries);
        if (const uint32_t code = CLK_FUNC_S32ArryMinusOneValue(histories[method], shift, count)) {
            return fail(code, "CLK FUNC RefreshArryForJitter: CLK FUNC S32ArryMinusOneValue return is %d\n");
        }
    }
    return kOk;
}

}  // namespace

uint32_t CLK_FUNC_CompAcquire(int32_t slArryForJitter[4][181], const int32_t *slCurDelayData,
                              const uint32_t *ulPDVJitter, uint32_t ulDirection,
                              int32_t *pslDelayRuleShiftValue)
{
    if (slArryForJitter == nullptr || slCurDelayData == nullptr || pslDelayRuleShiftValue == nullptr ||
        !fits_histories(ulDirection, 0)) {
        return kBadArgument;
    }
    if (is_restarting()) set_both(ulCompAcquireCnt, 0);

    const uint32_t method = g_stData.ulSelMethod[ulDirection];
    if (g_st3eAcrState.ulCompAcquireFlag[ulDirection] != 1 || is_invalid(slCurDelayData[method])) return kOk;
    if (++ulCompAcquireCnt[ulDirection] < CLKCBB_ACQUIRING_LEN) return kOk;
    ulCompAcquireCnt[ulDirection] = 0;

    uint32_t &quietest = g_stData.ulSelMethodNew[ulDirection];
    if (const uint32_t code = CLK_FUNC_CalcULMin(ulPDVJitter, kChoosableMethods, &quietest)) {
        return fail(code, "CLK FUNC CompAcquire: CLK FUNC CalcULMin return is %d\n");
    }
    if (quietest != method) {
        g_st3eAcrState.ulSelectMethodChangeFlag[ulDirection] = 1;
        return kOk;
    }

    // Half the mean makes the delay rule the average of the acquisition and of these windows.
    *pslDelayRuleShiftValue =
        round_to<int32_t>(mean_of_newest(slArryForJitter[method], CLKCBB_ACQUIRING_LEN) / 2.0);
    g_st3eAcrState.ulDelayRuleShiftFlag[ulDirection] = 1;
    g_st3eAcrState.ulCompAcquireFlag[ulDirection] = 0;
    return kOk;
}

uint32_t CLK_FUNC_RefreshArryForJitter(int32_t slArryForJitter[4][181], uint32_t *ulUsefulDataCnt,
                                       const uint32_t *ulArryForJitterCnt, uint32_t ulAcquireSize,
                                       uint32_t ulDirection, int32_t *slCurDelayData,
                                       const uint32_t *ulPDVJitter, int32_t *pslDelayRuleShiftValue)
{
    if (slArryForJitter == nullptr || ulUsefulDataCnt == nullptr || ulArryForJitterCnt == nullptr ||
        slCurDelayData == nullptr || pslDelayRuleShiftValue == nullptr ||
        !fits_histories(ulDirection, ulAcquireSize)) {
        return bad_argument("CLK FUNC RefreshArryForJitter: CLKCBB ERR PARA\n");
    }
    int32_t &shift = *pslDelayRuleShiftValue;
    shift = 0;
    if (is_acquiring(ulDirection)) return kOk;

    take_newest_delays(slArryForJitter, ulUsefulDataCnt, slCurDelayData);
    // Read before the compensation, which may choose another method.
    const uint32_t centred_method = g_stData.ulSelMethodNew[ulDirection];
    if (const uint32_t code =
            CLK_FUNC_CompAcquire(slArryForJitter, slCurDelayData, ulPDVJitter, ulDirection, &shift)) {
        return fail(code, "CLK FUNC RefreshArryForJitter: CLK FUNC CompAcquire return is %d\n");
    }

    if (consume(g_st3eAcrState.ulDirChangeFlag[ulDirection])) {
        shift = mean_of_newest(slArryForJitter[centred_method], ulArryForJitterCnt[centred_method]);
        g_st3eAcrState.ulDelayRuleShiftFlag[ulDirection] = 1;
        g_stData.slDelayJitterOld[ulDirection] = 0;
    } else if (g_st3eAcrState.ulSelectMethodChangeFlag[ulDirection] == 1) {
        shift = distance_between_methods(slArryForJitter, ulUsefulDataCnt, estimate_length(ulAcquireSize),
                                         ulDirection);
    }
    if (consume(g_st3eAcrState.ulBWChangeFlag[ulDirection])) g_stData.slDelayJitterOld[ulDirection] = 0;
    return apply_shift(slArryForJitter, ulUsefulDataCnt, slCurDelayData, shift);
}
