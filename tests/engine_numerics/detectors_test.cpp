/*
 * Checks the three detectors that watch a running direction: a coarse one that replaces outliers,
 * a vote between selection methods, and a fine one for steps of the delay rule. They keep counts
 * and reference delays between calls, so a test is a sequence of windows and not a set of separate
 * inputs. The fixture first seeds a steady delay of 0, and its helpers feed one window per call.
 * Results appear as flags in the shared ACR state, which the tests lower again by hand where
 * needed.
 */
#include <array>

#include "tests/engine_numerics/fixture.hpp"

namespace {

using PerMethod = std::array<uint32_t, 4>;

/// Direction N in normal tracking, with a steady delay of 0 behind it.
class Detectors : public NumericsTest {
protected:
    Detectors()
    {
        acr.ulACRMode[1] = kNormal;
        detect_step(0, 10, 0);
    }

    /// Returns what the coarse detector leaves of a newest delay of method 0.
    int32_t screen(int32_t delay, uint32_t pdv = 20, uint32_t stage = 1)
    {
        // Sets method 0 alone; the other three get a jitter of 0.
        const PerMethod pdvs{pdv};
        const int32_t estimates[4] = {};
        rows[0][0] = delay;
        EXPECT_EQ(CLK_FUNC_PdvJitterGreatDetect(rows, 1, pdvs.data(), estimates, stage), 0U);
        return rows[0][0];
    }

    void compare_methods(int windows, PerMethod pdvs)
    {
        while (windows-- > 0) EXPECT_EQ(CLK_FUNC_SelMethodDetect(10, 1, pdvs.data()), 0U);
    }

    void detect_step(int32_t delay, uint32_t acquire_size = 10, uint32_t fine = 1, int32_t shift = 0)
    {
        rows[0][0] = delay;
        EXPECT_EQ(CLK_FUNC_DelayRuleDetect(rows, counts.data(), acquire_size, 1, fine, shift), 0U);
    }

    /// Repeats a window until the step flag rises. Returns how often, or 0 when it does not.
    int windows_to_step(const std::function<void()> &window)
    {
        for (int count = 1; count <= 40; ++count) {
            window();
            // Reads the flag and lowers it in one step, so the next series starts clean.
            if (std::exchange(acr.ulDelayRuleStepFlag[1], 0) == 1) return count;
        }
        return 0;
    }

