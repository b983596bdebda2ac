/*
 * Checks how DA values saved once a second become the holdover DA, and how long that DA is held.
 * Two tests call the save and read functions directly; the last runs whole pipeline seconds
 * against the simulated DSP. Both routes share the global g_stState, so a count or flag left by
 * one step shapes the next.
 */
#include "bsp/clk/acr.h"
#include "bsp/clk/old_osc.h"
#include "tests/support/engine_test.hpp"

namespace {

class Holdover : public StartedEngineTest {
protected:
    /// Without the diagnostics, so that the rough flags stay as the test sets them.
    static void run_pipeline(int seconds)
    {
        for (int i = 0; i < seconds; ++i) ASSERT_EQ(CLK_AUX_SecondProcess(), 0U);
    }

    static void save(int32_t da, int seconds)
    {
        for (int i = 0; i < seconds; ++i) ASSERT_EQ(CLK_FUNC_KeepDataSave(da, 0), 0U);
    }

    static int32_t holdover_da()
    {
        int32_t da = 0;
        EXPECT_EQ(CLK_FUNC_KeepDataOut(&da, 0), 0U);
        return da;
    }
};

TEST_F(Holdover, DaIsNominalThenTheNewestMeanThenTheMeanOfForty)
{
    // A mean needs 30 saves, so 29 leave the nominal DA in place. The 30th gives (29 x -2 - 1) /
    // 30, truncated to -1.
    save(-2, 29);
    EXPECT_EQ(holdover_da(), 1353245);
    save(-1, 1);
    EXPECT_EQ(holdover_da(), -1);
    for (int mean = 2; mean <= 42; ++mean) save(10 * mean, 30);
    EXPECT_EQ(holdover_da(), 420);
    // With 43 means the newest forty, 40 to 430, are averaged; the half mean covers the newest
    // twenty, 240 to 430.
    save(430, 30);
    EXPECT_EQ(holdover_da(), (40 + 430) / 2);
    EXPECT_EQ(g_stState.slKeepDataMeanHalfNew[0], (240 + 430) / 2);

    save(5, 30 * 2880);
    EXPECT_EQ(g_stState.ulKeepDataCount[0], 2880U);
    EXPECT_EQ(CLK_FUNC_KeepDataSave(0, 3), 1U);
}

TEST_F(Holdover, EitherAcrCanDiscardTheRunningInterval)
{
    g_stState.ulFreqSourceType[0] = 2;
    save(999, 29);
    // Set for the last second, the flag drops all 30 values and is used up by that, so the next
    // interval is kept.
    g_st3eAcrState.ulDaNoKeepFlag[0] = 1;
    save(999, 1);
    save(100, 30);
    EXPECT_EQ(holdover_da(), 100);

    g_stState.ulAcrAlgorithm = 0;
    g_stOldOsc.needKeepFlag = 1;
    save(999, 60);
    EXPECT_EQ(g_stState.ulKeepDataCount[0], 1U);
}

TEST_F(Holdover, KeepsTheLearntFrequencyForAsLongAsItsModeAllows)
{
    dsp.oscillator_ppb = 300;
    g_stState.ulRudeFreqFailFlag[0] = 0;
    run_pipeline(60);
    EXPECT_THAT(g_stState.ulKeepDataCount, ElementsAre(2, 0, 0));

    g_stState.ulPllWorkMode[0] = 2;
    run_pipeline(100);
    EXPECT_EQ(g_stState.ulKeepDataCount[0], 2U);

    g_stState.ulPllWorkMode[0] = 1;
    run_pipeline(1);
    g_stState.ulPllWorkMode[0] = 2;
    g_stState.ulKeepMode = 0;
    // The 60 seconds equal the two learnt intervals of 30. Soon after, the mode becomes 3 and the
    // oscillator's full 300 ppb shows.
    run_pipeline(60);
    EXPECT_EQ(g_stState.ulPllWorkMode[0], 2U);
    EXPECT_NEAR(dsp.frequency_error_ppb(0), 0, 0.01);
    run_pipeline(2);
    EXPECT_EQ(g_stState.ulPllWorkMode[0], 3U);
    EXPECT_EQ(dsp.frequency_error_ppb(0), 300);
}

}  // namespace
