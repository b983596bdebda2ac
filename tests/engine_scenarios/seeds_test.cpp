// The ACRs' start-up limits over 12 seeds of the network's noise, so that no algorithm passes on the luck of
// one sequence of packets. Each test prints its figures on standard error.
#include <algorithm>
#include <cstdio>

#include "tests/engine_scenarios/scenario_test.hpp"

namespace {

class Seeds : public Scenario, public WithParamInterface<uint32_t> {
protected:
    static constexpr uint32_t kRunSeconds = 4 * kHour;

    static bool old_osc_is_tracking()
    {
        return std::ranges::all_of(g_stOldOsc.ACR_state,
                                   [](uint32_t state) { return state == ACR_STATE_NORMAL; });
    }

    /// Starts the ACR on this test's noise and runs it until it tracks, at most `limit` seconds.
    template <typename Tracking>
    bool tracks_within(uint32_t limit, Algorithm algorithm, double oscillator_ppb, Tracking tracking)
    {
        dsp.path.random = sim::Random(GetParam());
        start_acr(algorithm, oscillator_ppb);
        return reaches(limit, tracking);
    }

    /// The largest frequency error from now until the end of the run, printed with the second it starts from.
    double worst_ppb_to_the_end(const char *name)
    {
        const uint32_t tracking_from = g_ulTk3904SecCnt;
        const double worst = worst_ppb_over(kRunSeconds - tracking_from);
        std::fprintf(stderr, "%s, seed %u: tracks after %u s, then stays within %.2f ppb until %u s\n", name,
                     GetParam(), tracking_from, worst, kRunSeconds);
        return worst;
    }
};

TEST_P(Seeds, TheNewAcrTracksWithin4000SecondsAndThenStaysWithin3Ppb)
{
    ASSERT_TRUE(tracks_within(4000, kNewAcr, 100, is_tracking));
    EXPECT_LE(worst_ppb_to_the_end("new ACR, 100 ppb off"), 3);
}

TEST_P(Seeds, TheOldOscAcrTracksWithin2500SecondsAndThenStaysWithin15Ppb)
{
    ASSERT_TRUE(tracks_within(2500, kOldOscAcr, 200, old_osc_is_tracking));
    EXPECT_LE(worst_ppb_to_the_end("old ACR, 200 ppb off"), 15);
}

INSTANTIATE_TEST_SUITE_P(OfTheNetwork, Seeds, Range(1U, 13U));

}  // namespace