    int32_t rows[4][181] = {};
    PerMethod counts{30, 30, 30, 30};
};

TEST_F(Detectors, OutlierThresholdFollowsPdvAndMode)
{
    // The limit is 4 x PDV but at least 200: a PDV of 20 would give 80, so 200 applies, and 100
    // gives 400. A value on the limit passes.
    EXPECT_EQ(screen(200), 200);
    EXPECT_EQ(screen(201), 0x7FFFFFFF);
    EXPECT_EQ(screen(-400, 100), -400);
    EXPECT_EQ(screen(-401, 100), -0x7FFFFFFF);

    acr.ulACRMode[1] = kFastFll;
    for (const auto &[stage, limit] : {std::pair{1, 800}, {2, 400}, {3, 200}}) {
        EXPECT_EQ(screen(limit, 20, stage), limit);
        EXPECT_EQ(screen(limit + 1, 20, stage), 0x7FFFFFFF);
    }
    // Under periodic PDV the screening is off, and even an extreme delay passes.
    acr.ulPeriodicFlag = 1;
    EXPECT_EQ(screen(2'000'000'000), 2'000'000'000);
}

TEST_F(Detectors, SixNetOutliersAreAStepAndRestartsForgetThem)
{
    const auto outlier = [&] { screen(1000); };
    // Two outliers less one good window leave a net count of 1, so five more reach six.
    for (const int32_t delay : {1000, 1000, 0}) screen(delay);
    EXPECT_EQ(windows_to_step(outlier), 5);

    acr.ulACRMode[1] = kAcquiring;
    acr.ulAcquireEndFlag[1] = 1;
    // At the end of an acquisition the delay passes unscreened and the old count is dropped, so
    // the next series needs the full six again.
    EXPECT_EQ(screen(1000), 1000);
    acr.ulACRMode[1] = kNormal;
    EXPECT_EQ(windows_to_step(outlier), 6);

    g_stOldOsc.ModeChangeFlag = 1;
    screen(0);
    g_stOldOsc.ModeChangeFlag = 0;
    CLKCBB_PKTSELECT_LEN = 10;
    // Windows of 10 instead of 30 seconds need three times as many, 18, to cover the same 180
    // seconds.
    EXPECT_EQ(windows_to_step(outlier), 18);
}

TEST_F(Detectors, AClearlyQuieterMethodWinsAfterSixNetVotes)
{
    // Votes are cast once per ten windows. This block gives none, the next two votes, and the
    // third takes one back, so a net 1 remains.
    compare_methods(100, {100, 83, 83, 1});  // 1.2 x 83 rounds to 100
    compare_methods(20, {100, 80, 70, 1});
    compare_methods(10, {100, 101, 101, 1});
    // Four more votes are in and the fifth lacks one window. The call after the check completes
    // it, for a net total of six.
    compare_methods(49, {100, 78, 79, 1});
    EXPECT_EQ(acr.ulSelectMethodChangeFlag[1], 0U);

    compare_methods(1, {100, 78, 79, 1});
    EXPECT_EQ(acr.ulSelectMethodChangeFlag[1], 1U);
    EXPECT_EQ(g_stData.ulSelMethodNew[1], 1U) << "both means round to 78";
    EXPECT_EQ(acr.ulJitterValue[1], 78U);

    compare_methods(60, {100, 80, 70, 1});
    EXPECT_EQ(g_stData.ulSelMethodNew[1], 2U);
}

TEST_F(Detectors, MethodVoteWaitsForCompensationAndSurvivesALoweredLimit)
{
    // While compensation is pending, 100 windows leave no votes behind; otherwise the 50 that
    // follow would be enough for a change.
    acr.ulCompAcquireFlag[1] = 1;
    compare_methods(100, {100, 80, 100, 100});
    acr.ulCompAcquireFlag[1] = 0;
    compare_methods(50, {100, 80, 100, 100});
    EXPECT_EQ(acr.ulSelectMethodChangeFlag[1], 0U);

    // Five votes already exceed the new limit of 2. The comparison must accept a count past the
    // limit, or the change would never come.
    CLKCBB_SAMPLEALG_VOTE_THRES = 2;
    compare_methods(10, {100, 80, 100, 100});
    EXPECT_EQ(acr.ulSelectMethodChangeFlag[1], 1U);
}

TEST_F(Detectors, OnlyALastingJumpIsADelayStepAtEveryWindowLength)
{
    // The count covers 180 seconds but is at least 6: 180 / 15 = 12, while 120-second windows
    // would need just 2. The jump of 201 is one beyond the threshold.
    for (const auto &[length, windows] : {std::pair{30, 6}, {15, 12}, {31, 6}, {120, 6}}) {
        CLKCBB_PKTSELECT_LEN = length;
        for (const int32_t jump : {201, -201}) {
            detect_step(0, 10, 0);
            EXPECT_EQ(windows_to_step([&] { detect_step(0); }), 0) << length;
            EXPECT_EQ(windows_to_step([&] { detect_step(jump); }), windows) << length;
        }
    }
}

TEST_F(Detectors, TenScatteredOutliersReseedTheDetectorFromTheRow)
{
    std::ranges::fill(rows[0], 5000);
    // The signs alternate, so the outliers cancel out as a step, but their total reaches ten. The
    // detector then takes its reference from the row, which is filled with 5000.
    for (int i = 0; i < 5; ++i) {
        detect_step(-5000);
        detect_step(5000);
    }
    EXPECT_EQ(acr.ulDelayRuleStepFlag[1], 0U);
    EXPECT_EQ(windows_to_step([&] { detect_step(5000); }), 0);
    // The former normal delay of 0 now counts as the step.
    EXPECT_EQ(windows_to_step([&] { detect_step(0); }), 6);
}

TEST_F(Detectors, AShiftMovesTheRuleAndTheRememberedDelays)
{
    acr.ulDelayRuleShiftFlag[1] = 1;
    detect_step(-500, 10, 1, 500);
    acr.ulDelayRuleShiftFlag[1] = 0;
    // The shift argument is ignored once the flag is down, so the rule stays at 500. Without moved
    // references, -500 would itself look like a step.
    EXPECT_EQ(windows_to_step([&] { detect_step(-500, 10, 1, 500); }), 0);
    EXPECT_THAT(g_stData.slDelayRule, ElementsAre(0, 500));
}

TEST_F(Detectors, ThresholdIsRenewedAfterTheAcquisitionLengthIsLowered)
{
    // Eight windows already exceed the new length of 5, so the renewal cannot depend on meeting
    // that length exactly. With the raised lower limit of 1000 in force, a jump of 500 is no step.
    for (int i = 0; i < 8; ++i) detect_step(0);
    CLKCBB_DELAYRULE_STEP_LOWLIMIT[1] = 1000;
    EXPECT_EQ(windows_to_step([&] { detect_step(500, 5); }), 0);
}

}  // namespace
