// Fills and extends a direction's delay histories, and estimates each selection method's jitter from them.
#include <span>

#include "bsp/clk/acr_checks.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/acr/histories.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/history.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/statistics.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::acr;

namespace {

constexpr uint32_t kLongestMean = 60;

/// The newest delays of one method, relative to the delay rule.
uint32_t take_delays(const CLKCBB_PKT_SELECT_RESULT_STRUCT_S *selections, uint32_t method, uint32_t direction,
                     std::span<int32_t> delays)
{
    const auto count = static_cast<uint32_t>(delays.size());
    if (const uint32_t code =
            CLK_FUNC_GetStrPktSelArryMem(selections, count, method, direction, delays.data())) {
        return fail(code, "CLK FUNC GetPDVJitterValue: CLK FUNC GetStrPktSelArryMem return is %d\n");
    }
    subtract_from_all(delays, g_stData.slDelayRule[direction]);
    return kOk;
}

}  // namespace

uint32_t CLK_FUNC_GetPDVJitterValue(const CLKCBB_PKT_SELECT_RESULT_STRUCT_S *strArry,
                                    int32_t slArryForJitter[4][181], uint32_t ulAcquireSize,
                                    uint32_t ulDirection, uint32_t *ulUsefulDataCnt,
                                    uint32_t *ulArrayForJitterCnt, uint32_t *ulPdvJitter, int32_t *slEstPD)
{
    if (strArry == nullptr || slArryForJitter == nullptr || ulUsefulDataCnt == nullptr ||
        ulArrayForJitterCnt == nullptr || ulPdvJitter == nullptr || slEstPD == nullptr ||
        !fits_histories(ulDirection, ulAcquireSize)) {
        return bad_argument("CLK FUNC GetPDVJitterValue: CLKCBB ERR PARA\n");
    }
    if (is_acquiring(ulDirection)) {
        if (g_st3eAcrState.ulAcquireEndFlag[ulDirection] != 1) return kOk;
        for (uint32_t method = 0; method < kMethodCount; ++method) {
            ulUsefulDataCnt[method] = ulArrayForJitterCnt[method] = ulAcquireSize;
            const std::span acquired(slArryForJitter[method], ulAcquireSize);
            if (const uint32_t code = take_delays(strArry, method, ulDirection, acquired)) return code;
        }
        return kOk;
    }

    const uint32_t longest = estimate_length(ulAcquireSize);
    for (uint32_t method = 0; method < kMethodCount; ++method) {
        auto &history = slArryForJitter[method];
        const uint32_t count = std::min(ulUsefulDataCnt[method], longest);
        if (const uint32_t code =
                CLK_FUNC_CalcPDVJitter(history, count, &ulPdvJitter[method], &slEstPD[method])) {
            return fail(code, "CLK FUNC GetPDVJitterValue: CLK FUNC CalcPDVJitter return is %d\n");
        }
        slEstPD[method] = rounded_mean(history, count);

        int32_t newest[1] = {};
        if (const uint32_t code = take_delays(strArry, method, ulDirection, newest)) return code;
        push_front(history, newest[0]);
        count_up(ulUsefulDataCnt[method], longest + 1);
        count_up(ulArrayForJitterCnt[method], kLongestMean);
    }
    g_st3eAcrState.ulJitterValue[ulDirection] = ulPdvJitter[g_stData.ulSelMethod[ulDirection]];
    return kOk;
}
