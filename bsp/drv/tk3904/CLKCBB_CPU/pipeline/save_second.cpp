// Takes the DSP's measurements into the engine's state.
#include <span>

#include "bsp/clk/dfx.h"
#include "bsp/clk/steps.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/history.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

constexpr uint32_t kStuckSyncSeconds = 8;
constexpr size_t kStampsKept = 3;

void save_lock(const CLK_SECOND_INFO_FROMDSP_STRUCT_S &dsp, uint32_t t0)
{
    const uint32_t source = g_stState.ulFreqSourceType[t0];
    if (source == kSourceAcr) return;  // the ACR judges its own lock

    const bool sync_stuck =
        g_DFxStateOld.ulT1NoChgCnt > kStuckSyncSeconds || g_DFxStateOld.ulT2NoChgCnt > kStuckSyncSeconds;
    g_stState.ulLockSuccess[t0] = source == kSource1588 && sync_stuck ? 0 : dsp.ulLockSuccess[t0];
}

/// With P2P the DSP reports peer delays in place of the N direction.
int32_t delay_n(int32_t reported_n, int32_t reported_p)
{
    if (g_stState.ulDelayMode == kDelayE2e) return reported_n;
    return static_cast<int32_t>(-(2 * int64_t{reported_n} + reported_p));
}

void save_delays(const CLK_SECOND_INFO_FROMDSP_STRUCT_S &dsp)
{
    CLKCBB_DSP_DELAY_DATA_STRUCT_S delays{.slMinDelayDataP = dsp.slFromDspMinDelayP,
                                          .slMeanDelayDataP = dsp.slFromDspMeanDelayP,
                                          .slMaxDelayDataP = dsp.slFromDspMaxDelayP};
    g_stData.slDelayDataP = dsp.slFromDspDelayDataP;
    if (g_stState.ulDelayMode == kDelayE2e || g_stState.ulDelayMode == kDelayP2p) {
        delays.slMinDelayDataN = delay_n(dsp.slFromDspMinDelayN, dsp.slFromDspMinDelayP);
        delays.slMeanDelayDataN = delay_n(dsp.slFromDspMeanDelayN, dsp.slFromDspMeanDelayP);
        delays.slMaxDelayDataN = delay_n(dsp.slFromDspMaxDelayN, dsp.slFromDspMaxDelayP);
        g_stData.slDelayDataN = delay_n(dsp.slFromDspDelayDataN, dsp.slFromDspDelayDataP);
    }
    push_front(g_stData.strDspDelayData, delays);
}

void save_stamps(const CLK_SECOND_INFO_FROMDSP_STRUCT_S &dsp)
{
    const CLKCBB_STAMP_STRUCT_S stamps[] = {{dsp.ulFromDspT1Sec, dsp.ulFromDspT1Nan},
                                            {dsp.ulFromDspT2Sec, dsp.ulFromDspT2Nan},
                                            {dsp.ulFromDspT3Sec, dsp.ulFromDspT3Nan},
                                            {dsp.ulFromDspT4Sec, dsp.ulFromDspT4Nan}};
    for (size_t i = 0; i < std::size(stamps); ++i) {
        push_front(std::span(&g_stData.strTimeStamp[i * kStampsKept], kStampsKept), stamps[i]);
    }
}

}  // namespace

uint32_t CLK_FLOW_SaveSecondInfo()
{
    const CLK_SECOND_INFO_FROMDSP_STRUCT_S &dsp = g_stSecondInfoFromDsp;
    for (uint32_t t0 = 0; t0 < kT0Count; ++t0) {
        push_front(g_stData.slPhaseData[t0], dsp.slFromDspPhaseData[t0]);
        save_lock(dsp, t0);
    }
    save_delays(dsp);
    save_stamps(dsp);
    g_stState.ulBoardClass = dsp.ulBoardClass;
    print(kEvents, "execute CLK FLOW SaveSecondInfo \n");
    return kOk;
}
