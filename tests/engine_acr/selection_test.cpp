/*
 * Checks the two choices that are made from jitter: the PLL bandwidth of each direction and which
 * directions steer. A first choice applies at once, while a later one in normal mode needs votes
 * from 30 windows. The votes and the choices outlast a call, so each window continues from the one
 * before.
 */
#include "tests/engine_acr/acr_test.hpp"

namespace {

class AcrSelection : public AcrTest {
protected:
    /// Returns direction 0's change flag of the last window.
    static uint32_t adapt(uint32_t mode, uint32_t jitter, int windows = 1)
    {
        const Two modes{mode, mode};
        const Two jitters{jitter, 0};
        // The 9s would show through if the call left the flags unwritten.
        Two changed{9, 9};
        for (int i = 0; i < windows; ++i) {
            CLK_FUNC_AdaptiveBW(modes.data(), acr.ulAcquireEndFlag, jitters.data(), changed.data());
        }
        return changed[0];
    }

    Two select(Two jitters, int windows = 1, Two modes = {kNormal, kNormal})
    {
        for (int i = 0; i < windows; ++i)
            CLK_FUNC_DirectionSelect(modes.data(), jitters.data(), steers.data());
        return steers;
    }

    Two steers{};
};

TEST_F(AcrSelection, FirstBandwidthAppliesAtOnce)
{
    const Two jitter_and_bandwidth[] = {{0, 240},    {100, 360},  {101, 180},  {801, 90},
                                        {10000, 45}, {10001, 20}, {50001, 10}, {1'000'000'001, 10}};
    for (const auto &[jitter, bandwidth] : jitter_and_bandwidth) {
        EXPECT_EQ(adapt(kFastFll, jitter), 0U);
        EXPECT_THAT(acr.ulAcrPllBandWidth, ElementsAre(bandwidth, 240)) << jitter;
    }
}

TEST_F(AcrSelection, TrackingBandwidthNeedsThirtyNetVotes)
{
    adapt(kFastFll, 90);
    // From 360, 29 votes for 180, 2 against and 2 for make 29, and one more window reaches 30.
    // Jitter 250 votes against the change although a first choice would give it 180 as well.
    adapt(kNormal, 300, 29);
    adapt(kNormal, 250, 2);
    EXPECT_EQ(adapt(kNormal, 300, 2), 0U);
    EXPECT_EQ(acr.ulAcrPllBandWidth[0], 360U);
    EXPECT_EQ(adapt(kNormal, 300), 1U);
    EXPECT_EQ(acr.ulAcrPllBandWidth[0], 180U);
    EXPECT_EQ(adapt(kNormal, 300), 0U);
}

TEST_F(AcrSelection, FirstChoiceOfDirectionsAppliesAtOnce)
{
    // One direction steers alone when the other's jitter is at least 250 and more than three times
    // its own: 1000 against 300 qualifies, 899 does not, and 249 fails although it is 24.9 times
    // 10.
    const struct {
        Two jitters, steers;
    } cases[] = {{{300, 1000}, {1, 0}},
                 {{1000, 300}, {0, 1}},
                 {{300, 899}, {1, 1}},
                 {{10, 249}, {1, 1}},
                 {{10, 250}, {1, 0}}};
    for (const auto &c : cases) {
        // Acquiring steers nothing and makes the next choice a first one again.
        EXPECT_EQ(select(c.jitters, 1, {kAcquiring, kAcquiring}), (Two{0, 0}));
        EXPECT_EQ(select(c.jitters), c.steers) << PrintToString(c.jitters);
    }
}

TEST_F(AcrSelection, LaterChoiceNeedsThirtyWindowsAndTheExactRatioFavoursNothing)
{
    select({300, 300});
    EXPECT_EQ(select({300, 1000}, 29), (Two{1, 1}));
    // 900 is exactly three times 300 and leaves the 29 votes as they are, so one more window
    // completes the 30.
    EXPECT_EQ(select({300, 900}, 5), (Two{1, 1}));
    EXPECT_EQ(select({300, 1000}), (Two{1, 0}));
}

TEST_F(AcrSelection, SettingsAcquisitionAndDelayStepsOverrideTheJitter)
{
    g_stState.ulAcrSpecifyDirection = 1;
    EXPECT_EQ(select({300, 9000}), (Two{0, 1}));
    EXPECT_EQ(select({300, 9000}, 1, {kNormal, kAcquiring}), (Two{0, 0}));
    g_stState.ulAcrOperationMode = 0;
    EXPECT_EQ(select({9000, 300}), (Two{1, 0}));
    acr.ulDelayRuleStepFlag[0] = 1;
    EXPECT_EQ(select({9000, 300}), (Two{0, 0}));
}

TEST_F(AcrSelection, LongWindowsSkipTheVotes)
{
    CLKCBB_PKTSELECT_LEN = 31;
    EXPECT_EQ(adapt(kNormal, 6000), 1U);
    EXPECT_EQ(select({300, 9000}), (Two{1, 1}));
}

}  // namespace
