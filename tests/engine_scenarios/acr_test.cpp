/*
 * Runs both ACR algorithms against the simulated network, oscillator and DSP for hours of
 * simulated time. Each scenario starts an algorithm with a frequency offset, disturbs the path or
 * the oscillator, and then bounds the worst frequency error while checking the lock verdict.
 * Limits are 3 ppb for the new ACR and 15 ppb for the old one. The digests at the end pin the
 * exact DA of every second.
 */
#include "tests/engine_scenarios/scenario_test.hpp"

namespace {

using NewAcr = Scenario;
using OldOscAcr = Scenario;

TEST_F(NewAcr, TracksWithin4000SecondsAndThenStaysWithin3PpbFor4Hours)
{
    start_acr(kNewAcr, 100);
    run_seconds(200);
    EXPECT_THAT(g_st3eAcrState.ulACRMode, Each(kAcquiring));
    run_seconds(800);
    EXPECT_THAT(g_st3eAcrState.ulACRMode, Each(kFastFll));
    EXPECT_FALSE(is_locked());

    // Together with the 1000 seconds already run this gives the 4000 second limit. It is an
    // assertion because the error bound below makes sense only once tracking has begun.
    ASSERT_TRUE(reaches(3000, is_tracking));
    // Measures what is left of the four hours: if tracking began at second 3500, that is 14,400 -
    // 3500 = 10,900 seconds.
    EXPECT_LE(worst_ppb_over(4 * kHour - g_ulTk3904SecCnt), 3);
    EXPECT_TRUE(is_locked());
    EXPECT_EQ(g_stState.ulACRNormalToFastCnt, 0U);
}

TEST_F(NewAcr, AcquiresAgainAfterAPathDelayStepWithoutMovingTheFrequency)
{
    settle_new_acr();
    const uint32_t acquisitions = snapshot.stDFxClockStat.ulAcquiringCntPos;
    // The two directions move oppositely, so their sum changes by only 20 µs but their difference
    // by 80 µs. That difference must not be mistaken for a frequency change.
    dsp.path.path_p_ns += 50'000;
    dsp.path.path_n_ns -= 30'000;
    EXPECT_LE(worst_ppb_over(kHour), 3);
    EXPECT_GT(snapshot.stDFxClockStat.ulAcquiringCntPos, acquisitions);
    EXPECT_TRUE(is_tracking() && is_locked());
}

TEST_F(NewAcr, RidesOutAStallOfTheStamps)
{
    settle_new_acr();
    dsp.path.stalled = true;
    EXPECT_LE(worst_ppb_over(600), 3);
    // The stall has to be shown to the user even though the frequency is still within its limit.
    EXPECT_NE(shown_code(), 0U);

    dsp.path.stalled = false;
    EXPECT_LE(worst_ppb_over(kHour), 3);
    EXPECT_TRUE(is_tracking() && is_locked());
    EXPECT_EQ(shown_code(), 0U);
}

TEST_F(NewAcr, PullsInFrom1000PpbOnAnotherT0)
{
    // Must come before the start, which sets up the T0 named here.
    t0 = CHN_T0B;
    start_acr(kNewAcr, -1000);
    ASSERT_TRUE(reaches(3 * kHour, is_tracking));
    run_seconds(kHour / 2);
    EXPECT_LE(worst_ppb_over(kHour), 3);
    EXPECT_TRUE(is_locked());
}

TEST_F(NewAcr, ShowsALossOfLockAfterAFrequencyJumpAndLocksAgain)
{
    settle_new_acr();
    dsp.oscillator_ppb += 300;  // up to 100 ppb are left to the PLL
    EXPECT_TRUE(reaches(2 * kHour, [&] { return shown_code() != 0; }));
    // The code must still be shown 100 seconds later, so a brief flicker is not enough.
    run_seconds(100);
    EXPECT_NE(shown_code(), 0U);
    EXPECT_FALSE(is_locked());

    EXPECT_TRUE(reaches(2 * kHour, [&] { return is_tracking() && is_locked(); }));
    EXPECT_LE(worst_ppb_over(kHour / 2), 3);
}

TEST_F(OldOscAcr, LocksQuicklyAndIsWithin15PpbAndJudgedLockedBy2500Seconds)
{
    start_acr(kOldOscAcr, 200);
    run_seconds(300);
    EXPECT_THAT(g_stOldOsc.ACR_state, Each(ACR_STATE_QUICK_LOCK));
    // During quick lock the oscillator's 200 ppb are still uncorrected. The correction arrives
    // within the next ten seconds.
    EXPECT_NEAR(error_ppb(), 200, 1);
    EXPECT_FALSE(is_locked());
    run_seconds(10);
    EXPECT_LE(error_ppb(), 15);

    // Tops the run up to second 2500, however long the steps above took.
    run_seconds(2500 - g_ulTk3904SecCnt);
    EXPECT_THAT(g_stOldOsc.ACR_state, Each(ACR_STATE_NORMAL));
    EXPECT_EQ(g_stOldOsc.LockCount, 1000U) << "the verdict rests on three measured offsets";
    EXPECT_LE(worst_ppb_over(2 * kHour), 15);
    EXPECT_TRUE(is_locked());
}

TEST_F(OldOscAcr, AGapInQuickLockOnlyDelaysIt)
{
    start_acr(kOldOscAcr, 200);
    run_seconds(100);
    dsp.path.stalled = true;
    run_seconds(40);
    dsp.path.stalled = false;
    // The 200 ppb are present until the correction, so 201 allows for them and no more. A gap must
    // not lead to a worse frequency than no correction at all.
    EXPECT_LE(worst_ppb_over(800), 201);
    EXPECT_LE(error_ppb(), 15);
    EXPECT_TRUE(is_locked());
}

TEST_F(OldOscAcr, ShowsALossOfLockAfterAFrequencyJumpAndLocksAgain)
{
    start_acr(kOldOscAcr, 200);
    run_seconds(2500);
    dsp.oscillator_ppb += 500;
    EXPECT_TRUE(reaches(kHour, [&] { return shown_code() != 0; }));
    EXPECT_FALSE(is_locked());

    run_seconds(2500);
    EXPECT_LE(worst_ppb_over(600), 15);
    EXPECT_TRUE(is_locked());
}

/// The digests say nothing about the DAs being right. They are there to be the same on every target, and
/// are recorded anew when an algorithm or the model is changed on purpose.
class DaSequence : public Scenario {
protected:
    /// FNV-1a over each second's DA, through pull-in, tracking and a delay step.
    uint32_t digest(Algorithm algorithm)
    {
        start_acr(algorithm, 150);
        uint32_t hash = 0x811C9DC5;
        // Advances one second at a time because each DA goes into the hash. The delay step at 5000
        // leaves 2200 seconds for the reaction to show.
        for (uint32_t second = 0; second < 2 * kHour; ++second) {
            if (second == 5000) dsp.path.path_p_ns += 20'000;
            run_seconds(1);
            // Takes the whole DA as one unit. Unsigned arithmetic wraps identically everywhere,
            // and the multiplication makes the order of the DAs matter.
            hash = (hash ^ static_cast<uint32_t>(dsp.da[t0])) * 0x01000193;
        }
        return hash;
    }
};

TEST_F(DaSequence, OfTheNewAcrIsTheSameOnEveryTarget)
{
    EXPECT_EQ(digest(kNewAcr), 3298541231U);
}

TEST_F(DaSequence, OfTheOldOscAcrIsTheSameOnEveryTarget)
{
    EXPECT_EQ(digest(kOldOscAcr), 2685734593U);
}

}  // namespace
