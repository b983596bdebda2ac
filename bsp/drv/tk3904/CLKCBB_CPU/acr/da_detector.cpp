// Refuses a DA that leaves its recent course, and stands back for two hours when that keeps happening.
#include <span>

#include "bsp/drv/tk3904/CLKCBB_CPU/acr/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/history.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/statistics.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::acr;

namespace {

// The detector counts in spans of about 30 s.
constexpr uint32_t kFillSpans = 10;
constexpr uint32_t kHistorySpans = 30;
constexpr uint32_t kRefreshSpans = 5;
constexpr uint32_t kRefusalSpans = 3;
constexpr uint32_t kHistoryCapacity = 100;

constexpr double kThresholdDeviations = 4.0;
constexpr uint32_t kSmallestThresholdNs = 150;

constexpr uint32_t kCloseSeconds = 900;
constexpr uint32_t kForgetSeconds = 1800;
constexpr uint32_t kDetectionsToSuppress = 3;
constexpr uint32_t kSuppressSeconds = 7200;

uint32_t windows_of(uint32_t spans)
{
    return spans * std::clamp(windows_per_standard_window(), 1U, kHistoryCapacity / kHistorySpans);
}

/// The TIE (time interval error) is the sum of the DA's deviations from the holdover DA, one per window.
struct Detector {
    int32_t slTIEBuf[kHistoryCapacity];
    uint32_t ulTIECnt;
    uint32_t ulTIEUpCnt;
    uint32_t ulTIEDownCnt;
    uint32_t ulUpdateCnt;
    uint32_t ulThres;

    void clear()
    {
        std::ranges::fill(slTIEBuf, 0);
        ulTIECnt = ulTIEUpCnt = ulTIEDownCnt = 0;
    }

    void store(int32_t tie)
    {
        const uint32_t length = windows_of(kHistorySpans);
        push_front(std::span(slTIEBuf, length), tie);
        count_up(ulTIECnt, length);
    }

    void refresh_threshold_when_due()
    {
        if (++ulUpdateCnt < windows_of(kRefreshSpans)) return;
        ulUpdateCnt = 0;
        double deviation = 0;
        CLK_FUNC_CalcSLSTD(slTIEBuf, ulTIECnt, &deviation);
        const uint32_t smallest = over_window_length(ACR_PLLRES_TO_DA[CLKCBB_1588_T0] * kSmallestThresholdNs);
        ulThres = std::max(round_to<uint32_t>(kThresholdDeviations * deviation), smallest);
    }

    /// Returns whether the TIE is accepted.
    bool judge(int32_t tie)
    {
        refresh_threshold_when_due();
        const int32_t excess = wrap_sub(tie, rounded_mean(slTIEBuf, ulTIECnt));
        if (magnitude(excess) <= ulThres) {
            store(tie);
            count_down(ulTIEUpCnt);
            count_down(ulTIEDownCnt);
            return true;
        }
        ++(excess < 0 ? ulTIEDownCnt : ulTIEUpCnt);
        count_down(excess < 0 ? ulTIEUpCnt : ulTIEDownCnt);
        return false;
    }
};

struct Suppression {
    uint32_t ulLastDetectedTime;
    uint32_t ulTolDetectedTime;  ///< detections that followed the one before closely
    uint32_t ulState;            ///< 1 while suppressing
    uint32_t ulRemainTime;       ///< windows
};

Detector detector;
Suppression suppression;

}  // namespace

uint32_t CLK_FUNC_DADetect(int32_t slDacData, uint32_t ulClrFlag, uint32_t *pulNormalAdjFlag,
                           uint32_t *pulExcDAAdjustFlag)
{
    if (is_bound_for_fast_fll(kDirectionP) || ulClrFlag == 1) {
        detector.clear();
        return kOk;
    }

    const int32_t keep_da = g_stSecondInfoToDsp.slToDspKeepDA[CLKCBB_1588_T0];
    const int32_t tie = wrap_add(detector.slTIEBuf[0], wrap_sub(slDacData, keep_da));
    if (detector.ulTIECnt < windows_of(kFillSpans)) {
        detector.store(tie);
        detector.ulUpdateCnt = windows_of(kRefreshSpans);
        detector.ulThres = 0;
        return kOk;
    }

    if (pulNormalAdjFlag == nullptr || pulExcDAAdjustFlag == nullptr) return kBadArgument;
    const bool accepted = detector.judge(tie);
    *pulNormalAdjFlag = accepted;
    if (accepted || std::max(detector.ulTIEUpCnt, detector.ulTIEDownCnt) < windows_of(kRefusalSpans))
        return kOk;

    *pulExcDAAdjustFlag = 1;
    uint32_t suppressed = 0;
    return CLK_FUNC_DADetectSuppress(1, &suppressed);
}

uint32_t CLK_FUNC_DADetectSuppress(uint32_t ulOperation, uint32_t *pulSuppressFlag)
{
    if (pulSuppressFlag == nullptr) return bad_argument("CLK FUNC DADetectSuppress: CLKCBB ERR PARA\n");

    const uint32_t now = g_ulTk3904SecCnt;
    if (ulOperation == 1) {
        if (now - suppression.ulLastDetectedTime <= kCloseSeconds) ++suppression.ulTolDetectedTime;
        suppression.ulLastDetectedTime = now;
    }
    if (now - suppression.ulLastDetectedTime > kForgetSeconds) suppression.ulTolDetectedTime = 0;

    if (suppression.ulState == 1) {
        count_down(suppression.ulRemainTime);
        suppression.ulState = suppression.ulRemainTime != 0;
    } else if (suppression.ulTolDetectedTime >= kDetectionsToSuppress) {
        suppression.ulRemainTime = over_window_length(kSuppressSeconds);
        suppression.ulTolDetectedTime = 0;
        suppression.ulState = 1;
    }
    *pulSuppressFlag = suppression.ulState;
    return kOk;
}
