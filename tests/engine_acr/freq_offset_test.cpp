/*
 * Checks how a frequency offset is estimated as the slope of a delay history and turned into a
 * verdict. `evaluate` hands over a complete history, while `run_windows` feeds one delay at a time
 * and lets the engine decide when to evaluate. Repeated large slopes raise `flag`, and a small one
 * confirms the lock. Counts and history persist between calls, so the numbers of windows in a test
 * build on each other.
 */
#include "tests/engine_acr/acr_test.hpp"

namespace {

class FreqOffset : public AcrTest {
protected:
    FreqOffset() { enter_normal_tracking(); }

    /// Evaluates 60 windows of a steady offset, with `jump` ns added to the newer half.
    uint32_t evaluate(int32_t ppb, uint32_t direction = 0, int32_t jump = 0)
    {
        int32_t delays[60];
        // Newest first, 30 s apart: 1 ppb is 1 ns per second, hence 30 ns per window.
        for (int32_t age = 0; age < 60; ++age) delays[age] = -age * 30 * ppb + (age < 30 ? jump : 0);
        EXPECT_EQ(CLK_FUNC_GetFreqOffset(delays, 60, direction, &flag), 0U);
        return flag;
    }

    void run_windows(int windows, int32_t ppb, uint32_t size = 60)
    {
        for (int i = 0; i < windows; ++i)
            ASSERT_EQ(CLK_FUNC_FreqOffsetDetect(delay += 30 * ppb, size, 0, &flag), 0U);
    }

    uint32_t flag = 0;
    int32_t delay = 0;
    uint32_t &locked = g_stState.ulLockSuccess[0];
};

TEST_F(FreqOffset, SlopeIsTruncatedPpbWithTheNewestValueFirst)
{
    const int32_t rising[] = {60, 30, 0};
    // The ends differ by 4'000'000'000 ns, more than 32 bits hold; over 60 s that is
    // -66'666'666.67, truncated toward zero.
    const int32_t falling[] = {-2'000'000'000, 0, 2'000'000'000};
    int32_t slope = 0;
    CLK_FUNC_FFOCal(rising, 3, &slope);
    EXPECT_EQ(slope, 1);
    CLK_FUNC_FFOCal(falling, 3, &slope);
    EXPECT_EQ(slope, -66'666'666);
}

TEST_F(FreqOffset, ThirdEvaluationBeyondTheLimitGivesTheVerdict)
{
    g_stState.ulAcrSpecifyDirection = 0;
    const struct {
        int32_t ppb;
        uint32_t periodic, verdict;
    } cases[] = {{101, 0, 1}, {-101, 0, 1}, {100, 0, 0}, {-100, 0, 0}, {200, 1, 0}, {201, 1, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ppb);
        acr.ulPeriodicFlag = c.periodic;
        EXPECT_EQ(evaluate(c.ppb), 0U);
        EXPECT_EQ(evaluate(c.ppb), 0U);
        EXPECT_EQ(evaluate(c.ppb), c.verdict);
    }
}

TEST_F(FreqOffset, DelayStepNeitherCountsNorClearsAndBothDirectionsMustAgree)
{
    // The fixture allows both directions, so three hits in direction 0 alone decide nothing.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(evaluate(150, 0), 0U);
    evaluate(-150, 1);
    evaluate(-150, 1);
    // A drop of 1 ms in the newer half looks like a steep slope but is recognised as a step.
    // Counted, it would give the verdict here; clearing the count would prevent the one below.
    EXPECT_EQ(evaluate(0, 1, -1'000'000), 0U);
    EXPECT_EQ(evaluate(-150, 1), 1U);
}

TEST_F(FreqOffset, LargeOffsetIsDeclaredInTheHundredthWindow)
{
    g_stState.ulAcrOperationMode = 0;
    // A history of 60 is evaluated every 60 / 3 = 20 windows, at 60, 80 and 100, and the third
    // evaluation decides.
    run_windows(99, 101);
    EXPECT_EQ(flag, 0U);
    locked = 0;
    run_windows(1, 101);
    EXPECT_EQ(flag, 1U);
    EXPECT_EQ(locked, 0U);
}

TEST_F(FreqOffset, SmallOffsetConfirmsTheLockOnceAFullHistoryIsTrusted)
{
    g_stState.ulRudeFreqFailFlag[0] = 3;
    run_windows(50, 5);
    // A window outside normal tracking discards the 50 gathered so far.
    acr.ulACRModeOld[0] = kFastFll;
    run_windows(1, 5);
    acr.ulACRModeOld[0] = kNormal;
    run_windows(59, 5);
    // This would be the 60th good window, but flag 6 spoils it, and 59 more are needed before the
    // lock.
    g_DFxInfo.ulDFxFreqLockFlag[0] = 6;
    run_windows(1, 5);
    g_DFxInfo.ulDFxFreqLockFlag[0] = 0;
    run_windows(58, 5);
    EXPECT_EQ(locked, 0U);
    run_windows(1, 5);
    EXPECT_EQ(locked, 1U);
    EXPECT_EQ(g_stState.ulRudeFreqFailFlag[0], 0U);
}

TEST_F(FreqOffset, LengthLoweredBelowTheCountEvaluatesOnceAndKeepsItsRhythm)
{
    run_windows(55, 5);
    // 55 values already exceed 40, so the evaluation comes at once; the next follows after 40 / 3
    // = 13 windows.
    run_windows(1, 5, 40);
    EXPECT_EQ(locked, 1U);
    locked = 0;
    run_windows(12, 5, 40);
    EXPECT_EQ(locked, 0U);
    run_windows(1, 5, 40);
    EXPECT_EQ(locked, 1U);
}

TEST_F(FreqOffset, UnusableLengthsFail)
{
    // One value has no slope. The code 7 passes up through two callers, and each prints its line.
    EXPECT_EQ(CLK_FUNC_FreqOffsetDetect(0, 1, 0, &flag), 7U);
    EXPECT_EQ(console(),
              "CLK FUNC GetFreqOffset: CLK FUNC FFOCal return is 7\n"
              "CLK FUNC FreqOffsetDetect: CLK FUNC GetFreqOffset return is 7\n");
    EXPECT_EQ(CLK_FUNC_FreqOffsetDetect(0, 121, 0, &flag), 1U);
}

}  // namespace
