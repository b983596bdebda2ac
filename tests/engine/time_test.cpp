/*
 * Checks how the time offset is computed from the two delays, chosen by time source, and applied
 * to the DSP. Whole seconds are stepped by a manual command sequence, while the ATR step corrects
 * nanoseconds from a window of 300 delays. The newest correction sits in
 * g_stData.strAdjustedOffset[0], which the tests read as `newest`.
 */
#include <algorithm>

#include "bsp/clk/acr.h"
#include "tests/support/engine_test.hpp"

namespace {

class TimeRecovery : public StartedEngineTest {
protected:
    /// Runs the time step on a window whose minimum delays are `p` and `n`, with one spike of `pdv` in each.
    static void atr_second(int32_t p, int32_t n, int32_t pdv)
    {
        std::ranges::fill(g_stData.strDspDelayData, CLKCBB_DSP_DELAY_DATA_STRUCT_S{p, 0, n});
        // The one raised entry makes the spread of the window equal to `pdv` and leaves its
        // minimum alone.
        g_stData.strDspDelayData[299] = {p + pdv, 0, n + pdv};
        // An adjustment starts a pause, which would otherwise make the next call do nothing.
        g_stState.ulATRIgnore = 0;
        ASSERT_EQ(CLK_FLOW_ATRTime(), 0U);
    }

    const CLKCBB_OFFSET_STRUCT_S &newest = g_stData.strAdjustedOffset[0];
};

TEST_F(TimeRecovery, OffsetIsHalfTheDifferenceOfTheDelays)
{
    // (400 - 1001) / 2 is truncated to 300 with sign 1, and a result of 0 also carries sign 1. The
    // difference can exceed 32 bits, as 4'000'000'000 does; the result is capped at 333'000'000
    // ns.
    const struct {
        int32_t p, n;
        uint32_t sign, ns;
    } cases[] = {{1000, 400, 0, 300},
                 {400, 1001, 1, 300},
                 {501, 500, 1, 0},
                 {2'000'000'000, -2'000'000'000, 0, 333'000'000},
                 {INT32_MIN, INT32_MAX, 1, 333'000'000}};
    for (const auto &[p, n, sign, ns] : cases) {
        CLKCBB_OFFSET_STRUCT_S offset{};
        EXPECT_EQ(CLK_FUNC_CalculateOffset(p, n, &offset), 0U);
        EXPECT_THAT(offset, FieldsAre(sign, 0, ns)) << p;
    }
}

TEST_F(TimeRecovery, TimeSourceDecidesWhatIsRecorded)
{
    g_stData.slDelayDataN = 600;
    g_stSecondInfoFromDsp.ulOffsetNan_1588 = 77;
    g_stState.ulFreqSourceType[0] = 2;
    g_st3eAcrState.ulACRMode[0] = 2;  // too early for ATR
    const struct {
        uint32_t enable, source, recorded_ns;
        int32_t computed_ns;
    } cases[] = {{1, 0, 77, -300}, {1, 1, 9, 0}, {1, 2, 77, 0}, {1, 4, 77, 0}, {1, 5, 0, 0}, {0, 0, 0, 0}};
    for (const auto &[enable, source, recorded_ns, computed_ns] : cases) {
        g_stState.ulTimeEnable = enable;
        g_stState.ulTimeSourceType = source;
        // The 9 marks a slot that was left alone, which a cleared slot of 0 could not show.
        g_stData.strAdjustedOffset[0].ulNan = 9;
        g_stData.slOriginalOffset[0] = 0;
        ASSERT_EQ(CLK_FLOW_Time(), 0U);
        EXPECT_EQ(newest.ulNan, recorded_ns) << source;
        EXPECT_EQ(g_stData.slOriginalOffset[0], computed_ns) << source;
    }
}

TEST_F(TimeRecovery, WholeSecondsAreSteppedInTheFifthSecond)
{
    g_stState.ulTimeSourceType = CLKCBB_TIME_SOURCE_TYPE_ATR;
    // One second either way is tolerated. 70'000 does not fit in 16 bits, so both halves of the
    // seconds must arrive.
    for (const int64_t ahead : {2, -70'000, 1, -1}) {
        dsp.path.whole_seconds = ahead;
        for (int second = 1; second <= 5; ++second) {
            // Checked ahead of each call, so the step can only come from the fifth.
            ASSERT_EQ(dsp.path.whole_seconds, ahead);
            ASSERT_EQ(CLK_AUX_SecondProcess(), 0U);
        }
        const bool steps = std::abs(ahead) > 1;
        EXPECT_EQ(dsp.path.whole_seconds, steps ? 0 : ahead);
        EXPECT_EQ(dsp.orders.atr_seconds, steps ? std::abs(ahead) : 0);
        EXPECT_FALSE(dsp.manual_offset_mode);
    }
}

TEST_F(TimeRecovery, FailedStepStillLeavesManualMode)
{
    dsp.silence.fail_after(1);
    EXPECT_EQ(CLK_FUNC_SetOffsetManual({1, 0x20003, 0x40005}), 4U);
    // The second command fails and its code 4 is returned, yet the third still goes out to switch
    // manual mode off.
    EXPECT_THAT(sent(), ElementsAre(Sent{26, 1}, Sent{27, 1, 2, 3, 4, 5}, Sent{26}));
}

TEST_F(TimeRecovery, AtrLearnsThenSendsTheOffsetAndPauses)
{
    g_stState.ulTimeSourceType = CLKCBB_TIME_SOURCE_TYPE_ATR;
    dsp.path.phase_ns = 5000;
    for (int second = 1; second <= 601; ++second) {
        ASSERT_EQ(CLK_AUX_SecondProcess(), 0U);
        // The window of 300 delays is full first, then a single correction follows in second 301;
        // repeating it would overshoot.
        ASSERT_NEAR(dsp.orders.atr_nanoseconds, second == 301 ? 5000 : 0, 30) << second;
        ASSERT_EQ(dsp.orders.atr_sign, 0U);
    }
    // The pause begun in second 301 has run out by now.
    EXPECT_EQ(g_stState.ulATRIgnore, 0U);
}

TEST_F(TimeRecovery, AtrFollowsTheQuietestWindowOfTheDayBefore)
{
    g_stState.ulATRTime = 1000;
    atr_second(3000, 1000, 800);
    // (3000 - 1000) / 2 = 1000, and the spread of 800 becomes the day's minimum.
    EXPECT_THAT(newest, FieldsAre(0, 0, 1000));
    atr_second(9000, 1000, 801);
    EXPECT_EQ(g_stState.ulATRIgnore, 0U) << "a noisier window adjusts nothing";

    g_stState.ulATRTime = 86'400;
    atr_second(9000, 1000, 1300);
    EXPECT_EQ(g_stState.ulATRIgnore, 0U);
    // The day has turned: 800 moved to the day before and today's minimum is open. A spread of
    // 1300 is refused and 1299 accepted, so the limit is 500 above the old minimum.
    EXPECT_THAT(g_stData.slMinPDVNegative, ElementsAre(INT32_MAX, 800));
    atr_second(1000, 9000, 1299);
    EXPECT_THAT(newest, FieldsAre(1, 0, 4000));
    EXPECT_THAT(g_stData.slMinPDVNegative, ElementsAre(1299, 800));
}

}  // namespace
