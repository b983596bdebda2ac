// Learns each T0's frequency while it traces, for the time when its source is gone.
#include "bsp/clk/acr.h"
#include "bsp/clk/old_osc.h"
#include "bsp/clk/steps.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/history.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

constexpr uint32_t kIntervalSeconds = 30;
constexpr uint32_t kMeansPerDay = 2880;
constexpr uint32_t kMeansAveraged = 40;
constexpr uint32_t kFewestMeansToAverage = 43;

uint32_t ulIntervalCnt[kT0Count];  // seconds in the running mean
int32_t slKeepDataSum[kT0Count];
uint32_t ulTempData[kT0Count];  // seconds since the T0 traced or last used up a mean

void restart_interval(uint32_t t0)
{
    ulIntervalCnt[t0] = 0;
    slKeepDataSum[t0] = 0;
}

/// Whether the ACR has disowned the running interval. The new ACR's request holds once.
bool take_discard_request(uint32_t t0)
{
    if (g_stState.ulFreqSourceType[t0] != kSourceAcr) return false;
    if (g_stState.ulAcrAlgorithm == kOldOscAcr) return g_stOldOsc.needKeepFlag == 1;
    if (g_stState.ulAcrAlgorithm != kNewAcr || g_st3eAcrState.ulDaNoKeepFlag[t0] != 1) return false;
    g_st3eAcrState.ulDaNoKeepFlag[t0] = 0;
    return true;
}

uint32_t learn_from_good_source(uint32_t t0)
{
    if (g_stState.ulFreqSourceType[t0] == kSourceAcr) {
        return g_stState.ulLockSuccess[t0] == 1 ? CLK_FUNC_KeepDataSave(g_stData.slDacData[t0], t0) : kOk;
    }
    if (g_stState.ulRudeFreqFailFlag[t0] != 0) return kOk;
    return CLK_FUNC_KeepDataSave(g_stSecondInfoFromDsp.slFromDspDA[t0], t0);
}

/// In the 24-hour mode, holdover lasts as long as the T0 had traced.
void use_up_history(uint32_t t0)
{
    if (g_stState.ulKeepMode != kKeep24Hours || g_stState.ulPllWorkMode[t0] != kPllHold) return;
    if (g_stState.ulKeepDataCount[t0] == 0 || ulTempData[t0] < kIntervalSeconds) return;
    --g_stState.ulKeepDataCount[t0];
    ulTempData[t0] = 0;
}

}  // namespace

uint32_t CLK_FLOW_SaveAndOut()
{
    for (uint32_t t0 = 0; t0 < kT0Count; ++t0) {
        ++ulTempData[t0];
        if (g_stState.ulPllWorkMode[t0] == kPllTrace) {
            ulTempData[t0] = 0;
            if (const uint32_t code = learn_from_good_source(t0)) {
                return fail(code, "CLK FLOW SaveAndOut: CLK FUNC KeepDataSave return is %d\n");
            }
        }
        if (const uint32_t code = CLK_FUNC_KeepDataOut(&g_stSecondInfoToDsp.slToDspKeepDA[t0], t0)) {
            return fail(code, "CLK FLOW SaveAndOut: CLK FUNC KeepDataOut return is %d\n");
        }
        use_up_history(t0);
    }
    return kOk;
}

uint32_t CLK_FUNC_KeepDataSave(int32_t slCurDacData, uint32_t ulT0Index)
{
    if (ulT0Index >= kT0Count) return bad_argument("CLK FUNC KeepDataSave: CLKCBB ERR PARA\n");
    if (take_discard_request(ulT0Index)) {
        restart_interval(ulT0Index);
        return kOk;
    }

    slKeepDataSum[ulT0Index] = wrap_add(slKeepDataSum[ulT0Index], slCurDacData);
    if (++ulIntervalCnt[ulT0Index] < kIntervalSeconds) return kOk;

    push_front(g_stData.slKeepData[ulT0Index], slKeepDataSum[ulT0Index] / as_signed(kIntervalSeconds));
    if (g_stState.ulKeepDataCount[ulT0Index] < kMeansPerDay) ++g_stState.ulKeepDataCount[ulT0Index];
    restart_interval(ulT0Index);
    return kOk;
}

uint32_t CLK_FUNC_KeepDataOut(int32_t *pslKeepDataOut, uint32_t ulT0Index)
{
    if (pslKeepDataOut == nullptr || ulT0Index >= kT0Count) {
        return bad_argument("CLK FUNC KeepDataOut: CLKCBB ERR PARA\n");
    }
    const int32_t *means = g_stData.slKeepData[ulT0Index];
    const uint32_t count = g_stState.ulKeepDataCount[ulT0Index];
    int32_t &newer_half = g_stState.slKeepDataMeanHalfNew[ulT0Index];
    if (count < kFewestMeansToAverage) {
        *pslKeepDataOut = newer_half = count == 0 ? as_signed(CLKCBB_DASYSTEMPLL[ulT0Index]) : means[0];
        return kOk;
    }
    if (const uint32_t code = CLK_FUNC_FindMean(means, kMeansAveraged, pslKeepDataOut)) {
        return fail(code, "CLK FUNC KeepDataOut: CLK FUNC FindMean ALL return is %d\n");
    }
    return checked(CLK_FUNC_FindMean(means, kMeansAveraged / 2, &newer_half),
                   "CLK FUNC KeepDataOut: CLK FUNC FindMean HALF return is %d\n");
}
