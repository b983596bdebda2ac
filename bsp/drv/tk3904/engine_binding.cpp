/*
 * Connects the clock-recovery engine to the chip and runs it. TK3904_ZSP_DrvSoftInit hands over
 * the tables of DSP, register and semaphore functions, which comes before CLK_AUX_InitCLKCBB in
 * both kinds of start. A full start goes through start_engine and has its settings in
 * apply_engine_settings, whereas TK3904_CBB_DrvSoftInit covers a processor restart with fewer
 * settings. TK3904_Task then calls the engine's periodic step and refreshes g_stKwcDFxInfo.
 */
#include "bsp/drv/tk3904/engine_binding.hpp"

#include "bsp/clk/engine.h"
#include "bsp/clk/outputs.h"
#include "bsp/clk/sources.h"
#include "bsp/clk/time_settings.h"
#include "bsp/drv/tk3904/fields.hpp"
#include "bsp/os.h"
#include "bsp/tk3904/bringup.h"
#include "bsp/tk3904/dsp.h"
#include "bsp/tk3904/pll.h"

using namespace bsp;
using namespace bsp::tk3904;

CLK_DSP_DRV_FUNC_S g_stZspDrvFunc = {TK3904_ZSP_SocRead, TK3904_ZSP_SocWrite, TK3904_REG_ReadForCbb,
                                     TK3904_REG_WriteForCbb};
CLK_SEM_DRV_FUNC_S g_stSemDrvFunc = {TK3904_SEM_TakeCbbRw, TK3904_SEM_GiveCbbRw};
CLK_DFX_INFO_S g_stKwcDFxInfo;

namespace {

constexpr uint32_t kOscillatorType = 1;
constexpr uint32_t kExternalPllType = 0;
constexpr uint32_t kT0AKhz = 38'880;
constexpr uint32_t kT0BKhz = 25'000;
// The restart passes 40,000 where the full start passes 25,000; the T0A rate is the same in both.
constexpr uint32_t kT0BKhzAfterRestart = 40'000;
enum StartType : uint32_t { kProcessorRestart, kFullStart };

}  // namespace

bool bsp::tk3904::start_engine(uint32_t chip_type)
{
    TK3904_ZSP_DrvSoftInit(chip_type);
    return CLK_AUX_InitCLKCBB(kOscillatorType, kT0AKhz, kT0BKhz, kExternalPllType, kFullStart) == kOk;
}

bool bsp::tk3904::apply_engine_settings()
{
    constexpr uint32_t kPhySource = 0;
    constexpr uint32_t kTrace = 1;
    constexpr uint32_t kEndToEnd = 0;
    constexpr uint32_t kPpsTod = 1;
    constexpr uint32_t kUbx = 0;

    // Success is 0, so OR-ing the codes keeps any failure, and the result is true only if every
    // call returned 0.
    uint32_t codes = CLK_AUX_SelectSystemSource(CHN_T0A, LINE_SRC0);
    codes |= CLK_AUX_SelectSystemSource(CHN_T0B, T0A_FB_CLK);
    codes |= CLK_AUX_SetFreqSourceType(CHN_T0A, kPhySource);
    codes |= CLK_AUX_SetFreqSourceType(CHN_T0B, kPhySource);
    codes |= CLK_AUX_SetPllWorkMode(CHN_T0A, kTrace);
    codes |= CLK_AUX_SetPllWorkMode(CHN_T0B, kTrace);
    codes |= CLK_AUX_SetRTCFre(RTC_FREQ_155M);
    codes |= CLK_AUX_SetRtcT0(CHN_T0A);
    codes |= CLK_AUX_SetTimeSourceType(CLKCBB_TIME_SOURCE_TYPE_1588);
    codes |= CLK_AUX_SetPTPSourceType(0);
    codes |= CLK_AUX_SetDelayMode(kEndToEnd);
    codes |= CLK_AUX_SetNeMode(1);
    codes |= CLK_AUX_SetExtProtocal(0, kPpsTod);
    codes |= CLK_AUX_SetTodFormat(0, kUbx);
    codes |= CLK_AUX_Set1PpsOutClass(4);
    codes |= CLK_AUX_FreSourceChange(CHN_T0A, 1);
    codes |= CLK_AUX_FreSourceChange(CHN_T0B, 1);
    codes |= CLK_AUX_TimeSourceChange(1);
    codes |= CLK_AUX_SetTimeEnable(1);
    return codes == kOk;
}

uint32_t TK3904_ZSP_DrvSoftInit(uint32_t /*ulTk3904Type*/)
{
    // A failure here leaves the semaphore table uninstalled.
    if (CLK_AUX_InstallDspDrvFunc(&g_stZspDrvFunc) != kOk) return kSequenceFailed;
    return sequence_result(CLK_AUX_InstallSemDrvFunc(&g_stSemDrvFunc));
}

// Gives 0 or -1, unlike the 0 or 0xFFFFFFFF of TK3904_ZSP_DrvSoftInit. A failed install or engine
// start returns at once, but the three settings after it are all tried.
int32_t TK3904_CBB_DrvSoftInit(uint32_t ulTk3904Type)
{
    if (TK3904_ZSP_DrvSoftInit(ulTk3904Type) != kOk) return -1;
    if (CLK_AUX_InitCLKCBB(kOscillatorType, kT0AKhz, kT0BKhzAfterRestart, kExternalPllType,
                           kProcessorRestart) != kOk)
        return -1;

    uint32_t codes = CLK_AUX_SetRtcT0(CHN_T0A);
    codes |= CLK_AUX_SetAcrAlgorithm(0);
    codes |= CLK_AUX_SetPtpTransport(0);
    return codes == kOk ? 0 : -1;
}

uint32_t TK3904_Alg_SecondProcess()
{
    CLK_AUX_SecondProcess();
    return CLK_AUX_GetDFxInfo(&g_stKwcDFxInfo);
}

void TK3904_Task()
{
    BSP_taskSetName("tk3904");
    for (;;) {
        TK3904_Alg_SecondProcess();
        // The delay starts after the step ends, so the period is 1000 delay units plus the step's
        // own time.
        BSP_taskDelay(1000);
    }
}

void TK3904_CheckDFxInfo() {}
