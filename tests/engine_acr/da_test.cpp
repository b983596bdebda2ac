/*
 * Checks how the PLL results of the two directions become one DA, and when a result is refused.
 * `convert` plays one 30 second window and carries `da` on to the next, so outcomes add up until a
 * change or a refusal puts the DA back to the holdover value. Later tests drive the jump detector,
 * its suppression and the check for stalled stamps. The detector keeps a history, which has to be
 * filled before it judges.
 */
#include "tests/engine_acr/acr_test.hpp"

namespace {

constexpr int32_t kKeep = 1'353'000;

class AcrDa : public AcrTest {
protected:
    AcrDa()
    {
        enter_normal_tracking();
        g_stSecondInfoToDsp.slToDspKeepDA[0] = kKeep;
    }

    /// One window. Returns the DA less the holdover DA.
    int32_t convert(Two steers, std::array<int32_t, 2> results = {}, Two bandwidth_changed = {})
    {
        set(acr.ulDirChangeFlag, {});
        set(acr.ulBWChangeFlag, {});
        // Detections are timed by this counter, so it has to move on with the windows.
        g_ulTk3904SecCnt += 30;
        EXPECT_EQ(CLK_FUNC_PllAdjustResToDA(acr.ulACRMode, steers.data(), bandwidth_changed.data(),
                                            results.data(), &da),
                  0U);
        // Results are consumed by the conversion; one left behind would be applied twice.
        EXPECT_THAT(results, Each(0));
        return da - kKeep;
    }

    void fill_detector()
    {
        // Ten windows without deviation fill the detector's history, leaving its smallest
        // threshold in force.
        for (int i = 0; i < 10; ++i) convert({1, 1});
    }

    // Direction 0 counts negatively and two directions share the work, so (rise + rise) / 2 moves
    // the DA by `rise`.
    int32_t ask_for(int32_t rise) { return convert({1, 1}, {-rise, rise}); }

