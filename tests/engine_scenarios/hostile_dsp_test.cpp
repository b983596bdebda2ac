// A DSP that misbehaves while an ACR runs. The sanitizers watch for what the expectations cannot see.
#include "tests/engine_scenarios/scenario_test.hpp"

namespace {

// Returned both when the DSP does not answer and when the mailbox is occupied.
constexpr uint32_t kMailboxNotIdle = 4;
constexpr uint32_t kOutOfRange = 7;

class HostileDsp : public Scenario, public WithParamInterface<uint32_t> {
protected:
    // The test parameter picks the algorithm, so each test begins with that ACR already running.
    HostileDsp() { start_acr(static_cast<Algorithm>(GetParam()), 100); }

    /// One engine second that may fail.
    uint32_t try_second()
    {
        // The code is handed back unchecked, but the driver's lock must be released on every path,
        // including the failing ones.
        const uint32_t code = CLK_AUX_SecondProcess();
        EXPECT_FALSE(driver.locked);
        CLK_AUX_GetDFxInfo(&snapshot);
        EXPECT_FALSE(driver.locked);
        return code;
    }

    /// Anything, with the ends of the range and the invalid markers far more often than by chance.
    uint32_t wild_value()
    {
        constexpr uint32_t kEdges[] = {0, 1, 999'999'999, 0x7FFFFFFF, 0x80000000, 0x80000001, 0xFFFFFFFF};
        // One value in four is an edge. The others are shifted right by 0 to 31 bits, so small
        // numbers turn up as well as huge ones.
        return random.below(4) == 0 ? kEdges[random.below(std::size(kEdges))]
                                    : random.next() >> random.below(32);
    }

    /// Replaces one in `rarity` of the 32-bit fields of every reply.
    void garble_replies(uint32_t rarity)
    {
        // The hook outlives this call, so the rarity is captured by value. A field is two words,
        // high half first, hence the step of two. With a rarity of 1, below() can only give 0 and
        // every field is replaced.
        dsp.edit_output = [this, rarity](uint16_t, sim::Dsp::Output &output) {
            for (size_t word = 0; word < output.size(); word += 2) {
                if (random.below(rarity) != 0) continue;
                const uint32_t value = wild_value();
                output[word] = static_cast<uint16_t>(value >> 16);
                output[word + 1] = static_cast<uint16_t>(value);
            }
        };
    }

    // Returns void because the fatal assertions need it. They end this helper at the first bad
    // second, not the calling test.
    void expect_absorbed(uint32_t seconds)
    {
        for (; seconds != 0; --seconds) {
            ASSERT_EQ(try_second(), 0U);
            // Whatever the replies say, the ordered DA must stay between zero and twice the
            // nominal value.
            ASSERT_THAT(dsp.orders.da, AllOf(Ge(0), Le(2 * dsp.nominal_da[t0])));
        }
    }

    // The fixed seed makes each run draw the same sequence, so a failure can be repeated.
    sim::Random random{7};
};

TEST_P(HostileDsp, ASilentBusyOrFailingDspIsReportedAndLeavesTheLockIntact)
{
    run_seconds(4500);
    const int32_t da = g_stData.slDacData[t0];
    const uint32_t seconds = g_ulTk3904SecCnt;

    dsp.silence.fail_next();
    EXPECT_EQ(try_second(), kMailboxNotIdle);
    dsp.word(sim::Dsp::kControl) = sim::Dsp::kCpuMark;
    EXPECT_EQ(try_second(), kMailboxNotIdle);
    // The occupied mailbox does not clear itself. The DSP's mark has to be put back, or the driver
    // fault below would not be reached.
    dsp.word(sim::Dsp::kControl) = sim::Dsp::kDspMark;
    driver.word_fault.fail_always();
    EXPECT_EQ(try_second(), driver.failure_code);
    driver.word_fault.clear();
    EXPECT_EQ(g_ulTk3904SecCnt, seconds) << "no second of made-up measurements";
    EXPECT_EQ(g_stData.slDacData[t0], da);

    EXPECT_LE(worst_ppb_over(1000), GetParam() == kNewAcr ? 3 : 15);
    EXPECT_TRUE(is_locked());
}

TEST_P(HostileDsp, AFailureAtAnyWordOfASecondCostsThatSecondOnly)
{
    // One good second is measured to learn how many word accesses it makes, and then each position
    // is made to fail in turn. The good second after each failure shows that nothing was left half
    // done.
    const uint64_t before = driver.word_fault.operations();
    run_seconds(1);
    const uint64_t accesses = driver.word_fault.operations() - before;
    for (uint64_t good = 0; good < accesses; ++good) {
        driver.word_fault.fail_after(good);
        ASSERT_EQ(try_second(), driver.failure_code) << "at access " << good;
        ASSERT_EQ(try_second(), 0U) << "after access " << good;
    }
}

TEST_P(HostileDsp, RandomRepliesAreAbsorbed)
{
    for (const uint32_t rarity : {2000, 50, 1}) {
        SCOPED_TRACE(rarity);
        garble_replies(rarity);
        expect_absorbed(3000);
    }
}

/// With sane stamps the ACR does not pause, so these delays reach all of its arithmetic.
TEST_P(HostileDsp, WildDelaysAreAbsorbedInEveryPhase)
{
    const auto wild_delays = [&](sim::Dsp::Report &report) {
        for (int32_t *delay : {&report.min_p, &report.mean_p, &report.max_p, &report.delay_p, &report.min_n,
                               &report.mean_n, &report.max_n, &report.delay_n}) {
            *delay = static_cast<int32_t>(wild_value());
        }
    };
    for (const uint32_t calm_seconds : {0, 700, 4200}) {
        SCOPED_TRACE(calm_seconds);
        // Hook and phase are reset so that the calm seconds are not spoiled by the previous round.
        // The calm spells of 0, 700 and 4200 seconds let the wild delays strike at different
        // stages.
        dsp.edit_report = nullptr;
        dsp.path.phase_ns = 0;
        start_acr(static_cast<Algorithm>(GetParam()), 100);
        run_seconds(calm_seconds);
        dsp.edit_report = wild_delays;
        expect_absorbed(2000);
    }
}

TEST_P(HostileDsp, ARandomStateCopyIsRefusedOrSurvived)
{
    for (int restart = 0; restart < 60; ++restart) {
        dsp.edit_output = nullptr;
        start_acr(static_cast<Algorithm>(GetParam()), 100);
        run_seconds(1);
        // Set after a clean start, so the second start() reads back a state copy with about one
        // field in five replaced. It may refuse that copy with 7 or accept it.
        garble_replies(5);
        EXPECT_THAT(start(0), AnyOf(0U, kOutOfRange));
        dsp.edit_output = nullptr;
        // Replies are clean again, but damaged state may have been accepted, so these seconds may
        // report an error as long as it is one of the listed codes.
        for (int second = 0; second < 70; ++second) EXPECT_THAT(try_second(), AnyOf(0U, 1U, kOutOfRange));
    }
}

INSTANTIATE_TEST_SUITE_P(BothAlgorithms, HostileDsp, Values(0U, 1U));

}  // namespace
