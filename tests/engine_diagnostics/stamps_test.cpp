/*
 * Checks how stamps that stop changing raise alarms, and when such alarms are held back. The
 * frozen array chooses which of T1 to T4 stand still while diagnose() advances the others. Counts
 * of changed and unchanged seconds live in g_DFxStateOld and carry over between snapshots, so the
 * results depend on the order of the steps. The last test covers the two small counting helpers on
 * their own.
 */
#include "tests/engine_diagnostics/diagnostics_test.hpp"

namespace {

class Stamps : public DiagnosticsTest {
protected:
    uint32_t &sync_alarm = snapshot.stDFxStampAbn.ulDFxSyncNoChangeFlag;
    uint32_t &delay_alarm = snapshot.stDFxStampAbn.ulDFxDelayNoChangeFlag;
};

TEST_F(Stamps, AlarmsNameTheStuckStampsAndFallAtOnce)
{
    frozen = {true, true, true, false};
    diagnose();
    EXPECT_EQ(sync_alarm, 0U);
    diagnose();
    // Sync alarms need two snapshots. Code 4 means that T1 and T2 are both stuck, and 3 that T2
    // alone is.
    EXPECT_EQ(sync_alarm, 4U);
    frozen[0] = false;
    // T3 has now stood still for 1 + 1 + 13 = 15 snapshots. The delay alarm comes with the 16th.
    diagnose(13);
    EXPECT_THAT(snapshot.stDFxStampAbn, FieldsAre(3, 0));
    diagnose();
    EXPECT_THAT(snapshot.stDFxStampAbn, FieldsAre(3, 2));

    diagnose(400);
    // T1 has moved in more than 400 snapshots, but the count stops at 301. The standstill logged
    // below likewise stops at 250.
    EXPECT_EQ(g_DFxStateOld.ulT1ChgCnt, 301U);
    EXPECT_EQ(snapshot.stDFxLog.ulLogInfo[19], 301U);
    frozen = {};
    diagnose();
    EXPECT_THAT(snapshot.stDFxStampAbn, FieldsAre(0, 0));
    EXPECT_EQ(snapshot.stDFxLog.ulLogInfo[11], 250U) << "the standstill that just ended is logged once more";
    diagnose();
    EXPECT_EQ(snapshot.stDFxLog.ulLogInfo[11], 0U);
}

TEST_F(Stamps, PeerDelayIsStuckOnlyWithoutNanoseconds)
{
    state.ulDelayMode = 1;
    frozen = {false, false, true, true};
    diagnose(16);
    EXPECT_EQ(delay_alarm, 4U);
    // The seconds of T3 stay frozen; nanoseconds other than zero are enough to clear the alarm.
    report.ulFromDspT3Nan = 5;
    diagnose(20);
    EXPECT_EQ(delay_alarm, 0U);
}

TEST_F(Stamps, StandstillSurvivesARestartButNotAnotherPtpSource)
{
    g_DFxStateOld.ulT1NoChgCnt = 20;
    state.ulSoftResetFlag = 1;
    diagnose();
    // The restart carries the preset 20 on to 21 and uses up the reset flag.
    EXPECT_EQ(g_DFxStateOld.ulT1NoChgCnt, 21U);
    EXPECT_EQ(g_DFxStateOld.ulT2NoChgCnt, 0U);
    EXPECT_EQ(state.ulSoftResetFlag, 0U);

    frozen[0] = true;
    state.ulPTPSourceType = 1;
    diagnose();
    // T1 is frozen here, yet a new PTP source starts its count from zero.
    EXPECT_EQ(g_DFxStateOld.ulT1NoChgCnt, 0U);
}

TEST_F(Stamps, OnlyStampsInUseAreJudged)
{
    const struct {
        uint32_t source, time_enable, time_source, ne_mode, operation_mode, direction, inhibit;
    } cases[] = {
        {kPhysical, 1, 1, 1, 1, 2, 0}, {kPhysical, 0, 0, 1, 1, 2, 1}, {kPhysical, 1, 2, 1, 1, 2, 1},
        {k1588, 1, 0, 3, 1, 2, 1},     {k1588, 1, 0, 4, 1, 2, 2},     {k1588, 0, 0, 1, 1, 2, 2},
        {kAcr, 0, 0, 1, 0, 1, 2},      {kAcr, 0, 0, 1, 1, 0, 2},      {kAcr, 1, 5, 1, 1, 1, 3},
        {kAcr, 0, 0, 1, 1, 2, 0},      {kAcr, 1, 0, 1, 1, 1, 0},
    };
    for (const auto &c : cases) {
        state.ulFreqSourceType[0] = c.source;
        state.ulTimeEnable = c.time_enable;
        state.ulTimeSourceType = c.time_source;
        state.ulWorkMode1588 = c.ne_mode;
        state.ulAcrOperationMode = c.operation_mode;
        state.ulAcrSpecifyDirection = c.direction;
        EXPECT_EQ(CLK_DFx_GetStampAlmInhibit(), c.inhibit) << "case " << &c - cases;
    }
    CLK_DFX_STAMP_ABN_S alarms{9, 9};
    // An inhibit code of 4 lies beyond the 0 to 3 seen above; it is refused and the alarms stay
    // untouched.
    EXPECT_EQ(CLK_DFx_GetStampAbn(4, &alarms), 7U);
    EXPECT_THAT(alarms, FieldsAre(9, 9));
}

TEST_F(Stamps, AnAcrOnBothDirectionsFailsOnlyWhileBothAreFrozen)
{
    state.ulFreqSourceType[0] = kAcr;
    state.ulLockSuccess[0] = 1;
    g_st3eAcrState.ulACRMode[0] = 3;
    frozen[0] = true;
    diagnose(100);
    frozen[3] = true;
    // T1 has been frozen for 399 snapshots by now, but the time counts from when T4 froze too.
    diagnose(299);
    EXPECT_EQ(state.ulRudeFreqFailFlag[0], 0U);
    // If the failure begins with the 300th common snapshot, the 303rd is its fourth, when the code
    // is published.
    diagnose(4);
    EXPECT_EQ(snapshot.ulDFxFreqLockFlag[0], 6U);
    EXPECT_EQ(state.ulLockSuccess[0], 0U);

    frozen[3] = false;
    // One moving direction restores the lock at once, without a new confirmation time.
    diagnose();
    EXPECT_EQ(state.ulRudeFreqFailFlag[0], 0U);
    EXPECT_EQ(state.ulLockSuccess[0], 1U);
}

TEST_F(Stamps, CountersReportAtTheirCount)
{
    uint32_t filter = 0, circle = 0;
    std::vector<uint32_t> confirmed(5), wrapped;
    // Both counters live outside the loop. The filter holds its flag once it reaches 3, while the
    // circle starts over after every 2.
    for (uint32_t &flag : confirmed) {
        CLK_FUNC_FilterTimes(&filter, 3, &flag);
        wrapped.push_back(CLK_FUNC_CircleTimes(&circle, 2));
    }
    EXPECT_THAT(confirmed, ElementsAre(0, 0, 1, 1, 1));
    EXPECT_THAT(wrapped, ElementsAre(0, 1, 0, 1, 0));
    EXPECT_EQ(CLK_FUNC_FilterTimes(&filter, 0, &circle), 2U);
}

}  // namespace
