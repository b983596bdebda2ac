/*
 * Checks the path from per-second delays to an acquired delay rule. Packet selection condenses
 * seconds into one window result per method and direction; estimators derive jitter, slope and
 * thresholds from a series, and an abnormality check can reject it. CLK_FUNC_AcrAcquire() then
 * combines these to pick a method and either set the rule or produce a frequency correction.
 * Series run from newest to oldest, and functions report failure by return code, so outputs are
 * preset with values that reveal an untouched result.
 */
#include "tests/engine_numerics/fixture.hpp"

namespace {

class Acquisition : public NumericsTest {
protected:
    /// Direction N's ten windows: each method swings by its amount around 5000 ns plus a ramp.
    void fill(int32_t swing_0, int32_t swing_1, int32_t swing_2, int32_t ns_per_window = 0)
    {
        // Age 0 is the newest window. With swing 3000 and no ramp, method 0 reads 8000, 2000, 8000
        // and so on. The fourth method, the mean, never swings, and direction P stays 0.
        for (int32_t age = 0; age < 10; ++age) {
            const int32_t base = 5000 - age * ns_per_window;
            const int32_t sign = age % 2 == 0 ? 1 : -1;
            windows[age] = {{0, base + sign * swing_0},
                            {0, base + sign * swing_1},
                            {0, base + sign * swing_2},
                            {0, base}};
        }
    }

    uint32_t acquire(uint32_t count = 10) { return CLK_FUNC_AcrAcquire(windows, count, 1, &method, &rule); }

