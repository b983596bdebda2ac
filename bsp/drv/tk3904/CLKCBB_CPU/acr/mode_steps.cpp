// The way into normal tracking: the entry into ACR, acquisition and fast FLL.
#include "bsp/clk/acr_checks.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/acr/common.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::acr;

namespace {

uint32_t fast_fll_stage(uint32_t windows)
{
    if (windows <= CLKCBB_FAST_FLL_MAXBW_LEN) return kWideStage;
    return windows <= CLKCBB_FAST_FLL_MAXBW_LEN + CLKCBB_FAST_FLL_MIDBW_LEN ? kMiddleStage : kNarrowStage;
}

}  // namespace

void CLK_FUNC_NotAcrToAcr()
{
    const uint32_t t0 = CLKCBB_1588_T0;
    const bool frequency_is_good = g_stState.ulRudeFreqFailFlag[t0] == 0;
    set_both(g_st3eAcrState.ulACRModeOld, frequency_is_good ? kAcrNormal : kAcrFastFll);
    g_stOldOsc.QuickLockEndFlag = frequency_is_good;
    g_stOldOsc.QuickLockStartFlag = !frequency_is_good;
    g_stState.ulLockSuccess[t0] = frequency_is_good;
    if (!frequency_is_good) {
        g_stState.ulAcrIntoFastFllReason = kFastFllAfterStart;
        g_stState.ulACRNormalToFastCnt = 0;
    }

    const bool take_dsp_da = frequency_is_good && g_stState.ulKeepDataCount[t0] == 0;
    g_stData.slDacData[t0] =
        take_dsp_da ? g_stSecondInfoFromDsp.slFromDspDA[t0] : g_stSecondInfoToDsp.slToDspKeepDA[t0];
}

uint32_t CLK_FUNC_GetAquireState(const CLKCBB_PKT_SELECT_RESULT_STRUCT_S *strPktSelResArry,
                                 uint32_t ulAcquireSize, uint32_t ulDirection)
{
    if (strPktSelResArry == nullptr || ulDirection >= kDirections) {
        return bad_argument("CLK FUNC GetAquireState: CLKCBB ERR PARA\n");
    }
    // The host may lower the length below the count at any time.
    uint32_t &windows = g_st3eAcrState.ulAcquiringTime[ulDirection];
    if (++windows < CLKCBB_ACQUIRING_LEN) return kOk;

    windows = 0;
    if (const uint32_t code =
            CLK_FUNC_AcrAcquire(strPktSelResArry, ulAcquireSize, ulDirection,
                                &g_stData.ulSelMethodNew[ulDirection], &g_stData.slDelayRule[ulDirection])) {
        return fail(code, "CLK FUNC GetAquireState: CLK FUNC AcrAcquire return is %d\n");
    }
    g_stData.ulSelMethod[ulDirection] = g_stData.ulSelMethodNew[ulDirection];
    g_st3eAcrState.ulAcquireEndFlag[ulDirection] = 1;
    return kOk;
}

uint32_t CLK_FUNC_GetFastFllState(uint32_t ulDirection, uint32_t *pulFastFllState)
{
    if (pulFastFllState == nullptr || ulDirection >= kDirections) {
        return bad_argument("CLK FUNC GetFastFllState: CLKCBB ERR PARA\n");
    }
    const uint32_t windows = ++g_st3eAcrState.ulFastFllTime[ulDirection];
    const bool ended = windows >= CLKCBB_FASTFLL_LEN;
    *pulFastFllState = fast_fll_stage(windows);
    if (*pulFastFllState != kWideStage || ended) g_stState.ulLockSuccess[CLKCBB_1588_T0] = 1;
    if (ended) {
        g_st3eAcrState.ulFastFllEndFlag[ulDirection] = 1;
        g_st3eAcrState.ulFastFllTime[ulDirection] = 0;
        g_st3eAcrState.ulDirChangeFlag[ulDirection] = 1;
    }
    return kOk;
}
