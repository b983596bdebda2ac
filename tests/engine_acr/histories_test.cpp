/*
 * Checks the delay histories kept for the four selection methods, and the delayed line that feeds
 * the PLL. `window` keeps the order the steps rely on: estimates from the old rows first, then the
 * refresh that takes in the new delay, then the delayed line. Direction, method and compensation
 * changes all work through `shift`, which is subtracted from stored delays. Only direction 1 is
 * exercised.
 */
#include "tests/engine_acr/acr_test.hpp"

namespace {

/// Direction 1 just after an acquisition on steady delays: 10, 20, 30 and 40 ns above the delay rule.
class AcrHistories : public AcrTest {
protected:
    AcrHistories()
    {
        g_stData.slDelayRule[1] = 1000;
        std::ranges::fill(selections,
                          CLKCBB_PKT_SELECT_RESULT_STRUCT_S{{0, 1010}, {0, 1020}, {0, 1030}, {0, 1040}});
        // Makes the first window fill the histories with ten entries per method. The PLL gets no
        // valid input from it, and normal tracking starts afterwards.
        acr.ulAcquireEndFlag[1] = 1;
        EXPECT_EQ(window(20), kInvalid);
        enter_normal_tracking();
    }

    /// One window in which method 1, the one in use, gives `delay`. Returns the PLL's input.
    int32_t window(int32_t delay)
    {
        acr.ulDelayRuleShiftFlag[1] = 0;
        selections[0].slMin30s[1] = delay == kInvalid ? 0 : 1000 + delay;
        EXPECT_EQ(CLK_FUNC_GetPDVJitterValue(selections, rows, 10, 1, valid, averaged, jitters, means), 0U);
        // Marks the delay as an outlier before the refresh, which is the step that removes it.
        if (delay == kInvalid) rows[1][0] = kInvalid;
        EXPECT_EQ(refresh(), 0U);
        int32_t input = 0;
        EXPECT_EQ(CLK_FUNC_PostponeArryUpdate(lines, rows, newest, &input, shift, 10, 1), 0U);
        return input;
    }

    uint32_t refresh()
    {
        return CLK_FUNC_RefreshArryForJitter(rows, valid, averaged, 10, 1, newest, jitters, &shift);
    }

