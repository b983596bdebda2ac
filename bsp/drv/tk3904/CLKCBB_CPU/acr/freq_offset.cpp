// Watches the slope of the delays for a frequency offset that the PLL cannot follow.
#include "bsp/clk/dfx.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/acr/common.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::acr;

namespace {

constexpr uint32_t kLongestHistory = 120;
constexpr uint32_t kSections = 3;
constexpr uint32_t kNarrowestAgreementPpb = 10;
constexpr uint32_t kEvaluationsForVerdict = 3;

/// The largest tolerated slope in ppb, without and with a periodic disturbance.
constexpr int32_t slFreqOffsetThres[] = {100, 200};

struct History {
    int32_t slFreqOffsetCalcArry[kLongestHistory];
    uint32_t ulUsefulDataCnt;
};

struct Evidence {
    uint32_t ulFreqOffsetPosCnt;
    uint32_t ulFreqOffsetNegCnt;
    uint32_t ulGreatOffsetFlag;

    void count(int32_t slope)
    {
        const int32_t limit = slFreqOffsetThres[g_st3eAcrState.ulPeriodicFlag != 0];
        ulFreqOffsetPosCnt = slope > limit ? ulFreqOffsetPosCnt + 1 : 0;
        ulFreqOffsetNegCnt = slope < -limit ? ulFreqOffsetNegCnt + 1 : 0;
    }

    void judge()
    {
        ulGreatOffsetFlag = std::max(ulFreqOffsetPosCnt, ulFreqOffsetNegCnt) >= kEvaluationsForVerdict;
        if (ulGreatOffsetFlag) ulFreqOffsetPosCnt = ulFreqOffsetNegCnt = 0;
    }
};

History histories[kDirections];
Evidence evidence[kDirections];

/// A slope counts only when every third of the history shows it too; a delay step does not pass for one.
uint32_t count_steady_slope(const int32_t *delays, uint32_t length, Evidence &gathered)
{
    int32_t whole = 0;
    if (const uint32_t code = CLK_FUNC_FFOCal(delays, length, &whole)) return code;

    const uint32_t tolerance = std::max(magnitude(whole) / 10, kNarrowestAgreementPpb);
    const uint32_t section_length = length / kSections;
    for (uint32_t section = 0; section < kSections; ++section) {
        int32_t slope = 0;
        if (const uint32_t code =
                CLK_FUNC_FFOCal(delays + section * section_length, section_length, &slope)) {
            return code;
        }
        if (magnitude(wrap_sub(slope, whole)) > tolerance) return kOk;
    }
    gathered.count(whole);
    return kOk;
}

bool is_confirmed_by(uint32_t direction)
{
    return !is_enabled(direction) || evidence[direction].ulGreatOffsetFlag == 1;
}

/// Codes 2 to 6 stand for frozen stamps, a lost lock and fast mode.
bool diagnostics_distrust_the_delays()
{
    const uint32_t code = g_DFxInfo.ulDFxFreqLockFlag[CLKCBB_1588_T0];
    return code >= 2 && code <= 6;
}

uint32_t evaluate(uint32_t length, uint32_t direction, uint32_t *flag)
{
    return checked(CLK_FUNC_GetFreqOffset(histories[direction].slFreqOffsetCalcArry, length, direction, flag),
                   "CLK FUNC FreqOffsetDetect: CLK FUNC GetFreqOffset return is %d\n");
}

}  // namespace

uint32_t CLK_FUNC_FFOCal(const int32_t *slFFODataArray, uint32_t ulCalaWinLength, int32_t *pslFFOCalaOut)
{
    if (slFFODataArray == nullptr || pslFFOCalaOut == nullptr) {
        return bad_argument("CLK FUNC FFOCal: CLKCBB ERR PARA\n");
    }
    const uint32_t n = ulCalaWinLength;
    const uint32_t divisor = CLKCBB_PKTSELECT_LEN * n * (n * n - 1);
    if (divisor == 0) return kOutOfRange;

    int64_t sum = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const int64_t weight = as_signed(6 * (2 * i + 1 - n));
        sum += weight * slFFODataArray[n - 1 - i];
    }
    *pslFFOCalaOut = static_cast<int32_t>(sum / int64_t{divisor});
    return kOk;
}

uint32_t CLK_FUNC_GetFreqOffset(const int32_t *slDataArray, uint32_t ulWholeWinLen, uint32_t ulDirection,
                                uint32_t *pulFreqOffsetGreatFlag)
{
    if (slDataArray == nullptr || pulFreqOffsetGreatFlag == nullptr || ulDirection >= kDirections) {
        return bad_argument("CLK FUNC GetFreqOffset: CLKCBB ERR PARA\n");
    }
    const bool suspended = is_bound_for_fast_fll(kDirectionP);  // for both directions
    if (suspended || is_restarting()) std::ranges::fill(evidence, Evidence{});
    if (suspended) return kOk;

    if (const uint32_t code = count_steady_slope(slDataArray, ulWholeWinLen, evidence[ulDirection])) {
        return fail(code, "CLK FUNC GetFreqOffset: CLK FUNC FFOCal return is %d\n");
    }
    evidence[ulDirection].judge();
    *pulFreqOffsetGreatFlag = is_confirmed_by(kDirectionP) && is_confirmed_by(kDirectionN);
    return kOk;
}

uint32_t CLK_FUNC_FreqOffsetDetect(int32_t slPktSelData, uint32_t ulSize, uint32_t ulDirection,
                                   uint32_t *pulFreqOffsetGreatFlag)
{
    if (pulFreqOffsetGreatFlag == nullptr || ulSize > kLongestHistory || ulDirection >= kDirections) {
        return bad_argument("CLK FUNC FreqOffsetDetect: CLKCBB ERR PARA\n");
    }
    History &history = histories[ulDirection];
    if (diagnostics_distrust_the_delays()) history.ulUsefulDataCnt = 0;
    if (is_bound_for_fast_fll(ulDirection) || is_restarting()) {
        std::ranges::fill(histories, History{});
        return evaluate(ulSize, ulDirection, pulFreqOffsetGreatFlag);
    }

    if (const uint32_t code = CLK_FUNC_SaveS32ToArry(history.slFreqOffsetCalcArry, slPktSelData, ulSize)) {
        return fail(code, "CLK FUNC FreqOffsetDetect: CLK FUNC SaveS32ToArry return is %d\n");
    }
    // The host may lower the size below the count at any time.
    count_up(history.ulUsefulDataCnt, ulSize);
    if (history.ulUsefulDataCnt < ulSize) return kOk;

    if (const uint32_t code = evaluate(ulSize, ulDirection, pulFreqOffsetGreatFlag)) return code;
    history.ulUsefulDataCnt -= ulSize / kSections;
    if (*pulFreqOffsetGreatFlag == 0) {
        g_stState.ulRudeFreqFailFlag[CLKCBB_1588_T0] = 0;
        g_stState.ulLockSuccess[CLKCBB_1588_T0] = 1;
    }
    return kOk;
}
