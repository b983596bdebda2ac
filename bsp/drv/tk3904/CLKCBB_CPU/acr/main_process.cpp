// One window of the new ACR: each direction's mode step, histories, detectors and PLL.
#include "bsp/clk/acr_checks.h"
#include "bsp/clk/dfx.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/acr/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/history.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::acr;

namespace {

/// One direction's delays, per selection method.
struct Histories {
    int32_t slArryForJitter[kMethodCount][kLongestSeries];
    uint32_t ulUsefulDataForJitterCnt[kMethodCount];
    uint32_t ulArryForJitterCnt[kMethodCount];
    int32_t slArryForPostpone[kMethodCount][kLongestAcquisition];
};

Histories histories[kDirections];

/// The arguments and working values of one call. Direction N sees the working values that direction P left,
/// unless it writes them itself.
struct Window {
    const CLKCBB_PKT_SELECT_RESULT_STRUCT_S *selections;
    uint32_t acquire_size;
    uint32_t freq_size;
    uint32_t fast_fll_stage = kWideStage;
    int32_t slCurDelayData[kMethodCount] = {};
};

uint32_t advance_mode(Window &window, uint32_t direction)
{
    switch (g_st3eAcrState.ulACRMode[direction]) {
        case kAcrAcquiring:
            if (const uint32_t code =
                    CLK_FUNC_GetAquireState(window.selections, window.acquire_size, direction)) {
                return fail(code, "CLK FUNC AcrMainProc: CLK FUNC GetAquireState return is %d\n");
            }
            g_st3eAcrState.ulDirChangeFlag[direction] = 0;
            g_st3eAcrState.ulBWChangeFlag[direction] = 0;
            return kOk;
        case kAcrFastFll:
            g_stState.ulLockSuccess[CLKCBB_1588_T0] = 0;
            return checked(CLK_FUNC_GetFastFllState(direction, &window.fast_fll_stage),
                           "CLK FUNC AcrMainProc: CLK FUNC GetFastFllState return is %d\n");
        default: return kOk;
    }
}

/// Adds this window's delays to the histories, marks outliers and compares the selection methods.
uint32_t examine_delays(const Window &window, uint32_t direction, uint32_t (&ulPDVJitter)[kMethodCount])
{
    Histories &past = histories[direction];
    int32_t slEstPD[kMethodCount] = {};
    if (const uint32_t code = CLK_FUNC_GetPDVJitterValue(
            window.selections, past.slArryForJitter, window.acquire_size, direction,
            past.ulUsefulDataForJitterCnt, past.ulArryForJitterCnt, ulPDVJitter, slEstPD)) {
        return fail(code, "CLK FUNC AcrMainProc: CLK FUNC GetPDVJitterValue return is %d\n");
    }
    if (const uint32_t code = CLK_FUNC_PdvJitterGreatDetect(past.slArryForJitter, direction, ulPDVJitter,
                                                            slEstPD, window.fast_fll_stage)) {
        return fail(code, "CLK FUNC AcrMainProc: CLK FUNC PdvJitterGreatDetect return is %d\n");
    }
    return checked(CLK_FUNC_SelMethodDetect(window.acquire_size, direction, ulPDVJitter),
                   "CLK FUNC AcrMainProc: CLK FUNC SelMethodDetect return is %d\n");
}

/// Re-bases the delays, looks for a step in them and feeds the PLL with the postponed one.
uint32_t track_delays(Window &window, uint32_t direction, const uint32_t (&ulPDVJitter)[kMethodCount])
{
    Histories &past = histories[direction];
    int32_t slDelayRuleShiftValue = 0;
    if (const uint32_t code = CLK_FUNC_RefreshArryForJitter(
            past.slArryForJitter, past.ulUsefulDataForJitterCnt, past.ulArryForJitterCnt, window.acquire_size,
            direction, window.slCurDelayData, ulPDVJitter, &slDelayRuleShiftValue)) {
        return fail(code, "CLK FUNC AcrMainProc: CLK FUNC RefreshArryForJitter return is %d\n");
    }
    const uint32_t ulFineDetectFlag = g_st3eAcrState.ulACRMode[direction] != kAcrFastFll;
    if (const uint32_t code =
            CLK_FUNC_DelayRuleDetect(past.slArryForJitter, past.ulUsefulDataForJitterCnt, window.acquire_size,
                                     direction, ulFineDetectFlag, slDelayRuleShiftValue)) {
        return fail(code, "CLK FUNC AcrMainProc: CLK FUNC DelayRuleDetect return is %d\n");
    }
    int32_t slDelayForFir = 0;
    if (const uint32_t code = CLK_FUNC_PostponeArryUpdate(
            past.slArryForPostpone, past.slArryForJitter, window.slCurDelayData, &slDelayForFir,
            slDelayRuleShiftValue, window.acquire_size, direction)) {
        return fail(code, "CLK FUNC AcrMainProc: CLK FUNC PostponeArryUpdate return is %d\n");
    }
    return checked(CLK_FUNC_AcrPll(slDelayForFir, direction, window.fast_fll_stage),
                   "CLK FUNC AcrMainProc: CLK FUNC AcrPll return is %d\n");
}

uint32_t process_direction(Window &window, uint32_t direction)
{
    uint32_t ulPDVJitter[kMethodCount] = {};
    if (const uint32_t code = advance_mode(window, direction)) return code;
    if (const uint32_t code = examine_delays(window, direction, ulPDVJitter)) return code;
    if (const uint32_t code = track_delays(window, direction, ulPDVJitter)) return code;
    if (const uint32_t code =
            CLK_FUNC_FreqOffsetDetect(window.selections->slMidMin[direction], window.freq_size, direction,
                                      &g_st3eAcrState.ulFreqOffsetGreatFlag)) {
        return fail(code, "CLK FUNC AcrMainProc: CLK FUNC FreqOffsetDetect return is %d\n");
    }

    const uint32_t exceeded = is_invalid(window.slCurDelayData[g_stData.ulSelMethod[direction]]);
    g_st3eAcrState.ulPdvJitterExceedFlag[direction] = exceeded;
    push_front(g_strDFxData.ulAcrBigJumpCNY[direction], exceeded);
    return kOk;
}

}  // namespace

uint32_t CLK_FUNC_AcrMainProc(const CLKCBB_PKT_SELECT_RESULT_STRUCT_S *strPktSelResArry,
                              uint32_t ulAcquireSize, uint32_t ulFreqSize)
{
    if (strPktSelResArry == nullptr || ulAcquireSize == 0 || ulFreqSize == 0) {
        return bad_argument("CLK FUNC AcrMainProc: CLKCBB ERR PARA\n");
    }
    if (is_restarting()) std::ranges::fill(histories, Histories{});

    Window window{strPktSelResArry, ulAcquireSize, ulFreqSize};
    if (const uint32_t code = process_direction(window, kDirectionP)) return code;
    return process_direction(window, kDirectionN);
}
