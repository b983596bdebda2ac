/*
 * Checks the phase, frequency offset, path delays and time offset that a snapshot draws. A test
 * writes engine state and measurements into shared globals, lets diagnose() take snapshots and
 * reads the result through a reference into the fixture's record. A value of kHidden means that
 * nothing is drawn. Two tests also call the drawing functions directly on a local record.
 */
#include "tests/engine_diagnostics/diagnostics_test.hpp"

namespace {

class Draw : public DiagnosticsTest {
protected:
    CLK_DFX_CLOCK_DRAW_S &drawn = snapshot.stDFxClockDraw;
};

TEST_F(Draw, ShowsNoOffsetUntilASourceHasSettled)
{
    state.ulPllWorkMode[1] = kHold;
    diagnose();
    EXPECT_EQ(drawn.slPhaseSub[1], kHidden);

    state.ulPllWorkMode[1] = kTrace;
    g_stData.slPhaseData[1][0] = report.slFromDspPhaseData[1] = -3;
    state.ulPhaseToNs = 4;
    diagnose(3);
    // The third snapshot after holdover is still hidden. The fourth shows -3 x 4 = -12, while the
    // phase keeps its unscaled -3.
    EXPECT_EQ(drawn.slFreqOffset[1], kHidden);
    diagnose();
    EXPECT_EQ(drawn.slFreqOffset[1], -12);
    EXPECT_EQ(drawn.slPhaseSub[1], -3);
}

TEST_F(Draw, HoldsBackASpikeUntilItsThirdSecond)
{
    const struct {
        int32_t oldest, last, now, physical, packet;
    } cases[] = {{10, 10, 50, 50, 50},
                 {10, 20, 51, 20, 20},
                 {100, 100, -206, -2, -2},
                 {10, 100, 200, 100, 10},
                 {kHidden, 100, 200, 100, kHidden}};

    state.ulFreqSourceType[0] = k1588;
    diagnose(4);
    state.ulPhaseToNs = 1;
    g_stData.strAdjustedOffset[0] = {SIGN_NEGATIVE, 0, 7};
    for (const auto &c : cases) {
        // Index 0 is the last value and 1 the one before it. In case 0 both are equal, so 50
        // passes. In case 3 the physical source repeats 100, but the packet source falls back to
        // 10.
        for (auto &earlier : g_DFxStateOld.slFreqOffsetOld) earlier[0] = c.last, earlier[1] = c.oldest;
        g_stData.slPhaseData[1][0] = c.now;
        // Forward delay less the negative offset gives back now, as in 43 - (-7) = 50, so both
        // sources judge the same number.
        g_stData.slDelayDataP = c.now - 7;
        diagnose();
        EXPECT_EQ(drawn.slFreqOffset[1], c.physical) << "case " << &c - cases;
        EXPECT_EQ(drawn.slFreqOffset[0], c.packet) << "case " << &c - cases;
    }
}

TEST_F(Draw, ScalesPathValuesAndKeepsThemInHoldover)
{
    g_stData.strDspDelayData[0] = {-41, 41, 60, 80, 100, 120};
    g_stData.slDelayDataP = 101;
    g_stData.slDelayDataN = -104;
    g_stData.strAdjustedOffset[0] = {SIGN_NEGATIVE, 3, 25};
    diagnose();

    state.ulPllWorkMode[0] = kHold;
    // With the raw delays wiped, the six path delays below can only be values kept from before
    // holdover.
    g_stData.strDspDelayData[0] = {};
    CLK_DFX_CLOCK_DRAW_S d{};
    ASSERT_EQ(CLK_DFx_GetClockDraw(&d), 0U);
    // Path delays are divided by 20 and truncated, so -41 gives -2. The mean is (101 - 104) / 2 =
    // -1, and the offset leaves out its 3 seconds.
    EXPECT_THAT((std::array{d.slMeanPathDelay, d.slTimeOffset, d.slMinPathDelayP, d.slMaxPathDelayP,
                            d.slMeanPathDelayP, d.slMinPathDelayN, d.slMaxPathDelayN, d.slMeanPathDelayN}),
                ElementsAre(-1, -25, -2, 5, 2, 3, 6, 4));
}

TEST_F(Draw, HidesWhatTheConfigurationDoesNotMeasure)
{
    // Shown: Phase, Frequency, Mean path delay, Time offset, path Delays.
    const struct {
        uint32_t source, time_enable, time_source, ptp_source;
        const char *shown;
    } cases[] = {
        {kPhysical, 0, 0, 0, "PF"},  {kPhysical, 1, 0, 0, "PFMT"}, {kPhysical, 1, 1, 0, "PFTD"},
        {kPhysical, 1, 2, 0, "PFT"}, {k1588, 0, 0, 0, "F"},        {k1588, 1, 0, 0, "FMT"},
        {k1588, 1, 1, 0, "FT"},      {k1588, 1, 0, 2, "FT"},       {kAcr, 0, 0, 0, "D"},
        {kAcr, 1, 0, 0, "TD"},       {kAcr, 1, 5, 1, ""},
    };
    CLKCBB_RTC_T0 = 2;
    for (const auto &c : cases) {
        state.ulFreqSourceType[2] = c.source;
        // A field left at 0 counts as shown, so a missing letter means the call wrote kHidden.
        CLK_DFX_CLOCK_DRAW_S d{};
        ASSERT_EQ(CLK_DFx_DrawInhibit(c.time_source, c.time_enable, c.ptp_source, &d), 0U);
        const int32_t values[] = {d.slPhaseSub[2], d.slFreqOffset[2], d.slMeanPathDelay, d.slTimeOffset,
                                  d.slMaxPathDelayN};
        std::string shown;
        for (size_t i = 0; i < std::size(values); ++i) {
            if (values[i] != kHidden) shown += "PFMTD"[i];
        }
        EXPECT_EQ(shown, c.shown) << "case " << &c - cases;
    }
}

}  // namespace
