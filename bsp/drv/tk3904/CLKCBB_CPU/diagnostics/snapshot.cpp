// One second of diagnostics: the order of its steps.
#include <algorithm>

#include "bsp/clk/old_osc.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/diagnostics/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/operation.hpp"
#include "bsp/host.h"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::dfx;

namespace {

constexpr uint32_t kFillLog = 0;
constexpr uint32_t kClearLog = 1;

/// Prints the line of a step that failed, and passes its code on.
uint32_t step(uint32_t code, const char *failure_line)
{
    return checked(code, failure_line, kDfxFailures);
}

uint32_t judge_stamps()
{
    if (const uint32_t code = CLK_DFx_RefreshStamps()) {
        return failed(code, "CLK AUX GetDFxInfo: CLK DFx RefreshStamps error, the ret value is:%d.\n");
    }
    for (uint32_t &window : g_DFxStateOld.ulMSSwitchSrcChgCnt) count_down(window);

    CLK_DFX_STAMP_ABN_S alarms{};
    if (const uint32_t code = CLK_DFx_GetStampAbn(CLK_DFx_GetStampAlmInhibit(), &alarms)) {
        return failed(code, "CLK AUX GetDFxInfo: CLK DFx GetStampAbn error, the return value is:0x%x.\n");
    }
    if (const uint32_t code = CLK_DFx_KeepStampAlm(&alarms)) {
        return failed(code, "CLK AUX GetDFxInfo: CLK DFx KeepStampAlm error, the ret value is:%d.\n");
    }
    CLK_DFx_GetRudeStampAbn();
    return kOk;
}

uint32_t draw_clocks()
{
    CLK_DFX_CLOCK_DRAW_S draw{};
    if (const uint32_t code = CLK_DFx_GetClockDraw(&draw)) {
        return failed(code, "CLK AUX GetDFxInfo: CLK DFx GetClockDraw error, the ret value is:%d.\n");
    }
    if (const uint32_t code = CLK_DFx_DrawInhibit(g_stState.ulTimeSourceType, g_stState.ulTimeEnable,
                                                  g_stState.ulPTPSourceType, &draw)) {
        return failed(code, "CLK AUX GetDFxInfo: CLK DFx DrawInhibit error, the ret value is:%d.\n");
    }
    return step(CLK_DFx_KeepClkDraw(&draw),
                "CLK AUX GetDFxInfo: CLK DFx KeepClkDraw error, the ret value is:%d.\n");
}

uint32_t judge_references()
{
    return step(CLK_DFx_GetSynBadFlag(g_DFxInfo.ulDFxSynBadFlag),
                "CLK AUX GetDFxInfo: CLK DFx GetSynBadFlag error, the ret value is:%d.\n");
}

uint32_t gather_statistics()
{
    CLK_DFX_CLOCK_STAT_S statistics{};
    if (const uint32_t code = CLK_DFx_GetClockStat(&statistics)) {
        return failed(code, "CLK AUX GetDFxInfo: CLK DFx GetClockStat error, the ret value is:%d.\n");
    }
    return step(CLK_DFx_KeepClkStat(&statistics),
                "CLK AUX GetDFxInfo: CLK DFx KeepClkStat error, the ret value is:%d.\n");
}

uint32_t judge_frequency_lock()
{
    uint32_t codes[kT0Count] = {};
    if (const uint32_t code = CLK_DFx_GetFreqLockFlag(codes)) {
        return failed(code, "CLK AUX GetDFxInfo: CLK DFx GetFreqLockFlag error, the ret value is:%d.\n");
    }
    return step(CLK_DFx_KeepFreqLockFlag(codes),
                "CLK AUX GetDFxInfo: CLK DFx KeepFreqLockFlag error, the ret value is:%d.\n");
}

uint32_t judge_time_lock()
{
    uint32_t time_code = 0;
    if (const uint32_t code = CLK_DFx_GetTimeLockFlag(&time_code)) {
        return failed(code, "CLK AUX GetDFxInfo: CLK DFx GetTimeLockFlag error, the ret value is:%d.\n");
    }
    return step(CLK_DFx_KeepTimeLockFlag(&time_code),
                "CLK AUX GetDFxInfo: CLK DFx KeepTimeLockFlag error, the ret value is:%d.\n");
}

uint32_t judge_acr_performance()
{
    return step(CLK_DFx_GetAcrPerfAlm(),
                "CLK AUX GetDFxInfo: CLK DFx GetAcrPerfAlm error, the ret value is:%d.\n");
}

// The frequency rules read the stamp alarms and the sync-bad verdicts; the time rule reads their result.
constexpr uint32_t (*kSteps[])() = {judge_stamps,         draw_clocks,          judge_references,
                                    gather_statistics,    judge_frequency_lock, judge_time_lock,
                                    judge_acr_performance};

void update_log(uint32_t clear_flag)
{
    CLK_DFx_LogInfoFromDsp(clear_flag);
    CLK_DFx_LogInfoInCpuAlg(clear_flag);
}

void copy_external_time_alarms()
{
    const auto &dsp = g_stSecondInfoFromDsp;
    auto &alarms = g_DFxInfo.stDFxExTimeAlarm;
    std::ranges::copy(dsp.usAlarmPpsClass, alarms.ulAlarmPpsClass);
    std::ranges::copy(dsp.usAlarmUbxCrc, alarms.ulAlarmUbxCrc);
    std::ranges::copy(dsp.usAlarmTodFormatErr, alarms.ulAlarmTodFormatErr);
    std::ranges::copy(dsp.usAlarmSecAbn, alarms.ulAlarmSecAbn);
    std::ranges::copy(dsp.usAlarmProErr, alarms.ulAlarmProErr);
}

uint32_t take_snapshot(CLK_DFX_INFO_S &out)
{
    CLK_DFX_DataPretreatment();
    for (const auto run : kSteps) {
        if (const uint32_t code = run()) return code;
    }
    update_log(kFillLog);
    copy_external_time_alarms();
    memcpy_s(&out, sizeof out, &g_DFxInfo, sizeof g_DFxInfo);

    if (const uint32_t code = CLK_DFx_KeepState()) {
        return failed(code, "CLK AUX GetDFxInfo: CLK DFx KeepState error, the ret value is:%d.\n");
    }
    update_log(kClearLog);
    return kOk;
}

}  // namespace

void CLK_DFX_DataPretreatment(void)
{
    if (g_stState.ulBoardClass == g_strDFxData.ulBoardClass) return;

    std::ranges::fill(g_DFxStateOld.ulMSSwitchSrcChgCnt, kSwitchWindowSeconds);
    std::ranges::fill(g_stState.ulModeSwitchFlag, 1U);
    g_stOldOsc.IgnoreFlag = kOldOscIgnoreSeconds;
    print(kChanges, "CLK DFx DataPretreatment : Slave Change TO Master \n");
}

uint32_t CLK_AUX_GetDFxInfo(CLK_DFX_INFO_S *pstDFxInfo)
{
    if (pstDFxInfo == nullptr) return failed(kBadArgument, "CLK AUX GetDFxInfo: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX GetDFxInfo: CLKCBB SEM DRV NOT INSTALL \n",
                              [&] { return take_snapshot(*pstDFxInfo); });
}
