/*
 * Checks the snapshot as a whole: when alarms may appear, what a failing step does to the caller's
 * record, and how log counters grow and are cleared. The engine keeps its own record, and a
 * successful CLK_AUX_GetDFxInfo() fills the caller's from it. Tests therefore preset counters in
 * g_DFxInfo and read the outcome from snapshot.
 */
#include <span>

#include "tests/engine_diagnostics/diagnostics_test.hpp"

namespace {

using Snapshot = DiagnosticsTest;
using SnapshotAfterStart = StartedEngineTest;

// Runs on the plain started engine, because DiagnosticsTest zeroes the switch windows in its
// constructor and would skip the wait.
TEST_F(SnapshotAfterStart, HoldsAlarmsBackFor300Seconds)
{
    dsp.edit_report = [](sim::Dsp::Report &report) { report.stamps[0] = {}; };
    dsp.alarm_counts[6] = 0xFFFF;
    run_seconds(299);
    EXPECT_EQ(snapshot.stDFxStampAbn.ulDFxSyncNoChangeFlag, 0U);
    run_seconds(1);
    EXPECT_EQ(snapshot.stDFxStampAbn.ulDFxSyncNoChangeFlag, 2U);
    EXPECT_THAT(snapshot.stDFxExTimeAlarm.ulAlarmUbxCrc, ElementsAre(0, 0, 65535, 0));
}

TEST_F(Snapshot, OpensTheSwitchWindowsOncePerChangeOfBoardClass)
{
    CLK_DEBUG_PrintSwitch(256);
    for (const uint32_t board_class : {1U, 0U}) {
        state.ulBoardClass = board_class;
        diagnose(2);
        // Two snapshots print one line, so the change is noticed once. The text is the same for
        // both directions of change.
        EXPECT_EQ(console(), "CLK DFx DataPretreatment : Slave Change TO Master \n");
        EXPECT_THAT(g_DFxStateOld.ulMSSwitchSrcChgCnt, Each(998));
    }
}

TEST_F(Snapshot, AFailingStepLeavesTheCallersRecordAlone)
{
    CLK_DEBUG_PrintSwitch(512);
    state.ulFreqSourceType[1] = 3;
    // A marker value: it must outlive both failing calls, since no partly filled record may reach
    // the caller.
    snapshot.ulDFxTimeLockFlag = 99;
    EXPECT_EQ(CLK_AUX_GetDFxInfo(&snapshot), 7U);
    EXPECT_EQ(CLK_AUX_GetDFxInfo(nullptr), 1U);
    EXPECT_EQ(snapshot.ulDFxTimeLockFlag, 99U);
    EXPECT_EQ(console(),
              "CLK DFx GetClockDraw: CLKCBB ERR PARA\n"
              "CLK AUX GetDFxInfo: CLK DFx GetClockDraw error, the ret value is:7.\n"
              "CLK AUX GetDFxInfo: CLKCBB ERR PARA\n");
}

TEST_F(Snapshot, CountsOffsetsByBandUntilTheHostClearsThem)
{
    const std::span<uint32_t> words = snapshot.stDFxLog.ulLogInfo;
    const auto counters = [&] {
        return std::array{words[7], words[8], words[9], words[10], words[16], words[17]};
    };
    // One short of the ceiling. The offsets 801 and 1000 both fall into this band, yet the counter
    // stops at 65535.
    g_DFxInfo.stDFxLog.ulLogInfo[9] = 65534;
    report.ulOffsetSign_1588 = 1;
    // Words 7 to 10 count 251-500, 501-800, 801-1000 and above 1000. Word 16 counts everything
    // above 31, nine values here, and word 17 counts 6-31. The values sit on the band edges, and 5
    // is counted nowhere.
    for (const int32_t ns : {5, 6, 31, 32, 251, 500, 501, 800, 801, 1000, 1001, 250}) {
        report.ulOffsetNan_1588 = static_cast<uint32_t>(ns);
        diagnose();
        EXPECT_EQ(snapshot.stDFxLog.slLogInfo[5], ns > 250 ? -ns : 0);
    }
    EXPECT_THAT(counters(), ElementsAre(2, 2, 65535, 1, 9, 2));

    report.ulOffsetSec_1588 = 2;
    // Clears words 7 to 10 but not 16 and 17. The 2-second offset is then counted afresh, so word
    // 10 reads 1 and word 16 goes from 9 to 10.
    EXPECT_EQ(CLK_AUX_DFx_ClearDiffOffsetCnt(), 0U);
    diagnose();
    EXPECT_EQ(snapshot.stDFxLog.slLogInfo[5], kHidden);
    EXPECT_THAT(counters(), ElementsAre(0, 0, 0, 1, 10, 2));
    EXPECT_EQ(CLK_AUX_DFx_ClearOffsetAdjustCnt(), 0U);
    diagnose();
    EXPECT_THAT(counters(), ElementsAre(0, 0, 0, 2, 1, 0));
}

TEST_F(Snapshot, ClearsTheFilterCountsOfDirectionPOnly)
{
    std::ranges::fill(g_stOldOsc.ACR_AvailFIRCnt, 3U);
    std::ranges::fill(g_stOldOsc.ACR_AllFIRCnt, 8U);
    EXPECT_EQ(CLK_AUX_DFx_ClearAcrAvailCnt(), 0U);
    EXPECT_THAT(g_stOldOsc.ACR_AvailFIRCnt, ElementsAre(0, 3));
    EXPECT_THAT(g_stOldOsc.ACR_AllFIRCnt, ElementsAre(0, 8));
}

TEST_F(Snapshot, RaisesTheAcrAlarmOnlyFor150BadVerdicts)
{
    for (auto &verdicts : g_strDFxData.ulAcrBigJumpCNY) std::ranges::fill(verdicts, 1U);
    // One good verdict among the 150 of direction P is enough to keep its alarm down.
    g_strDFxData.ulAcrBigJumpCNY[0][149] = 0;
    diagnose();
    EXPECT_EQ(snapshot.ulAcrPerfAlarmNeg, 0U) << "no ACR runs";
    state.ulFreqSourceType[0] = kAcr;
    diagnose();
    EXPECT_EQ(snapshot.ulAcrPerfAlarmPos, 0U);
    EXPECT_EQ(snapshot.ulAcrPerfAlarmNeg, 1U);
}

}  // namespace