    CLKCBB_PKT_SELECT_RESULT_STRUCT_S windows[10] = {};
    // Neither 9 nor -1 is a result expected here, so a call that decides nothing can be told
    // apart.
    uint32_t method = 9;
    int32_t rule = -1;
};

TEST_F(Acquisition, PacketSelectionAppliesEachMethodToEachDirection)
{
    CLKCBB_DSP_DELAY_DATA_STRUCT_S seconds[30];
    // Minimum P falls from 30 to 1 and minimum N from -1 to -30, so the two directions show how
    // each method treats signs.
    for (int32_t i = 0; i < 30; ++i) seconds[i] = {30 - i, 100 + i, -1 - i, -100 - i, 9999, 9999};
    seconds[0].slMinDelayDataP = 90'000;  // trimmed away
    CLKCBB_PKT_SELECT_RESULT_STRUCT_S result{};
    EXPECT_EQ(CLK_FUNC_PktSelect(seconds, 30, &result), 0U);
    // The centre of 1 to 30 is 15.5, which rounds away from zero to 16 and -16.
    EXPECT_THAT(result.slMidMin, ElementsAre(16, -16));
    EXPECT_THAT(result.slMin30s, ElementsAre(1, -30));
    // The mean of the minima of three ten-second sections: (21 + 11 + 1) / 3 = 11 and (-10 - 20 -
    // 30) / 3 = -20.
    EXPECT_THAT(result.slMin10s, ElementsAre(11, -20));
    EXPECT_THAT(result.slMean, ElementsAre(115, -115));

    EXPECT_EQ(CLK_FUNC_PktSelect(seconds, 0, &result), 1U);
    EXPECT_THAT(console(), EndsWith("CLK FUNC PktSelect: CLK FUNC GetStrDspDelayArryMem 1 return is 1\n"));
}

TEST_F(Acquisition, SamplingTruncatesSectionsAndIgnoresAnUnknownMethod)
{
    const int32_t delays[] = {-1, 4, 5, -1, 0, 3, -90};
    int32_t results[] = {9, 9, 9, 9, 9};
    for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(CLK_FUNC_Sample(delays, 7, i, &results[i]), 0U);
    // The plain mean is -80 / 7, rounded to -11. Method 2 yields 0 although the row holds -90.
    // Index 4 names no method: the call succeeds but leaves the 9.
    EXPECT_THAT(results, ElementsAre(1, -90, 0, -11, 9));
}

TEST_F(Acquisition, LengthsBeyondTheWorkArraysAreRefused)
{
    // One value more than the jitter functions take. The last line passes 181 of them and
    // succeeds, which fixes the boundary.
    const Series delays(182);
    const std::vector<CLKCBB_DSP_DELAY_DATA_STRUCT_S> seconds(121);
    uint32_t word = 0;
    double slope = 0;
    EXPECT_EQ(CLK_FUNC_Sample(delays.data(), 121, 0, &rule), 1U);
    EXPECT_EQ(CLK_FUNC_PktSelect(seconds.data(), 121, windows), 1U);
    EXPECT_EQ(CLK_FUNC_CalcPDVJitter(delays.data(), 182, &word, &rule), 1U);
    EXPECT_EQ(CLK_FUNC_CalcWarpedPDVJitter(delays.data(), 182, &word, &slope), 1U);
    EXPECT_EQ(CLK_FUNC_CheckAbnormalPDV_Simple(delays.data(), 61, &word), 1U);
    EXPECT_EQ(CLK_FUNC_PDVInitialCheck(delays.data(), 61, &word), 1U);
    EXPECT_EQ(acquire(61), 1U);
    EXPECT_EQ(CLK_FUNC_CalcWarpedPDVJitter(delays.data(), 181, &word, &slope), 0U);
}

TEST_F(Acquisition, EstimatorsTakeTheNewestValueFirst)
{
    const int32_t rising[] = {90, 60, 30};
    uint32_t pdv = 0;
    int32_t next = 0;
    double slope = 0;
    CLK_FUNC_CalcPDVJitter(rising, 3, &pdv, &next);
    // The deviations from 60 are 30, 0 and -30, so the jitter is sqrt(1800 / 2) = 30. The line
    // through the points continues to 120.
    EXPECT_THAT(std::pair(pdv, next), Pair(30, 120));
    CLK_FUNC_CalcWarpedPDVJitter(rising, 3, &pdv, &slope);
    // With the ramp of 30 per step removed, no jitter is left.
    EXPECT_THAT(std::pair(pdv, slope), Pair(0, 30));

    CLKCBB_DELAYRULE_STEP_UPLIMIT[1] = 290;
    uint32_t ratio = 4;
    uint32_t thresholds[4];
    // The ratio is shared by the calls and shrinks from 4 to 1, where it stops. The threshold
    // starts at the upper limit of 290 and settles at 200.
    for (uint32_t &threshold : thresholds) CLK_FUNC_CalcPreciseThresh(1, rising, 3, &ratio, &threshold);
    EXPECT_THAT(thresholds, ElementsAre(290, 225, 200, 200));
    EXPECT_EQ(ratio, 1U);
}

TEST_F(Acquisition, AFewFarOutliersOrAWideRangeAreAbnormal)
{
    // Verdict 1 is normal and 0 abnormal. One value at 2000 still passes and 2001 does not, but
    // when half the values are far away it is their range that decides, with 1,000,000 as the
    // first to fail. The last case has a range that does not fit in 32 bits.
    const struct {
        Series delays;
        uint32_t verdict;
    } cases[] = {
        {{7, 7, 7, 7, 7}, 1},
        {{0, 0, 0, 0, 2000}, 1},
        {{0, 0, 0, 0, 2001}, 0},
        {{0, 0, 0, 0, -2001, -2001, -2001}, 0},
        {{-200, 0, 200, 4000}, 1},
        {{-200, 0, 200, 4001}, 0},
        {{0, 0, 0, 0, 999'999, 999'999, 999'999, 999'999}, 1},
        {{0, 0, 0, 0, 1'000'000, 999'999, 999'999, 999'999}, 0},
        {{INT32_MAX, -INT32_MAX}, 0},
    };
    uint32_t verdict = 9;
    for (const auto &c : cases) {
        EXPECT_EQ(CLK_FUNC_CheckAbnormalPDV_Simple(c.delays.data(), c.delays.size(), &verdict), 0U);
        EXPECT_EQ(verdict, c.verdict) << PrintToString(c.delays);
    }
    // Half low and half high looks like two normal levels. In the differences, one 3000 stands
    // alone among zeros.
    const int32_t step[] = {0, 0, 0, 0, 0, 3000, 3000, 3000, 3000, 3000};
    CLK_FUNC_PDVInitialCheck(step, 5, &verdict);
    EXPECT_EQ(verdict, 1U);
    CLK_FUNC_PDVInitialCheck(step, 10, &verdict);
    EXPECT_EQ(verdict, 0U) << "only the differences show a step";
}

TEST_F(Acquisition, ChoosesTheFirstQuietestMethodButNeverTheMean)
{
    acr.ulACRModeOld[1] = kNormal;
    acr.ulAcquiringTime[1] = 10;
    fill(3000, 1200, 1200);
    EXPECT_EQ(acquire(), 0U);
    // Methods 1 and 2 tie, and the lower number wins. The mean has no jitter here at all and is
    // still passed over.
    EXPECT_EQ(method, 1U);
    EXPECT_EQ(rule, 5000);
    EXPECT_THAT(acr.ulJitterValue, ElementsAre(0, 1265));  // 1200 x sqrt(10 / 9)
    EXPECT_THAT(acr.ulCompAcquireFlag, ElementsAre(0, 1));
    EXPECT_THAT(acr.ulAcquireEndFlag, ElementsAre(0, 1));
    EXPECT_THAT(acr.ulAcquiringTime, Each(0));
    EXPECT_THAT(acr.ulFastFLLAjustFlag, Each(0));
}

TEST_F(Acquisition, AfterAFrequencyRestartAQuietSlopeBecomesACorrection)
{
    CLKCBB_1588_T0 = CHN_T0B;
    acr.ulACRModeOld[1] = kFastFll;
    // The delay drops 3000 ns with every newer window while method 2 has no swing, so the slope
    // can be trusted. It enters the correction as -100, a thirtieth of the step per window.
    fill(500, 500, 0, -3000);
    acquire();
    EXPECT_EQ(method, 2U);
    EXPECT_EQ(g_stData.slAcrPllAdjustRes[1], -100 * 87);
    EXPECT_EQ(acr.ulFastFLLAjustFlag[1], 1U);
    EXPECT_EQ(acr.ulAcquireEndFlag[1], 0U);

    // The same ramp under a swing of 2000 is too noisy, so no correction is made.
    fill(2000, 2000, 2000, -3000);
    acquire();
    EXPECT_EQ(g_stData.slAcrPllAdjustRes[1], 0);
}

TEST_F(Acquisition, AnAbnormalSeriesIsAcceptedTheFourthTimeOrUnderPeriodicPdv)
{
    // One window of 9000 among nine of 0: abnormal as a series, and 900 as the mean once it is
    // accepted.
    windows[4] = {{0, 9000}, {0, 9000}, {0, 9000}, {0, 9000}};
    int32_t rules[5];
    for (int32_t &result : rules) {
        rule = -1;
        EXPECT_EQ(acquire(), 0U);
        result = rule;
    }
    // The fifth try is refused again, so accepting the fourth restarts the count of refusals.
    EXPECT_THAT(rules, ElementsAre(-1, -1, -1, 900, -1));
    acr.ulPeriodicFlag = 1;
    acquire();
    EXPECT_EQ(rule, 900);
}

TEST_F(Acquisition, AFailureLeavesOneLinePerLevel)
{
    // A single window gives no sample deviation, as the divisor would be 1 - 1 = 0. Code 7 is
    // passed up unchanged.
    EXPECT_EQ(acquire(1), 7U);
    EXPECT_EQ(console(),
              "CLK FUNC CalcSLSTD: CLKCBB ERR OUTRANGE\n"
              "CLK FUNC CalcPDVJitter: CLK FUNC CalcSLSTD return is 7\n"
              "CLK FUNC AcrAcquire: CLK FUNC CalcPDVJitter  return is 7\n");
}

}  // namespace