    CLKCBB_PKT_SELECT_RESULT_STRUCT_S selections[10]{};
    int32_t rows[4][181]{};
    int32_t lines[4][60]{};
    uint32_t valid[4]{};
    uint32_t averaged[4]{};
    uint32_t jitters[4]{};
    int32_t means[4]{};
    int32_t newest[4]{};
    int32_t shift = 0;
};

TEST_F(AcrHistories, EstimatesCoverThePastWindowsAndThePllGetsEachDelayTenWindowsLate)
{
    EXPECT_EQ(window(130), 20);
    // The 130 just entered is not in the estimates yet; they describe the windows before it.
    EXPECT_THAT(means, ElementsAre(10, 20, 30, 40));
    EXPECT_EQ(acr.ulJitterValue[1], 0U);
    window(20);
    // (130 + 10 x 20) / 11 = 30.
    EXPECT_EQ(means[1], 30);
    EXPECT_EQ(acr.ulJitterValue[1], 33U);  // the root of (100 x 100 + 10 x 10 x 10) / 10
    for (int i = 0; i < 8; ++i) EXPECT_EQ(window(20), 20);
    // The 130 arrives ten windows after it was entered.
    EXPECT_EQ(window(20), 130);

    for (int i = 0; i < 60; ++i) window(20);
    // Two separate limits: 31 values are used for the jitter and 60 for the mean.
    EXPECT_THAT(valid, Each(31U));
    EXPECT_THAT(averaged, Each(60U));
}

TEST_F(AcrHistories, OutlierLeavesTheHistoryAndKeepsItsMarkThroughAShift)
{
    window(kInvalid);
    // Method 1 does not grow, and its newest entry is again the last good delay.
    EXPECT_THAT(valid, ElementsAre(11, 10, 11, 11));
    EXPECT_EQ(rows[1][0], 20);
    acr.ulDirChangeFlag[1] = 1;
    for (int i = 0; i < 9; ++i) window(20);
    // The mark comes out of the delayed line unchanged. Had the shift been subtracted from it too,
    // the PLL would take it for a real delay.
    EXPECT_EQ(window(20), kInvalid);
}

TEST_F(AcrHistories, DirectionChangeCentresEverythingAndRestartsThePll)
{
    acr.ulDirChangeFlag[1] = 1;
    g_stData.slDelayJitterOld[1] = 99;
    EXPECT_EQ(window(130), -10);
    // The shift is the mean including the new delay, (130 + 10 x 20) / 11 = 30, so the old 20
    // reaches the PLL as -10.
    EXPECT_EQ(shift, 30);
    EXPECT_THAT(newest, ElementsAre(-20, 100, 0, 10));
    EXPECT_EQ(rows[1][10], -10);
    EXPECT_EQ(g_stData.slDelayJitterOld[1], 0);
    EXPECT_EQ(acr.ulDirChangeFlag[1], 0U);
}

TEST_F(AcrHistories, MethodChangeLeavesThePllInputWhereItWas)
{
    g_stData.ulSelMethodNew[1] = 0;
    acr.ulSelectMethodChangeFlag[1] = 1;
    EXPECT_EQ(window(20), 20);
    // Method 0 lies at 10 and method 1 at 20. Subtracting -10 lifts the new method to the old
    // level, so the PLL sees no jump.
    EXPECT_EQ(shift, -10);
}

TEST_F(AcrHistories, CompensationFirstSettlesOnAMethodThenShiftsByHalfItsMean)
{
    acr.ulCompAcquireFlag[1] = 1;
    std::ranges::fill(rows[1], -5);
    const auto compensate = [&](std::array<uint32_t, 4> pdv, int windows) {
        for (int i = 0; i < windows; ++i) CLK_FUNC_CompAcquire(rows, newest, pdv.data(), 1, &shift);
    };
    // Ten windows with method 2 below method 1 select method 2. The 10 of method 3 does not win.
    compensate({50, 41, 40, 10}, 10);
    EXPECT_EQ(g_stData.ulSelMethodNew[1], 2U);
    EXPECT_EQ(acr.ulSelectMethodChangeFlag[1], 1U);
    // On a tie method 1 is used. Nine windows are one short of settling.
    compensate({50, 40, 40, 10}, 9);
    // Windows with an invalid newest delay do not count towards the ten, so five of them leave the
    // shift at 0.
    newest[1] = -kInvalid;
    compensate({50, 40, 40, 10}, 5);
    EXPECT_EQ(shift, 0);
    newest[1] = 0;
    compensate({50, 40, 40, 10}, 1);
    // Half of the mean -5 is -2.5, rounded down to -3.
    EXPECT_EQ(shift, -3);
    EXPECT_EQ(acr.ulCompAcquireFlag[1], 0U);
    EXPECT_EQ(acr.ulDelayRuleShiftFlag[1], 1U);
}

TEST_F(AcrHistories, EmptyHistoriesAndOversizedAcquisitionsFail)
{
    // An empty row has no mean to centre on, so the refresh fails and passes the code on.
    valid[2] = 0;
    acr.ulDirChangeFlag[1] = 1;
    EXPECT_EQ(refresh(), 1U);
    EXPECT_THAT(console(),
                EndsWith("CLK FUNC RefreshArryForJitter: CLK FUNC S32ArryMinusOneValue return is 1\n"));
    // 61 windows exceed the 60 columns of the delayed line, so both steps refuse them.
    EXPECT_EQ(CLK_FUNC_GetPDVJitterValue(selections, rows, 61, 1, valid, averaged, jitters, means), 1U);
    EXPECT_EQ(CLK_FUNC_PostponeArryUpdate(lines, rows, newest, &shift, 0, 61, 1), 1U);
}

}  // namespace
