// The periodic check: collects hours of direction P's delays, less the phase that the engine's own steering
// has put into them, and keeps the verdict on them.
#include "bsp/drv/tk3904/CLKCBB_CPU/acr_checks/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/acr_checks/periodic_analysis.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/acr_checks/selection.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/history.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/rounding.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::checks;

namespace {

constexpr uint32_t kLongSeriesLength = 480;
constexpr uint32_t kGroupWindows = 6;  // standard windows per value of the series
constexpr uint32_t kValuesPerAnalysis = 40;
constexpr uint32_t kShortestStretch = 40;
constexpr uint32_t kStretchStep = 80;
constexpr uint32_t kQuietAnalysesToExit = 24;
constexpr uint32_t kMinDelayPMember = 0;

struct Collection {
    double dbDDSCum;          // steering phase since the last analysis, ns
    double dbBuf;             // sum of the current group's samples
    uint32_t ulBufCnt;        // windows in the current group
    uint32_t ulPDVWarpCnt;    // values in the long series
    uint32_t ulPDVDetectCnt;  // values added since the last analysis
};

Collection collection;
uint32_t ulExitPeriodCnt;  // analyses in a row that found nothing while the flag was set

int32_t *long_series()
{
    return g_pslTk3904PDVWarpBuf[kDirectionP];
}

void forget_collection()
{
    collection = {};
    std::fill_n(long_series(), kLongSeriesLength, 0);
}

void remove_steering(std::span<int32_t> delays, int32_t da)
{
    const double steering_ppb =
        (static_cast<double>(da) - CLKCBB_DASYSTEMPLL[CLKCBB_1588_T0]) / ACR_PLLRES_TO_DA[CLKCBB_1588_T0];
    double seconds = 0;
    for (int32_t &delay : delays) {
        delay = round_to<int32_t>(delay - (seconds * steering_ppb + collection.dbDDSCum));
        ++seconds;
    }
    collection.dbDDSCum += seconds * steering_ppb;
}

uint32_t collect_window(const CLKCBB_DSP_DELAY_DATA_STRUCT_S *seconds, uint32_t count, int32_t da)
{
    int32_t delays[kLongestWindow];
    if (const uint32_t code = CLK_FUNC_GetStrDspDelayArryMem(seconds, count, kMinDelayPMember, delays)) {
        return fail(code, "CLK FUNC PeriodicCheck: CLK FUNC GetStrDspDelayArryMem return is %d\n");
    }
    remove_steering({delays, count}, da);
    collection.dbBuf += mean_of_section_minima(delays, count);
    if (++collection.ulBufCnt < kGroupWindows * windows_per_standard_window()) return kOk;

    const auto value =
        round_to<int32_t>(collection.dbBuf / (double{kStandardWindow} / count * kGroupWindows));
    ++collection.ulPDVDetectCnt;
    collection.ulBufCnt = 0;
    collection.dbBuf = 0;
    return checked(CLK_FUNC_SLStuffAndCnt(long_series(), &collection.ulPDVWarpCnt, kLongSeriesLength, value),
                   "CLK FUNC PeriodicCheck: CLK FUNC SLStuffAndCnt return is %d\n");
}

/// Searches the whole series and ever shorter stretches of its newest values.
uint32_t analyse(double spacing_s, bool &found)
{
    // The steering phase starts again from 0 after the analysis; the stored values move to that origin.
    const std::span series(long_series(), collection.ulPDVWarpCnt);
    subtract_from_all(series, wrap_neg(round_to<int32_t>(collection.dbDDSCum)));

    for (uint32_t length = collection.ulPDVWarpCnt; length >= kShortestStretch;
         length -= std::min(length, kStretchStep)) {
        if (const uint32_t code =
                find_oscillation(series.last(length), spacing_s, *g_pTk3904CLKCBB_Period, found)) {
            return code;
        }
    }
    collection.dbDDSCum = 0;
    return kOk;
}

void update_verdict(bool found, uint32_t &flag)
{
    if (found) {
        flag = 1;
        ulExitPeriodCnt = 0;
    } else if (flag == 1 && ++ulExitPeriodCnt >= kQuietAnalysesToExit) {
        flag = 0;
        ulExitPeriodCnt = 0;
        forget_collection();
    }
}

}  // namespace

uint32_t CLK_FUNC_PeriodicCheck(const CLKCBB_DSP_DELAY_DATA_STRUCT_S *strDelay, int32_t slDacData,
                                uint32_t *ulPeriodicFlag)
{
    const uint32_t window_s = CLKCBB_PKTSELECT_LEN;
    if (strDelay == nullptr || ulPeriodicFlag == nullptr || window_s > kLongestWindow) {
        return bad_argument("CLK FUNC PeriodicCheck: CLKCBB ERR PARA\n");
    }
    if (g_pTk3904CLKCBB_Period == nullptr || long_series() == nullptr) {
        return fail(kExecutionFailed, "CLK FUNC PeriodicCheck: CLKCBB ERR FUNEXE\n");
    }
    if (is_restarting() || is_bound_for_fast_fll(kDirectionP)) {
        forget_collection();
        return kOk;
    }
    if (const uint32_t code = collect_window(strDelay, window_s, slDacData)) return code;
    if (collection.ulPDVDetectCnt < kValuesPerAnalysis) return kOk;
    collection.ulPDVDetectCnt = 0;

    bool found = false;
    if (const uint32_t code = analyse(window_s * kGroupWindows, found)) return code;
    update_verdict(found, *ulPeriodicFlag);
    return kOk;
}

uint32_t CLK_FUNC_SLStuffAndCnt(int32_t *slBuf, uint32_t *pulCnt, uint32_t ulLen, int32_t slNewData)
{
    if (slBuf == nullptr || pulCnt == nullptr || ulLen == 0) {
        return bad_argument("CLK FUNC SLStuffAndCnt: CLKCBB ERR PARA\n");
    }
    if (*pulCnt < ulLen) {
        slBuf[(*pulCnt)++] = slNewData;
    } else {
        drop_front({slBuf, ulLen});
        slBuf[ulLen - 1] = slNewData;
    }
    return kOk;
}
