// The start values of both ACR algorithms, and the resets of the new one.
#include <cstring>

#include "bsp/clk/dfx.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/acr/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/acr/tunables.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/history.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::acr;

namespace {

enum Reset : uint32_t { kReacquire = 0, kRestart = 1 };

constexpr uint32_t kFirstMethod = checks::kMinimum;

void reset_for_acquisition(uint32_t direction)
{
    g_st3eAcrState.ulPktSelectTime = 0;
    g_st3eAcrState.ulAcquiringTime[direction] = 0;
    g_st3eAcrState.ulAcquireEndFlag[direction] = 0;
    g_st3eAcrState.ulDelayRuleStepFlag[direction] = 0;
}

void reset_for_fast_fll(uint32_t direction)
{
    g_st3eAcrState.ulFastFllTime[direction] = 0;
    g_st3eAcrState.ulFastFllEndFlag[direction] = 0;
    g_st3eAcrState.ulFreqOffsetGreatFlag = 0;
    g_stData.ulSelMethod[direction] = kFirstMethod;
    g_stData.ulSelMethodNew[direction] = kFirstMethod;
    g_stData.slDelayRule[direction] = 0;
}

void restart(uint32_t direction)
{
    reset_for_fast_fll(direction);
    reset_for_acquisition(direction);
}

void apply_chosen_method(uint32_t direction)
{
    const bool changes = g_st3eAcrState.ulSelectMethodChangeFlag[direction] == 1;
    if (changes) {
        g_st3eAcrState.ulSelectMethodChangeFlag[direction] = 0;
        ++g_st3eAcrState.ulSelMethodUpdateCnt[direction];
        g_stData.ulSelMethod[direction] = g_stData.ulSelMethodNew[direction];
    }
    push_front(g_strDFxData.ulSelMethodChangeCNT, changes);
}

void init_new_acr()
{
    restore_tunables();
    restart(kDirectionP);
    restart(kDirectionN);
    g_stState.ulACRNormalToFastCnt = 0;

    CLK_3EACR_STATE_STRUCT_S &state = g_st3eAcrState;
    state.ulTwoWayThres = 3;
    state.ulPeriodicFlag = 0;
    set_both(state.ulAcrPllBandWidth, 240);
    set_both(state.ulACRMode, kAcrAcquiring);
    set_both(state.ulACRModeOld, kAcrFastFll);
    set_both(state.ulDelayRuleStepThres, 1000);
    for (auto *pair : {&state.ulAcquiringCnt, &state.ulPktSelMethodSetMode, &state.ulSelectMethodChangeFlag,
                       &state.ulDelayRuleShiftFlag, &state.ulCompAcquireFlag, &state.ulDirChangeFlag,
                       &state.ulBWChangeFlag, &state.ulPdvJitterExceedFlag, &state.ulDirectionUsefulFlag,
                       &state.ulSelMethodUpdateCnt, &state.ulFilterCnt, &state.ulFastFLLAjustFlag}) {
        set_both(*pair, 0);
    }
}

/// Everything starts at 0 but the hold-off, the group length and the sample buffers.
void clear_old_osc_acr(CLK_OLDOSC_STRUCT_S &state)
{
    const CLK_OLDOSC_STRUCT_S before = state;
    state = {};
    state.IgnoreFlag = before.IgnoreFlag;
    state.QuickLockL1CntLimit = before.QuickLockL1CntLimit;
    std::memcpy(state.delayPDV, before.delayPDV, sizeof state.delayPDV);
    std::memcpy(state.PDVPhaseFIRData, before.PDVPhaseFIRData, sizeof state.PDVPhaseFIRData);
    std::memcpy(state.FFO_Group, before.FFO_Group, sizeof state.FFO_Group);
}

void init_old_osc_acr()
{
    CLK_OLDOSC_STRUCT_S &state = g_stOldOsc;
    clear_old_osc_acr(state);
    state.QuickLockStartFlag = 1;
    state.SampleInterval = 3;
    state.KiT = 25;
    state.AcrRuntimeMethod = 1;
    state.DelayRuleChangeJudgeTimes = 2;
    state.PdvMulti = 6;
    for (uint32_t direction = 0; direction < kDirections; ++direction) {
        state.FirstFilterFlag[direction] = 1;
        state.DirectionValidFlag[direction] = 1;
        state.DelayRule[direction] = kInvalidMarker;
        state.PDVPhaseFIRData_Min[direction] = kInvalidMarker;
        state.PD1588Min[direction] = kInvalidMarker;
        state.FirInMax[direction] = 1100;
        state.FirInMin[direction] = -1100;
        state.DelayStep[direction] = 250;
        state.DelayStepNumAllow[direction] = 15;
        state.DelayStepDtctIndctClcFlag[direction] = 1;
        state.AqRatio[direction] = 1;
        std::ranges::fill(state.DelayStepDtctOld[direction], 15);
    }
}

}  // namespace

uint32_t CLK_FUNC_InitAcrParaByAlgType(uint32_t ulAcrAlgType)
{
    g_stState.ulAcrIntoFastFllReason = kFastFllAfterStart;
    g_stOldOsc.ModeChangeFlag = 0;
    g_st3eAcrState.ulFreqOffsetGreatFlag = 0;
    if (ulAcrAlgType > kNewAcr) return bad_argument("CLK FUNC InitAcrParaByAlgType: CLKCBB ERR PARA\n");

    if (ulAcrAlgType == kNewAcr) {
        init_new_acr();
    } else {
        init_old_osc_acr();
    }
    return kOk;
}

uint32_t CLK_FUNC_AcrParaInit(uint32_t ulDirection, uint32_t ulInitType)
{
    if (ulDirection >= kDirections || ulInitType > kRestart) {
        return bad_argument("CLK FUNC AcrParaInit: CLKCBB ERR PARA\n");
    }
    if (ulInitType == kReacquire) {
        reset_for_acquisition(ulDirection);
    } else {
        reset_for_fast_fll(ulDirection);
    }
    return kOk;
}

uint32_t CLK_FUNC_AcrParaUpdate(uint32_t ulPllWorkMode, uint32_t ulFreqSourceType)
{
    if (ulFreqSourceType != kSourceAcr || ulPllWorkMode != kPllTrace) {
        restart(kDirectionP);
        restart(kDirectionN);
        return kOk;
    }
    for (uint32_t direction = 0; direction < kDirections; ++direction) {
        g_st3eAcrState.ulDelayRuleShiftFlag[direction] = 0;
        apply_chosen_method(direction);
        if (g_st3eAcrState.ulDelayRuleStepFlag[direction] == 1) reset_for_acquisition(direction);
        // The restart clears the flag, so direction N keeps its method and delay rule.
        if (g_st3eAcrState.ulFreqOffsetGreatFlag == 1) restart(direction);
    }
    return kOk;
}
