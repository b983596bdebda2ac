// Resuming after a restart of the CPU, through which the DSP kept running.
#include <algorithm>
#include <bit>
#include <iterator>

#include "bsp/clk/acr.h"
#include "bsp/clk/dfx.h"
#include "bsp/clk/old_osc.h"
#include "bsp/clk/records.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/mailbox.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/start.hpp"

namespace bsp::clk {
namespace {

/// The DSP's copy of the engine's state, in the order of its reply.
struct StateCopy {
    uint32_t pll_work_mode[kT0Count];
    uint32_t freq_source_type[kT0Count];
    uint32_t time_source_type;
    uint32_t delay_mode;
    uint32_t time_enable;
    uint32_t keep_mode;
    uint32_t rough_freq_failure[kT0Count];
    int32_t da[kT0Count];
    uint32_t keep_count[kT0Count];
    uint32_t packet_t0;
    uint32_t ptp_source_type;
    uint32_t ne_mode;
    uint32_t acr_algorithm;
    uint32_t board_class;
    uint32_t rough_time_failure;
    uint32_t stamp_stuck_seconds[4];
    uint32_t sync_bad[kT0Count];
};

constexpr size_t kStateCopyFields = 32;

// The diagnostics' copies of the previous second are restored too, so that their first pass sees no change.

void restore_settings(const StateCopy &copy)
{
    CLKCBB_1588_T0 = copy.packet_t0;
    g_stState.ulTimeSourceType = copy.time_source_type;
    g_stState.ulDelayMode = copy.delay_mode;
    std::ranges::fill(g_DFxStateOld.ulDelayModeOld, copy.delay_mode);
    g_stState.ulTimeEnable = g_DFxStateOld.ulTimeSynEnableOld = copy.time_enable;
    g_stState.ulKeepMode = copy.keep_mode;
    g_stState.ulPTPSourceType = copy.ptp_source_type;
    g_stState.ulWorkMode1588 = copy.ne_mode;
    g_stState.ulAcrAlgorithm = copy.acr_algorithm;
    g_stState.ulBoardClass = g_strDFxData.ulBoardClass = copy.board_class;
    g_stState.ulRudeTimeFailFlag = copy.rough_time_failure;
    g_stState.ulOffsetIgnoreCnt = 0;
    g_DFxStateOld.ulT1NoChgCnt = copy.stamp_stuck_seconds[0];
    g_DFxStateOld.ulT2NoChgCnt = copy.stamp_stuck_seconds[1];
    g_DFxStateOld.ulT3NoChgCnt = copy.stamp_stuck_seconds[2];
    g_DFxStateOld.ulT4NoChgCnt = copy.stamp_stuck_seconds[3];
}

void restore_channel(const StateCopy &copy, uint32_t t0)
{
    g_stState.ulPllWorkMode[t0] = g_DFxStateOld.ulPllWorkModeOld[t0] = copy.pll_work_mode[t0];
    g_stState.ulFreqSourceType[t0] = g_DFxStateOld.ulFreqSourceTypeOld[t0] = copy.freq_source_type[t0];
    g_stData.slDacData[t0] = g_DFxStateOld.slDacDataOld[t0] = copy.da[t0];
    g_stState.ulRudeFreqFailFlag[t0] = copy.rough_freq_failure[t0];
    g_stState.ulKeepDataCount[t0] = copy.keep_count[t0];
    g_DFxInfo.ulDFxSynBadFlag[t0] = copy.sync_bad[t0];
    if (copy.keep_count[t0] == 0) return;

    // The holdover means were lost with the CPU; the DA in use stands in for them.
    auto &means = g_stData.slKeepData[t0];
    std::fill_n(means, std::min<size_t>(copy.keep_count[t0], std::size(means)), copy.da[t0]);
    g_stSecondInfoToDsp.slToDspKeepDA[t0] = copy.da[t0];
}

void resume_acr_as_locked()
{
    std::ranges::fill(g_st3eAcrState.ulACRMode, kAcrAcquiring);
    std::ranges::fill(g_st3eAcrState.ulACRModeOld, kAcrNormal);
    g_stOldOsc.QuickLockEndFlag = 1;
    g_stOldOsc.QuickLockStartFlag = 0;
    g_stState.ulLockSuccess[CLKCBB_1588_T0] = 1;
}

}  // namespace

uint32_t CLK_FLOW_InitSoftReset()
{
    Reply reply{};
    const uint32_t code = send_command(Command::kGetStateCopy, {}, reply,
                                       "CLK FLOW InitSoftReset: CLK DRV SendDspCmd return is %d\n");
    if (code != kOk) return code;

    const auto copy = std::bit_cast<StateCopy>(fields_of<kStateCopyFields>(reply));
    // Every later second indexes the per-T0 arrays with this number.
    if (copy.packet_t0 >= kT0Count) return fail(kOutOfRange, "CLK FLOW InitSoftReset: CLKCBB ERR OUTRANGE\n");

    restore_settings(copy);
    for (uint32_t t0 = 0; t0 < kT0Count; ++t0) restore_channel(copy, t0);

    const bool runs_acr = copy.freq_source_type[copy.packet_t0] == kSourceAcr;
    g_stState.ulAcrEnable = runs_acr ? 1 : 0;
    if (runs_acr && copy.rough_freq_failure[copy.packet_t0] == 0) resume_acr_as_locked();
    return kOk;
}

}  // namespace bsp::clk
