/*
 * Checks the sync-bad flags and the running statistics of a snapshot. Tests write frequency
 * differences, DA values or delay extremes into the DSP report and let diagnose() evaluate them
 * second by second. Flags need several bad or good seconds in a row, and extremes and events are
 * remembered between snapshots, so the number of calls is part of each expectation.
 */
#include "tests/engine_diagnostics/diagnostics_test.hpp"

namespace {

using SyncBad = DiagnosticsTest;
using Statistics = DiagnosticsTest;

TEST_F(SyncBad, NeedsThreeSecondsInARowEitherWay)
{
    std::vector<uint32_t> flags;
    // A difference is bad beyond 9200 in either direction. The third value, 9200, breaks the first
    // run; -9201, 9201, 9201 then raise the flag. The later 9201 interrupts the recovery, and
    // kHidden counts as good, so kHidden, -9200, 0 clear it.
    for (const int32_t difference : {9201, 9201, 9200, -9201, 9201, 9201, 0, 0, 9201, kHidden, -9200, 0}) {
        report.slFromDspFreqDiff[1] = difference;
        diagnose();
        flags.push_back(snapshot.ulDFxSynBadFlag[1]);
    }
    EXPECT_THAT(flags, ElementsAre(0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0));
}

TEST_F(SyncBad, FlagsADaNearEitherEndOfItsRange)
{
    CLKCBB_DASYSTEMPLL[0] = 1353245;
    for (const uint32_t source : {k1588, kAcr}) {
        state.ulFreqSourceType[0] = source;
        // For an ACR source the DA sent to the DSP is judged, for 1588 the one the DSP reports.
        int32_t &judged = source == kAcr ? g_stSecondInfoToDsp.slToDspDA : report.slFromDspDA[0];
        // The limits lie evenly around 1353245: a distance of 1244986 passes and 1244987 is
        // flagged, both below and above.
        for (const auto &[da, flag] :
             {std::pair{108258, 2U}, {108259, 0}, {2598232, 2}, {2598231, 0}, {-1, 2}}) {
            judged = da;
            diagnose(3);
            EXPECT_EQ(snapshot.ulDFxSynBadFlag[0], flag) << da;
        }
    }
    // Holdover clears the flag in one snapshot, though the last DA of -1 was bad.
    state.ulPllWorkMode[0] = kHold;
    diagnose();
    EXPECT_EQ(snapshot.ulDFxSynBadFlag[0], 0U);
}

TEST_F(SyncBad, EscalatesAfterThirtySeconds)
{
    state.ulRudeSynBadFlag[2] = state.ulLockSuccess[2] = 1;
    for (int second = 0; second < 29; ++second) CLK_DFx_SyncbadFlagProc();
    // The 30th call in a row drops the lock and sets code 3; 29 leave it alone.
    EXPECT_EQ(state.ulLockSuccess[2], 1U);
    CLK_DFx_SyncbadFlagProc();
    EXPECT_EQ(state.ulLockSuccess[2], 0U);
    EXPECT_THAT(state.ulRudeFreqFailFlag, ElementsAre(0, 0, 3));
}

TEST_F(Statistics, SendsDaStepsToTheDarkLog)
{
    std::string logged;
    // A lambda without captures converts to a plain function pointer, so the string travels
    // through the table's context pointer.
    const CLK_DFX_DRV_FUNC_S table{[](char *text, void *log) { *static_cast<std::string *>(log) += text; },
                                   nullptr, &logged};
    CLK_AUX_InstallDfxDrvFunc(&table);
    report.slFromDspDAStep[1] = -30000;
    report.ulFromDspDAStepCnt[1] = 2;
    diagnose();
    EXPECT_EQ(logged,
              "T0 Index is 1, Biggest DA change is -30000,Bigger than 200ppb CNT is 2,LockSuccFlag is 0 \n");
}

TEST_F(Statistics, KeepsDelayExtremesForAnHour)
{
    state.ulFreqSourceType[0] = k1588;
    // Values are divided by 620 and truncated: 6200 gives 10, and -1859 gives -2, not -3.
    report.slMaxDelayDiff = 6200;
    report.slMinDelayDiff = -1859;
    diagnose();
    report.slMaxDelayDiff = report.slMinDelayDiff = 620;
    // With the snapshot above this makes 3600. The next one starts a new period, in which both
    // extremes are 620 / 620 = 1.
    diagnose(3599);
    EXPECT_EQ(snapshot.stDFxClockStat.slDFxMaxPD1588, 10);
    EXPECT_EQ(snapshot.stDFxClockStat.slDFxMinPD1588, -2);
    diagnose();
    EXPECT_EQ(snapshot.stDFxClockStat.slDFxMaxPD1588, 1);
    EXPECT_EQ(snapshot.stDFxClockStat.slDFxMinPD1588, 1);
}

TEST_F(Statistics, ReportsAnAcrEventOnceAndCountsByAlgorithm)
{
    state.ulFreqSourceType[0] = kAcr;
    g_st3eAcrState.ulAcquiringCnt[0] = 0;
    g_st3eAcrState.ulAcquiringCnt[1] = 4;
    // Differs from the 4 above to show which counter is read: algorithm 0 takes this one.
    g_stOldOsc.StudyCnt[1] = 9;
    CLK_DEBUG_PrintSwitch(256);
    diagnose(2);
    EXPECT_EQ(console(), "CLKCBB: ACR into Acquiring\xA3\xACthe Count is 4, the direction is 1.\r\n");
    EXPECT_EQ(snapshot.stDFxClockStat.ulAcquiringCntNeg, 4U);
    state.ulAcrAlgorithm = 0;
    diagnose();
    EXPECT_EQ(snapshot.stDFxClockStat.ulAcquiringCntNeg, 9U);
}

}  // namespace