    int32_t da = kKeep;
};

TEST_F(AcrDa, BothDirectionsShareTheCorrectionAndCarryTheOddStep)
{
    // (2 - 7) / 2 is -2 with -1 carried. The carry waits through the zeros, then -1 - 1 gives
    // another -1, and 3 / 2 gives +1.
    EXPECT_EQ(convert({1, 1}, {7, 2}), -2);
    EXPECT_EQ(convert({1, 1}, {0, 0}), -2);
    EXPECT_EQ(convert({1, 1}, {0, -1}), -3);
    EXPECT_EQ(convert({1, 1}, {-3, 0}), -2);
    EXPECT_EQ(acr.ulDaNoKeepFlag[0], 0U);
}

TEST_F(AcrDa, EveryChangeOfDirectionsOrBandwidthRestartsFromTheHoldoverDa)
{
    const struct {
        Two steers, bandwidth_changed;
        int32_t da;
        // The flags expected for each direction after the window: a new centre for the delays, and
        // a restart of the PLL.
        Two rebase, restart_pll;
    } windows[] = {
        {{1, 0}, {}, 0, {1, 1}, {0, 0}},     {{1, 0}, {}, -10, {0, 0}, {0, 0}},
        {{0, 1}, {}, 0, {0, 1}, {1, 0}},     {{0, 1}, {}, 20, {0, 0}, {0, 0}},
        {{0, 1}, {1, 0}, 0, {0, 0}, {1, 1}}, {{0, 0}, {}, 0, {0, 0}, {0, 0}},
        {{1, 0}, {}, 0, {1, 1}, {0, 0}},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(&w - windows);
        // A change drops the results of its own window. In the next one a lone direction counts in
        // full, -10 or +20, not halved.
        EXPECT_EQ(convert(w.steers, {10, 20}, w.bandwidth_changed), w.da);
        EXPECT_EQ(acr.ulDaNoKeepFlag[0], w.da == 0 ? 1U : 0U);
        EXPECT_THAT(acr.ulDirChangeFlag, ElementsAreArray(w.rebase));
        EXPECT_THAT(acr.ulBWChangeFlag, ElementsAreArray(w.restart_pll));
    }
}

TEST_F(AcrDa, AcquisitionBeforeFastFllHoldsTheRecentMeanAndSteeringStartsFromIt)
{
    // Takes back the normal tracking set by the constructor, since the held mean applies while
    // acquiring.
    CLK_FUNC_InitAcrParaByAlgType(1);
    g_stState.slKeepDataMeanHalfNew[0] = kKeep + 500;
    EXPECT_EQ(convert({0, 0}, {10, 10}), 500);
    set(acr.ulACRMode, {kFastFll, kFastFll});
    // Steering goes on from the held value, 500 - 10, instead of returning to the holdover DA.
    EXPECT_EQ(convert({1, 0}, {10, 10}), 490);
}

TEST_F(AcrDa, OneShotTakesTheQuieterPendingDirection)
{
    const struct {
        Two pending, jitters;
        int32_t da;
    } cases[] = {
        {{1, 1}, {30, 30}, -100}, {{1, 1}, {30, 29}, 7}, {{1, 0}, {30, 29}, -100}, {{0, 1}, {1, 29}, 7}};
    for (const auto &c : cases) {
        da = kKeep;
        set(acr.ulFastFLLAjustFlag, c.pending);
        set(acr.ulJitterValue, c.jitters);
        EXPECT_EQ(convert({0, 0}, {100, 7}), c.da);
        // The one-shot DA also enters the holdover history at once, without waiting for a 30
        // second mean.
        EXPECT_EQ(g_stData.slKeepData[0][0], da);
        EXPECT_THAT(acr.ulFastFLLAjustFlag, Each(0U));
    }
    EXPECT_THAT(acr.ulFastFllTime, Each(4U));
    EXPECT_EQ(g_stState.ulKeepDataCount[0], 4U);
}

TEST_F(AcrDa, JumpsBeyondTheThresholdAreRefusedAndThreeStartAnAcquisition)
{
    fill_detector();
    // Direction 1 is still in fast FLL, so the third refusal sends direction 0 alone back to
    // acquisition; direction 1 gets the restart flag each time.
    acr.ulACRMode[1] = kFastFll;
    for (const uint32_t acquire : {0U, 0U, 1U}) {
        EXPECT_EQ(ask_for(676), 0);
        EXPECT_THAT(acr.ulDelayRuleStepFlag, ElementsAre(acquire, 0));
        EXPECT_THAT(acr.ulBWChangeFlag, ElementsAre(!acquire, 1));
    }
    // A deviation of exactly 675 passes, in either sign; 676 does not.
    EXPECT_EQ(ask_for(-675), -675);
}

TEST_F(AcrDa, ThresholdGrowsWithTheSpreadOfTheAccumulatedDeviation)
{
    // Ten deviations of 100 accumulate to 100 .. 1000: mean 550, four standard deviations 1211.
    uint32_t allowed = 9;
    uint32_t exception = 0;
    for (int i = 0; i < 10; ++i) CLK_FUNC_DADetect(kKeep + 100, 0, &allowed, &exception);
    // The verdict is left unwritten while the history fills.
    EXPECT_EQ(allowed, 9U);
    // The limit is 550 + 1211 = 1761. 1000 + 762 exceeds it and is not added to the sum, so 1000 +
    // 761 then just fits.
    CLK_FUNC_DADetect(kKeep + 762, 0, &allowed, &exception);
    EXPECT_EQ(allowed, 0U);
    CLK_FUNC_DADetect(kKeep + 761, 0, &allowed, &exception);
    EXPECT_EQ(allowed, 1U);
}

TEST_F(AcrDa, DetectorWorksWithWindowsAboveThirtySeconds)
{
    CLKCBB_PKTSELECT_LEN = 60;
    fill_detector();
    // The threshold shrinks as the window grows: 675 x 30 / 60 = 337.
    EXPECT_EQ(ask_for(338), 0);
    EXPECT_THAT(acr.ulDelayRuleStepFlag, Each(0U));
    EXPECT_EQ(ask_for(337), 337);
}

TEST_F(AcrDa, JumpsPassUnderAPeriodicDisturbanceAndAfterRepeatedRefusals)
{
    fill_detector();
    acr.ulPeriodicFlag = 1;
    EXPECT_EQ(ask_for(5000), 5000);
    acr.ulPeriodicFlag = 0;
    // Each refusal returns to the holdover DA, so the same rise is asked for anew. The sixth
    // request passes, which keeps a lasting shift from being refused for ever.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ask_for(5000), 0);
    EXPECT_EQ(ask_for(5000), 5000);
}

TEST_F(AcrDa, SuppressionNeedsThreeCloseDetectionsAndLastsTwoHours)
{
    uint32_t suppressed = 0;
    // The first two are forgotten at 3601 s; those at 5000 s and 6801 s come too late to count.
    const Two time_and_operation[] = {{900, 1},  {1800, 1}, {3601, 0}, {5000, 1},
                                      {5900, 1}, {6801, 1}, {6900, 1}};
    for (const auto &[time, operation] : time_and_operation) {
        g_ulTk3904SecCnt = time;
        CLK_FUNC_DADetectSuppress(operation, &suppressed);
        EXPECT_EQ(suppressed, 0U) << time;
    }
    // The third that counts, which starts the suppression.
    CLK_FUNC_DADetectSuppress(1, &suppressed);
    int windows = 0;
    // The clock stands still here, so the duration is counted in calls: 240 windows of 30 s are
    // 7200 s. The bound of 1000 ends the loop if suppression never does.
    for (; suppressed == 1 && windows < 1000; ++windows) CLK_FUNC_DADetectSuppress(0, &suppressed);
    EXPECT_EQ(windows, 240);
}

TEST_F(AcrDa, StalledStampsOfADirectionInUseRestartTheWindow)
{
    const struct {
        uint32_t operation_mode, direction, t2_seconds, t3_seconds, window_time;
    } cases[] = {{1, 0, 15, 0, 0}, {1, 0, 14, 99, 7}, {1, 1, 99, 14, 7}, {1, 1, 0, 15, 0},
                 {1, 2, 0, 15, 0}, {1, 2, 15, 0, 0},  {0, 1, 0, 99, 7}};
    for (const auto &c : cases) {
        g_stState.ulAcrOperationMode = c.operation_mode;
        g_stState.ulAcrSpecifyDirection = c.direction;
        g_DFxStateOld.ulT2NoChgCnt = c.t2_seconds;
        g_DFxStateOld.ulT3NoChgCnt = c.t3_seconds;
        acr.ulPktSelectTime = 7;
        CLK_FUNC_JudgeTSNoChg();
        EXPECT_EQ(acr.ulPktSelectTime, c.window_time) << "case " << &c - cases;
    }
}

}  // namespace
