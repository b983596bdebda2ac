// The state in which a start leaves the engine.
#include <algorithm>
#include <utility>

#include "bsp/clk/acr.h"
#include "bsp/clk/acr_checks.h"
#include "bsp/clk/dfx.h"
#include "bsp/clk/old_osc.h"
#include "bsp/clk/records.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/start.hpp"
#include "bsp/os.h"
#include "bsp/support/buffer.hpp"
#include "bsp/support/wrapping.hpp"

namespace bsp::clk {
namespace {

// Counted in int32_t elements, not bytes.
constexpr size_t kWarpBufferLength = 480;

uint32_t reallocate_periodic_check()
{
    // The pointers become null as the old blocks are freed, so a failed allocation below leaves
    // null behind and not a dangling pointer, and a repeated start does not leak.
    BSP_free(std::exchange(g_pTk3904CLKCBB_Period, nullptr));
    BSP_free(std::exchange(g_pslTk3904PDVWarpBuf[0], nullptr));

    // Local owners hold both blocks until both exist. If the second allocation fails, the globals
    // both stay null instead of one being set.
    Buffer<CLK_PERIOD_STRUCT_S> period(1);
    if (!period) return fail(kExecutionFailed, "malloc Tk3904CLKCBB_Period failed\n");
    Buffer<int32_t> warp(kWarpBufferLength);
    if (!warp) return fail(kExecutionFailed, "malloc Tk3904PDVWarpBuf[0] failed\n");

    g_pTk3904CLKCBB_Period = period.release();
    g_pslTk3904PDVWarpBuf[0] = warp.release();
    return kOk;
}

void reset_channel(uint32_t t0)
{
    g_stState.ulFreqSourceType[t0] = kSourcePhysical;
    g_stState.ulPllWorkMode[t0] = kPllTrace;
    // Tracing starts at once but counts as unlocked, in step with the rough frequency failure code
    // set below.
    g_stState.ulLockSuccess[t0] = 0;
    g_stState.ulKeepDataCount[t0] = 0;
    g_stState.slKeepDataMeanHalfNew[t0] = 0;
    g_stState.ulModeSwitchFlag[t0] = 1;
    // Holds back this T0's samples for the first 2 seconds, as after a switch of source.
    g_stState.ulIgnoreCnt[t0] = kSwitchIgnoreSeconds;
    g_stState.ulRudeFreqFailFlag[t0] = 1;
    g_stState.ulRudeSynBadFlag[t0] = 0;
    g_st3eAcrState.ulDaNoKeepFlag[t0] = 0;
    // The DA starts at the nominal value, the middle of the range that the sync check accepts. The
    // keep DA on the next line copies it, so this must be set first.
    g_stData.slDacData[t0] = as_signed(CLKCBB_DASYSTEMPLL[t0]);
    g_stSecondInfoToDsp.slToDspKeepDA[t0] = g_stData.slDacData[t0];
    // A start is treated like a switch: verdicts on this T0 are held back for 1000 seconds.
    g_DFxStateOld.ulMSSwitchSrcChgCnt[t0] = kSwitchWindowSeconds;
}

}  // namespace

void CLK_FLOW_InitAtr()
{
    g_stState.ulATRTime = 0;
    g_stState.ulATRIgnore = 0;
    // The largest value lets the first measured delay variation replace it as the minimum.
    g_stData.slMinPDVPostive[0] = INT32_MAX;
    g_stData.slMinPDVNegative[0] = INT32_MAX;
}

// Leaves ACR disabled but with its parameters ready. The first failure ends the start, and its
// code is returned.
uint32_t CLK_FLOW_InitAcr()
{
    g_stState.ulAcrEnable = 0;
    g_stState.ulAcrAlgorithm = kNewAcr;
    g_stState.ulAcrOperationMode = kTwoWayOperation;
    g_stState.ulPtpTransport = 0;
    g_stState.ulAcrSpecifyDirection = kChosenByJitter;

    // Parameters are set for both algorithms, although the new one is selected, so the old one has
    // its own too.
    for (const uint32_t algorithm : {kNewAcr, kOldOscAcr}) {
        if (const uint32_t code = CLK_FUNC_InitAcrParaByAlgType(algorithm)) {
            return fail(code, "CLK FLOW InitAcr: CLK FUNC InitAcrParaByAlgType return is %d\n");
        }
    }
    // Comes last, so a parameter failure leaves the buffers of an earlier start in place.
    return reallocate_periodic_check();
}

// Touches no heap memory and cannot fail, unlike CLK_FLOW_InitAcr.
void CLK_FLOW_InitCommon()
{
    for (uint32_t t0 = 0; t0 < kT0Count; ++t0) reset_channel(t0);

    g_stState.ulDelayMode = kDelayE2e;
    g_stState.ulBoardClass = kMasterBoard;
    g_stState.ulTimeSourceType = CLKCBB_TIME_SOURCE_TYPE_1588;
    g_stState.ulWorkMode1588 = 1;
    g_stState.ulTimeEnable = 1;
    g_stState.ulKeepMode = kKeepForever;
    g_stState.ulPTPSourceType = 0;
    g_stState.ulRTCFre = RTC_FREQ_155M;
    // While this count is not 0, CLK_DFx_RefreshTimeOffsetArr keeps clearing the offset history
    // and sets the rough time code to 7.
    g_stState.ulOffsetIgnoreCnt = kOffsetIgnoreSeconds;
    g_stState.ulUniformSecFlag = 0;
    // Means not judged in the time diagnostics, so no lock is claimed before the first verdict.
    g_stState.ulRudeTimeFailFlag = 1;
    g_stState.ulSoftResetFlag = 0;
    g_stOldOsc.IgnoreFlag = kOldOscIgnoreSeconds;
    CLKCBB_1588_T0 = CHN_T0A;
    // This T0's tracing and frequency flags decide whether time lock is judged at all.
    CLKCBB_RTC_T0 = CHN_T0A;

    // Records of an earlier run are zeroed; entry 0 of the adjusted offsets would otherwise enter
    // the new time history.
    std::ranges::fill(g_stData.strDspDelayData, CLKCBB_DSP_DELAY_DATA_STRUCT_S{});
    std::ranges::fill(g_stData.strAdjustedOffset, CLKCBB_OFFSET_STRUCT_S{});
    std::ranges::fill(g_stData.strTimeStamp, CLKCBB_STAMP_STRUCT_S{});
}

}  // namespace bsp::clk
