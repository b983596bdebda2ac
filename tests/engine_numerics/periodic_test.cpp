/*
 * Feeds CLK_FUNC_PeriodicCheck with 30-second windows of delays and watches the series it builds
 * and the flag it sets. Six windows form a three-minute group, a group gives one entry of the
 * 480-entry series, and every 40 groups the series is analysed. The check keeps its state between
 * calls in the work area and series that the fixture lends it, so a new scenario within a test
 * begins with restart().
 */
#include <cmath>
#include <utility>

#include "tests/engine_numerics/fixture.hpp"

namespace {

// At this DA the check sees no steering of its own; 135 steps away from it count as 1 ppb.
constexpr int32_t kNominalDa = 1'353'245;

/// A delay in ns for each three-minute group.
using Shape = std::function<double(int group)>;

// The cosine of the angle per group.
constexpr double kHourly = 0.9510565162951535;            // 20 groups a turn
constexpr double kUnderTenMinutes = -0.3826834323650898;  // 3.2 groups a turn

/// By recurrence, because the C library's cosine does not run under qemu-ppc.
Shape cosine(double amplitude, double step)
{
    return [=](int group) {
        // Starts from cos(-x) = step and cos(0) = 1, and steps on by cos((n + 1)x) = 2 cos(x)
        // cos(nx) - cos((n - 1)x).
        double previous = step;
        double value = 1;
        while (group-- > 0) previous = std::exchange(value, 2 * step * value - previous);
        return amplitude * value;
    };
}

double steady(int)
{
    return 1000;
}

class PeriodicCheck : public NumericsTest {
protected:
    PeriodicCheck()
    {
        g_pTk3904CLKCBB_Period = &work;
        g_pslTk3904PDVWarpBuf[0] = series;
    }

    uint32_t window(int32_t delay)
    {
        CLKCBB_DSP_DELAY_DATA_STRUCT_S seconds[30];
        std::ranges::fill(seconds, CLKCBB_DSP_DELAY_DATA_STRUCT_S{delay});
        return CLK_FUNC_PeriodicCheck(seconds, da, &flag);
    }

    void run(int groups, const Shape &shape)
    {
        // Dividing by 6 holds the delay constant over the six windows of a group.
        for (int i = 0; i < 6 * groups; ++i) ASSERT_EQ(window(std::lround(shape(i / 6))), 0U);
    }

    void restart()
    {
        // A window seen with the old mode at kFastFll makes the check forget its series. The flag
        // survives this, so callers that need it low clear it themselves.
        acr.ulACRModeOld[0] = kFastFll;
        window(0);
        acr.ulACRModeOld[0] = kNormal;
    }

