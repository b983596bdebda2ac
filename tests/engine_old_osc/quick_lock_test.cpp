/*
 * Tests the quick lock, which measures the frequency offset over 20 groups of 15 seconds and
 * corrects the DA by 135 steps per ppb, and the watch kept on the offset and the lock afterwards.
 * Some tests run whole seconds through CLK_FUNC_OldOscAcrPll with feed(); others set the shared
 * osc and stamps state and call a single stage.
 */
#include "tests/engine_old_osc/old_osc_test.hpp"

namespace {

class QuickLock : public OldOscTest {
protected:
    /// The DA's change after one measurement at +200 ppb in which one group lacks stamps.
    int32_t correction_with_gap(uint32_t group, bool in_p, bool in_n)
    {
        da = kStartDa;
        osc.QuickLockStartFlag = 1;
        for (uint32_t i = 0; i < 20; ++i) {
            // The counter stays at 1 for the whole group, so that group has no valid second in the
            // direction.
            stamps.ulT1NoChgCnt = i == group && in_p;
            stamps.ulT3NoChgCnt = i == group && in_n;
            feed(15, 200);
        }
        return da - kStartDa;
    }

    static void watch(std::initializer_list<int32_t> offsets_ppb)
    {
        for (const int32_t ppb : offsets_ppb) EXPECT_EQ(CLK_FUNC_OldOscFFOResOperate(2 * ppb, 1), 0U);
    }
};

TEST_F(QuickLock, WaitsThenCorrectsTwiceAndStartsTracking)
{
    // Five ignored seconds and a measurement of 300 put the first correction at second 305, one
    // after this feed.
    osc.IgnoreFlag = 5;
    locked = g_stState.ulKeepDataCount[0] = 1;
    feed(304, 200);
    EXPECT_EQ(da, kStartDa);
    EXPECT_EQ(locked, 0U);
    EXPECT_EQ(g_stState.ulKeepDataCount[0], 0U);

    feed(1, 200);
    EXPECT_EQ(da, kStartDa - 200 * kDaPerPpb);
    EXPECT_THAT(osc.QuickLockPhaseD, ElementsAre(150 * 1330, -150 * 1330));
    EXPECT_EQ(osc.QuickLockEndFlag, 0U);

    // The second measurement sees -20 ppb and gives 20 * 135 steps back, which leaves 180 * 135
    // below the start. Only now does tracking begin and the lock count as gained.
    feed(300, -20);
    EXPECT_EQ(da, kStartDa - 180 * kDaPerPpb);
    EXPECT_EQ(osc.QuickLockEndFlag, 1U);
    EXPECT_EQ(locked, 1U);
}

TEST_F(QuickLock, NeverDrivesTheDaBelowZero)
{
    // 8000 ppb would take off 8000 * 135 = 1,080,000 steps, more than the 1,000,000 the DA starts
    // with.
    CLK_FUNC_OldOscFFOResOperate(8000, 0);
    EXPECT_EQ(da, 0);
}

TEST_F(QuickLock, MirrorsADirectionWithAnEmptyGroupAndDropsTheMeasurementWithoutAny)
{
    for (const uint32_t group : {0, 7, 19}) {
        SCOPED_TRACE(group);
        EXPECT_EQ(correction_with_gap(group, true, false), -200 * kDaPerPpb);
        EXPECT_EQ(correction_with_gap(group, false, true), -200 * kDaPerPpb);
        EXPECT_EQ(correction_with_gap(group, true, true), 0);
        EXPECT_EQ(osc.QuickLockL3Cnt, 0U);
    }
    // In this mode N cannot stand in for P, so a gap in P alone already costs the measurement.
    g_stState.ulAcrOperationMode = 0;
    EXPECT_EQ(correction_with_gap(7, true, false), 0) << "direction N is not to be used";
}

TEST_F(QuickLock, WeightsEachDirectionByTheOthersPdv)
{
    for (int32_t group = 0; group < 20; ++group) {
        osc.FFO_Group[0][group] = 75 * group;   // 100 ppb
        osc.FFO_Group[1][group] = -15 * group;  // 20 ppb
    }
    const auto offset = [] {
        int32_t ppb = 0;
        EXPECT_EQ(CLK_FUNC_OldOscFFOCalc(&ppb), 0U);
        return ppb;
    };
    EXPECT_EQ(offset(), 60);
    // With ratios 19 and 1, P weighs 1/20 and N 19/20: 100 / 20 + 20 * 19 / 20 = 24. At 200
    // seconds without a new stamp N drops out and P's 100 remains.
    osc.AqRatio[0] = 19;
    stamps.ulT4NoChgCnt = 199;
    EXPECT_EQ(offset(), 24);
    stamps.ulT4NoChgCnt = 200;
    EXPECT_EQ(offset(), 100);
}

TEST_F(QuickLock, ReturnsAfterThreeTrackingOffsetsOnOneSide)
{
    skip_quick_lock();
    // 15 ppb does not count and -16 changes sides, so both break the run; 16 and 20 then make two
    // in a row, and the 45 that follows is the third.
    watch({16, 15, 16, -16, 16, 20});
    EXPECT_EQ(osc.isFreqOffsetFlag, 0U);
    watch({45});
    EXPECT_EQ(osc.DFXFreqACRLockOffset, 7) << "45 ppb stays out of the mean of -16, 16 and 20";

    feed(1);
    EXPECT_THAT(osc.ACR_state, Each(ACR_STATE_QUICK_LOCK));
    EXPECT_EQ(osc.IgnoreFlag, 4U);
    EXPECT_EQ(g_stState.ulACRNormalToFastCnt, 1U);
    EXPECT_EQ(g_stState.ulAcrIntoFastFllReason, 1U);
}

TEST_F(QuickLock, JudgesTheLockByThreeOffsetsAndTheSteeringDirectionsStamps)
{
    const auto verdict = [&] { return CLK_FUNC_OldOscLock(), locked; };
    locked = 1;
    watch({-16, -16});
    EXPECT_EQ(verdict(), 1U);
    watch({-16});
    EXPECT_EQ(verdict(), 0U);
    // The last three offsets are now -16, -16 and -13, whose mean is back at -15.
    watch({-13});
    EXPECT_EQ(verdict(), 1U);

    stamps.ulT2NoChgCnt = 300;
    EXPECT_EQ(verdict(), 0U);
    // Under method 2 the lock looks at T3 instead of T2, so T2's count of 300 no longer matters.
    osc.AcrRuntimeMethod = 2;
    stamps.ulT3NoChgCnt = 299;
    EXPECT_EQ(verdict(), 1U);
    stamps.ulT3NoChgCnt = 300;
    EXPECT_EQ(verdict(), 0U);
}

TEST_F(QuickLock, HoldsTheDaBackAfterARestartAndWhileSyncIsBad)
{
    const auto next_da = [&] { return CLK_FUNC_OldOscLock(), da; };
    osc.PhaseD1588 = 7;
    osc.g_ucFlagMsfirst = osc.IgnoreFlag = g_DFxInfo.ulDFxSynBadFlag[0] = 1;
    EXPECT_EQ(next_da(), kStartDa);
    EXPECT_EQ(next_da(), kHoldoverDa);
    EXPECT_EQ(next_da(), kHoldoverDa);
    g_DFxInfo.ulDFxSynBadFlag[0] = 2;
    EXPECT_EQ(next_da(), kHoldoverDa + 7);
}

TEST_F(QuickLock, ReportsFailuresLevelByLevel)
{
    CLK_DEBUG_PrintSwitch(2);
    EXPECT_EQ(CLK_FUNC_OldOscQuickLock(2), 1U);
    EXPECT_EQ(CLK_FUNC_OldOscFFOCalc(nullptr), 1U);
    EXPECT_EQ(console(),
              "CLK FUNC OldOscQuickLock: CLKCBB ERR PARA\nCLK FUNC OldOscFFOCalc: CLKCBB ERR PARA\n");

    // Stops one second before the measurement ends, so that the direct call below completes it.
    // With both ratios at 0 the weights have no sum to divide by.
    feed(299);
    osc.AqRatio[0] = osc.AqRatio[1] = 0;
    EXPECT_EQ(CLK_FUNC_OldOscAcrPll(), 2U);
    EXPECT_EQ(console(),
              "CLK FUNC OldOscFFOCalc: CLKCBB ERR FUNEXE\n"
              "CLK FUNC OldOscQuickLock: CLK FUNC OldOscFFOCalc return is 2\n"
              "CLK FUNC OldOscAcrPll: CLK FUNC OldOscQuickLock return is 2\n");
}

}  // namespace
