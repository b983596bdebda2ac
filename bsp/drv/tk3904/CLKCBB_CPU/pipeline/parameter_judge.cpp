#include "bsp/clk/acr.h"
#include "bsp/clk/acr_checks.h"
#include "bsp/clk/steps.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"

using namespace bsp::clk;

namespace {

void correct_work_mode(uint32_t t0)
{
    uint32_t &mode = g_stState.ulPllWorkMode[t0];
    if (mode == kPllHold && g_stState.ulKeepDataCount[t0] == 0) {
        mode = kPllFree;
        // The two bytes are a full-width comma in GB2312.
        print(kEvents, "No Keep Data,Pll Work Mode Change To Free\xA3\xAC ulT0Index = %d \n", t0);
        CLK_DRV_DarkLog("No Keep Data,Pll Work Mode Change To Free\n");
    }
    if (g_stState.ulBoardClass == kSlaveBoard && mode != kPllTrace) {
        constexpr char kText[] = "Board is Slave,Pll Work Mode change to trace! \n";
        mode = kPllTrace;
        print(kEvents, kText);
        CLK_DRV_DarkLog(kText);
    }
}

uint32_t advance_new_acr(uint32_t t0)
{
    CLK_3EACR_STATE_STRUCT_S &acr = g_st3eAcrState;
    const uint32_t mode = g_stState.ulPllWorkMode[t0];
    const uint32_t source = g_stState.ulFreqSourceType[t0];
    if (source == kSourceAcr) {
        if (const uint32_t code = CLK_FUNC_AcrMode(acr.ulACRMode, acr.ulACRModeOld, mode)) {
            return fail(code, "CLK FLOW ParameterJudge: CLK FUNC AcrMode return is %d\n");
        }
        const uint32_t code = CLK_FUNC_IsLockedAcr(acr.ulACRMode[kDirectionP], acr.ulACRModeOld[kDirectionP],
                                                   mode, &g_stState.ulLockSuccess[t0]);
        if (code != kOk) return fail(code, "CLK FLOW ParameterJudge: CLK FUNC IsLockedAcr return is %d\n");
    }
    if (t0 != CLKCBB_1588_T0) return kOk;
    return checked(CLK_FUNC_AcrParaUpdate(mode, source),
                   "CLK FLOW ParameterJudge: CLK FUNC AcrParaUpdate return is %d\n");
}

}  // namespace

uint32_t CLK_FLOW_ParameterJudge()
{
    for (uint32_t t0 = 0; t0 < kT0Count; ++t0) {
        correct_work_mode(t0);
        if (g_stState.ulAcrAlgorithm != kNewAcr) continue;
        if (const uint32_t code = advance_new_acr(t0)) return code;
    }
    return kOk;
}
