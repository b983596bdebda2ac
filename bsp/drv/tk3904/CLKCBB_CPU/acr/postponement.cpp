// Holds the delays back from the PLL, so that the detectors see a step before the PLL follows it.
#include <span>

#include "bsp/drv/tk3904/CLKCBB_CPU/acr/histories.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::acr;

uint32_t CLK_FUNC_PostponeArryUpdate(int32_t slPostponeArry[4][60], int32_t slArryForJitter[4][181],
                                     const int32_t *slCurDelayData, int32_t *pslDelayForFir,
                                     int32_t slDelayRuleShiftValue, uint32_t ulAcquireSize,
                                     uint32_t ulDirection)
{
    if (slPostponeArry == nullptr || slArryForJitter == nullptr || slCurDelayData == nullptr ||
        pslDelayForFir == nullptr || !fits_histories(ulDirection, ulAcquireSize)) {
        return bad_argument("CLK FUNC PostponeArryUpdate: CLKCBB ERR PARA\n");
    }
    if (is_acquiring(ulDirection)) {
        if (g_st3eAcrState.ulAcquireEndFlag[ulDirection] == 1) {
            for (uint32_t method = 0; method < kMethodCount; ++method) {
                std::copy_n(slArryForJitter[method], ulAcquireSize, slPostponeArry[method]);
            }
        }
        *pslDelayForFir = kInvalidMarker;
        return kOk;
    }

    const bool shifted = g_st3eAcrState.ulSelectMethodChangeFlag[ulDirection] == 1 ||
                         g_st3eAcrState.ulDelayRuleShiftFlag[ulDirection] == 1;
    for (uint32_t method = 0; method < kMethodCount; ++method) {
        const std::span line(slPostponeArry[method], ulAcquireSize);
        if (shifted) {
            for (int32_t &delay : line) shift_if_valid(delay, slDelayRuleShiftValue);
        }
        if (method == g_stData.ulSelMethodNew[ulDirection] && !line.empty()) *pslDelayForFir = line.back();
        if (const uint32_t code =
                CLK_FUNC_SaveS32ToArry(line.data(), slCurDelayData[method], ulAcquireSize)) {
            return fail(code, "CLK FUNC PostponeArryUpdate: CLK FUNC SaveS32ToArry return is %d\n");
        }
    }
    return kOk;
}
