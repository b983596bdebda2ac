/*
 * Checks a two-direction mode machine and the lock verdict drawn from its modes, without starting
 * the engine. The mode tests put flags and counters into the shared acr state, call
 * CLK_FUNC_AcrMode once per situation and read back what changed; the lock test passes its modes
 * as plain arguments. Current and previous modes are in-out arrays with one entry per direction, P
 * at index 0.
 */
#include <array>

#include "tests/engine_numerics/fixture.hpp"

namespace {

using AcrModes = NumericsTest;
using Both = std::array<uint32_t, 2>;

enum WorkMode : uint32_t { kTrace = 1, kHold, kFree };

TEST_F(AcrModes, FollowTheFlagsAndTheWorkMode)
{
    const struct {
        const char *name;
        WorkMode work;
        Both modes, old;
        uint32_t acquired, stepped, fll_ended;  // of direction P
        Both new_modes, new_old, acquisitions;
    } cases[] = {
        {"acquisition ends", kTrace, {1, 1}, {3, 2}, 1, 1, 0, {3, 1}, {3, 2}, {0, 0}},
        {"step in fast FLL", kTrace, {2, 3}, {3, 3}, 0, 1, 0, {1, 1}, {2, 2}, {1, 1}},
        {"end of fast FLL beats a step", kTrace, {2, 2}, {3, 3}, 0, 1, 1, {3, 1}, {2, 2}, {1, 1}},
        {"step in tracking", kTrace, {3, 3}, {2, 2}, 0, 1, 0, {1, 3}, {3, 3}, {1, 0}},
        {"hold while re-acquiring", kHold, {1, 2}, {3, 2}, 0, 0, 0, {1, 1}, {3, 3}, {0, 0}},
        {"hold before the lock", kHold, {2, 3}, {3, 3}, 0, 0, 0, {1, 1}, {2, 2}, {0, 0}},
        {"free", kFree, {3, 3}, {3, 3}, 0, 0, 0, {1, 1}, {2, 2}, {0, 0}},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the state starts the counters at zero, so the expected acquisitions are those
        // of this one call.
        acr = {};
        acr.ulAcquireEndFlag[0] = c.acquired;
        acr.ulDelayRuleStepFlag[0] = c.stepped;
        acr.ulFastFllEndFlag[0] = c.fll_ended;
        EXPECT_EQ(CLK_FUNC_AcrMode(c.modes.data(), c.old.data(), c.work), 0U);
        EXPECT_EQ(c.modes, c.new_modes);
        EXPECT_EQ(c.old, c.new_old);
        EXPECT_THAT(acr.ulAcquiringCnt, ElementsAreArray(c.acquisitions));
        // The call uses up this flag: the first row goes in with 1 and has to come back with 0.
        EXPECT_EQ(acr.ulAcquireEndFlag[0], 0U);
    }
}

TEST_F(AcrModes, LargeOffsetRestartsBothAndDropsTheHoldoverData)
{
    CLKCBB_1588_T0 = CHN_T0B;
    std::ranges::fill(g_stState.ulKeepDataCount, 9);
    std::ranges::fill(acr.ulACRMode, kNormal);
    std::ranges::fill(acr.ulFastFllTime, 7);
    acr.ulFreqOffsetGreatFlag = 1;
    CLK_FUNC_AcrMode(acr.ulACRMode, acr.ulACRModeOld, kTrace);

    EXPECT_THAT(acr.ulACRMode, Each(kAcquiring));
    EXPECT_THAT(acr.ulACRModeOld, Each(kFastFll));
    EXPECT_THAT(acr.ulFastFllTime, Each(0));
    // Channel T0B is index 1, so its count falls to 0 while both neighbours keep 9.
    EXPECT_THAT(g_stState.ulKeepDataCount, ElementsAre(9, 0, 9));
    EXPECT_EQ(g_stState.ulACRNormalToFastCnt, 2U);
    EXPECT_EQ(g_stState.ulAcrIntoFastFllReason, 1U);
}

TEST_F(AcrModes, LockIsGainedInTrackingAndLostOnlyOutsideTrace)
{
    const auto judged = [](uint32_t mode, uint32_t old, WorkMode work) {
        // 9 is neither verdict, so finding it again shows that the call left the output alone.
        uint32_t lock = 9;
        CLK_FUNC_IsLockedAcr(mode, old, work, &lock);
        return lock;
    };
    EXPECT_EQ(judged(kNormal, kFastFll, kTrace), 1U);
    EXPECT_EQ(judged(kAcquiring, kNormal, kTrace), 1U);
    EXPECT_EQ(judged(kFastFll, kNormal, kTrace), 9U);
    EXPECT_EQ(judged(kNormal, kNormal, kHold), 0U);
}

}  // namespace
