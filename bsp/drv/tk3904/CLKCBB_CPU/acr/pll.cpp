// Each direction's integer proportional-integral loop: a delay in ns goes in, a DA correction comes out.
#include "bsp/drv/tk3904/CLKCBB_CPU/acr/common.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::acr;

namespace {

constexpr uint32_t kWidestBandwidth = 720;
constexpr uint32_t kWideStageBandwidth = 240;
constexpr uint32_t kMiddleStageBandwidth = 180;
constexpr uint32_t kNarrowStageBandwidth = 90;
constexpr uint32_t kNarrowestWithIntegral = 90;
constexpr double kProportionScale = 220.0;
constexpr double kIntegralScale = 5.0;

struct Remainders {
    int32_t slProRemainder;
    int32_t slIntRemainder;
};

Remainders remainders[kDirections];

/// input x multiplier / divisor. The remainder joins the next input, so that no fraction is lost.
int32_t scale_with_carry(int32_t input, int32_t multiplier, int32_t divisor, int32_t &remainder)
{
    const int32_t dividend = wrap_add(remainder, wrap_mul(multiplier, input));
    const int32_t quotient = wrap_div(dividend, divisor);
    remainder = wrap_sub(dividend, wrap_mul(divisor, quotient));
    return quotient;
}

uint32_t bandwidth_in_force(uint32_t direction, uint32_t fast_fll_stage)
{
    if (g_st3eAcrState.ulACRMode[direction] != kAcrFastFll)
        return g_st3eAcrState.ulAcrPllBandWidth[direction];
    if (fast_fll_stage == kWideStage) return kWideStageBandwidth;
    return fast_fll_stage == kMiddleStage ? kMiddleStageBandwidth : kNarrowStageBandwidth;
}

}  // namespace

uint32_t CLK_FUNC_GetAcrPllPara(uint32_t ulAcrBandWidth, uint32_t ulDirection, uint32_t ulAcrAdjustTime)
{
    if (ulDirection >= kDirections) return kBadArgument;

    const double da_per_ppb = ACR_PLLRES_TO_DA[CLKCBB_1588_T0];
    const uint32_t slowness = ulAcrBandWidth == 0 ? 0 : kWidestBandwidth / ulAcrBandWidth;
    const int32_t divisor = saturate<int32_t>(slowness * (kProportionScale / da_per_ppb));
    const double integral_factor = da_per_ppb * kIntegralScale / ulAcrAdjustTime;

    g_stData.slProportionMul[ulDirection] = 1;
    g_stData.slProportionDiv[ulDirection] = divisor;
    g_stData.slIntegralMul[ulDirection] =
        g_st3eAcrState.ulPeriodicFlag == 0 && ulAcrBandWidth >= kNarrowestWithIntegral;
    g_stData.slIntegralDiv[ulDirection] = wrap_add(saturate<int32_t>(divisor * integral_factor * divisor), 1);
    return kOk;
}

uint32_t CLK_FUNC_AcrProportion(int32_t slDiff, int32_t *pslProRemainder, uint32_t ulDirection,
                                int32_t *pslProportionOut)
{
    if (pslProRemainder == nullptr || pslProportionOut == nullptr || ulDirection >= kDirections) {
        return bad_argument("CLK FUNC AcrProportion: CLKCBB ERR PARA\n");
    }
    *pslProportionOut = scale_with_carry(slDiff, g_stData.slProportionMul[ulDirection],
                                         g_stData.slProportionDiv[ulDirection], *pslProRemainder);
    return kOk;
}

uint32_t CLK_FUNC_AcrIntegral(int32_t slDelayJitter, int32_t *pslIntRemainder, uint32_t ulDirection,
                              int32_t *pslIntegralOut)
{
    if (pslIntRemainder == nullptr || pslIntegralOut == nullptr || ulDirection >= kDirections) {
        return bad_argument("CLK FUNC AcrIntegral: CLKCBB ERR PARA\n");
    }
    *pslIntegralOut = scale_with_carry(slDelayJitter, g_stData.slIntegralMul[ulDirection],
                                       g_stData.slIntegralDiv[ulDirection], *pslIntRemainder);
    return kOk;
}

uint32_t CLK_FUNC_AcrAdjustPart(int32_t slProportionOut, int32_t slIntegralOut, uint32_t ulACRMode,
                                int32_t *pslAcrPllAdjustRes)
{
    if (pslAcrPllAdjustRes == nullptr) return bad_argument("CLK FUNC AcrAdjustPart: CLKCBB ERR PARA\n");
    *pslAcrPllAdjustRes = wrap_add(slProportionOut, ulACRMode == kAcrNormal ? slIntegralOut : 0);
    return kOk;
}

uint32_t CLK_FUNC_AcrPll(int32_t slCurDelay, uint32_t ulDirection, uint32_t ulFastFllState)
{
    if (ulDirection >= kDirections) return kBadArgument;

    const uint32_t mode = g_st3eAcrState.ulACRMode[ulDirection];
    Remainders &carried = remainders[ulDirection];
    int32_t &previous_delay = g_stData.slDelayJitterOld[ulDirection];
    if (is_restarting()) std::ranges::fill(remainders, Remainders{});
    if (mode == kAcrAcquiring) {
        previous_delay = 0;
        carried = {};
        g_st3eAcrState.ulFilterCnt[ulDirection] = 0;
    }
    if (is_invalid(slCurDelay)) return kOk;

    // The input filter has a single entry, so its output is its input.
    g_stData.slAcrFir[ulDirection][0] = slCurDelay;
    const int32_t change = wrap_sub(slCurDelay, previous_delay);
    previous_delay = slCurDelay;

    // With a valid direction none of these can fail.
    int32_t proportional = 0;
    int32_t integral = 0;
    CLK_FUNC_GetAcrPllPara(bandwidth_in_force(ulDirection, ulFastFllState), ulDirection,
                           CLKCBB_PKTSELECT_LEN);
    CLK_FUNC_AcrProportion(change, &carried.slProRemainder, ulDirection, &proportional);
    CLK_FUNC_AcrIntegral(slCurDelay, &carried.slIntRemainder, ulDirection, &integral);
    return CLK_FUNC_AcrAdjustPart(proportional, integral, mode, &g_stData.slAcrPllAdjustRes[ulDirection]);
}
