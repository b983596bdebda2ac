// The end of an acquisition: choose a method, and set the reference delay and a first correction from it.
#include "bsp/drv/tk3904/CLKCBB_CPU/acr_checks/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/statistics.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::checks;

namespace {

constexpr uint32_t kMostRejections = 3;
constexpr uint32_t kCompensateAbovePdvNs = 1000;
constexpr uint32_t kTrustSlopeUpToPdvNs = 1499;

/// Abnormal acquisitions in a row, of either direction.
uint32_t rejections;

/// What one method delivered during the acquisition.
struct Series {
    int32_t delays[kLongestAcquisition];
    uint32_t pdv;
    double slope;  // ns per window; only measured after a frequency restart
};

uint32_t measure(const CLKCBB_PKT_SELECT_RESULT_STRUCT_S *windows, uint32_t count, uint32_t method,
                 uint32_t direction, Series &series)
{
    if (const uint32_t code =
            CLK_FUNC_GetStrPktSelArryMem(windows, count, method, direction, series.delays)) {
        return fail(code, "CLK FUNC AcrAcquire: CLK FUNC GetStrPktSelArryMem  return is %d\n");
    }
    int32_t prediction = 0;
    if (const uint32_t code = CLK_FUNC_CalcPDVJitter(series.delays, count, &series.pdv, &prediction)) {
        return fail(code, "CLK FUNC AcrAcquire: CLK FUNC CalcPDVJitter  return is %d\n");
    }
    if (!is_bound_for_fast_fll(direction)) return kOk;

    // The frequency is still off, so the delays ramp; the ramp is not PDV.
    return checked(CLK_FUNC_CalcWarpedPDVJitter(series.delays, count, &series.pdv, &series.slope),
                   "CLK FUNC AcrAcquire: CLK FUNC CalcWarpedPDVJitter  return is %d\n");
}

int32_t slope_correction_in_da(const Series &series)
{
    if (series.pdv > kTrustSlopeUpToPdvNs) return 0;
    return round_to<int32_t>(series.slope * ACR_PLLRES_TO_DA[CLKCBB_1588_T0] / CLKCBB_PKTSELECT_LEN);
}

void accept(const Series &series, uint32_t direction)
{
    auto &acr = g_st3eAcrState;
    acr.ulCompAcquireFlag[direction] =
        series.pdv > kCompensateAbovePdvNs && acr.ulACRModeOld[direction] == kAcrNormal;
    if (is_bound_for_fast_fll(direction) && acr.ulFastFllTime[direction] == 0) {
        g_stData.slAcrPllAdjustRes[direction] = slope_correction_in_da(series);
        acr.ulFastFLLAjustFlag[direction] = 1;
    } else {
        acr.ulAcquireEndFlag[direction] = 1;
    }
}

}  // namespace

uint32_t CLK_FUNC_AcrAcquire(const CLKCBB_PKT_SELECT_RESULT_STRUCT_S *strArry, uint32_t ulSize,
                             uint32_t ulDirection, uint32_t *pulSelMethod, int32_t *pslDelayRule)
{
    if (strArry == nullptr || ulSize > kLongestAcquisition || pulSelMethod == nullptr ||
        pslDelayRule == nullptr) {
        return bad_argument("CLK FUNC AcrAcquire: CLKCBB ERR PARA\n");
    }
    Series series[kChoosableMethods] = {};
    for (uint32_t method = 0; method < kChoosableMethods; ++method) {
        if (const uint32_t code = measure(strArry, ulSize, method, ulDirection, series[method])) return code;
    }
    const Series &quietest = *std::ranges::min_element(series, {}, &Series::pdv);
    auto &acr = g_st3eAcrState;
    *pulSelMethod = static_cast<uint32_t>(&quietest - series);
    acr.ulJitterValue[ulDirection] = quietest.pdv;

    uint32_t is_normal = 1;
    if (acr.ulPeriodicFlag == 0) {
        if (const uint32_t code = CLK_FUNC_PDVInitialCheck(quietest.delays, ulSize, &is_normal)) {
            return fail(code, "CLK FUNC AcrAcquire: CLK FUNC PDVInitialCheck  return is %d\n");
        }
    }
    acr.ulAcquireEndFlag[ulDirection] = 0;
    acr.ulAcquiringTime[ulDirection] = 0;
    if (is_normal == 0 && rejections < kMostRejections) {
        ++rejections;
        return kOk;
    }
    rejections = 0;
    *pslDelayRule = rounded_mean(quietest.delays, ulSize);
    accept(quietest, ulDirection);
    return kOk;
}