    CLK_PERIOD_STRUCT_S work{};
    int32_t series[480] = {};
    int32_t da = kNominalDa;
    uint32_t flag = 0;
};

TEST_F(PeriodicCheck, TakesItsOwnSteeringOutOfTheSeries)
{
    // At 2 ppb the section minima lose 18, 38 and 58 ns, and each window 60 ns more than the one before.
    da += 2 * 135;
    // The losses of 18, 38 and 58 ns average 38, and the six windows add 150 on average: 1000 - 38
    // - 150 = 812. The next group is 180 s * 2 ppb = 360 ns lower. After 40 groups the stored
    // entries are raised by 7200 s * 2 ppb = 14,400 ns and the count of lost time starts again, so
    // entry 40 is 812 once more.
    run(39, steady);
    EXPECT_THAT(Series(series, series + 2), ElementsAre(812, 452));
    run(2, steady);
    EXPECT_EQ(series[0], 812 + 7200 * 2);
    EXPECT_THAT(Series(series + 39, series + 42), ElementsAre(1172, 812, 0));
}

TEST_F(PeriodicCheck, DetectsOnlyASlowSwingOfHarmfulSize)
{
    const struct {
        const char *name;
        Shape shape;
        uint32_t flag;
    } cases[] = {
        {"hourly swing", cosine(10'000, kHourly), 1},
        {"too small", cosine(4000, kHourly), 0},
        {"too large", cosine(100'000, kHourly), 0},
        {"too fast", cosine(10'000, kUnderTenMinutes), 0},
        {"ramp", [](int group) { return 500.0 * group; }, 0},
        {"jumps between two levels", [](int group) { return (group + 5) % 20 < 10 ? 20'000 : 0; }, 0},
    };
    for (const auto &c : cases) {
        restart();
        flag = 0;
        run(80, c.shape);
        EXPECT_EQ(flag, c.flag) << c.name;
    }
}

TEST_F(PeriodicCheck, AWeakLineCountsOnlyWithADriftAboveTwelvePpb)
{
    // The harmonics of eight saw teeth hold the peak ratio near 30, and 95 % of the differences rise alike.
    for (const auto &[ppb, detected] : {std::pair{13, 1U}, {-13, 1U}, {11, 0U}}) {
        restart();
        flag = 0;
        run(160, [ns_per_group = ppb * 180](int group) { return group % 20 * ns_per_group; });
        EXPECT_EQ(flag, detected) << ppb;
    }
}

TEST_F(PeriodicCheck, FlagOutlivesARestartAndFallsAtThe24thQuietAnalysis)
{
    run(80, cosine(10'000, kHourly));
    restart();
    EXPECT_THAT(series, Each(0));
    // One group short of the 24th analysis; by then the 480 entries have been filled with the
    // steady delay.
    run(24 * 40 - 1, steady);
    EXPECT_EQ(flag, 1U);
    EXPECT_THAT(series, Each(1000));
    run(1, steady);
    EXPECT_EQ(flag, 0U);
    EXPECT_THAT(series, Each(0));
}

TEST_F(PeriodicCheck, FailsWithoutMemory)
{
    board.allocations.fail_always();
    run(39, steady);
    // These five windows leave the 40th group one window short, so the analysis, and with it the
    // first need for memory, falls on the next call.
    for (int i = 0; i < 5; ++i) window(0);
    EXPECT_EQ(window(0), 2U);
    EXPECT_THAT(console(), EndsWith("CLK FUNC PeriodicCheck: CLK FUNC CalcDFT return is 2\n"));

    g_pTk3904CLKCBB_Period = nullptr;
    EXPECT_EQ(window(0), 2U);
    g_pTk3904CLKCBB_Period = &work;
    g_pslTk3904PDVWarpBuf[0] = nullptr;
    g_stOldOsc.ModeChangeFlag = 1;
    EXPECT_EQ(window(0), 2U);
}

TEST_F(PeriodicCheck, AFullBufferDropsItsOldestValue)
{
    int32_t buffer[3] = {};
    uint32_t count = 0;
    for (const int32_t value : {1, 2, 3, 4}) CLK_FUNC_SLStuffAndCnt(buffer, &count, 3, value);
    EXPECT_THAT(buffer, ElementsAre(2, 3, 4));
    EXPECT_EQ(count, 3U);
}

TEST_F(PeriodicCheck, EveryValueFallsInAZone)
{
    // The range is cut into equal zones and the maximum belongs to the last: 0 to 9 in three zones
    // of width 3 puts 6, 7, 8 and 9 there. Equal values have a range of zero and land in the last
    // zone too.
    const struct {
        Series values;
        std::vector<uint32_t> counts;
        Series sums;
    } cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {3, 3, 4}, {3, 12, 30}},
        {{-5, -5}, {0, 0, 2}, {0, 0, -10}},
        {{INT32_MIN, 0, INT32_MAX}, {1, 1, 1}, {INT32_MIN, 0, INT32_MAX}},
    };
    uint32_t counts[3];
    int32_t sums[3];
    for (const auto &c : cases) {
        EXPECT_EQ(CLK_FUNC_SegAndCount(c.values.data(), c.values.size(), 3, counts, sums), 0U);
        EXPECT_THAT(counts, ElementsAreArray(c.counts));
        EXPECT_THAT(sums, ElementsAreArray(c.sums));
    }
    EXPECT_EQ(CLK_FUNC_SegAndCount(series, 5, 0, counts, sums), 1U);
    EXPECT_EQ(CLK_FUNC_SegAndCount(series, 5, 10, counts, sums), 1U);
    EXPECT_EQ(CLK_FUNC_SegAndCount(series, 5, 3, counts, nullptr), 1U);
}

}  // namespace
