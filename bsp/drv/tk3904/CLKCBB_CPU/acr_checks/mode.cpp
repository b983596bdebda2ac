// The mode machine of the two directions.
#include "bsp/drv/tk3904/CLKCBB_CPU/acr_checks/common.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::checks;

namespace {

/// `modes` are the current modes; `resumed` the ones that follow an acquisition.
struct ModeMachine {
    // Both point into the caller's arrays, indexed by direction, so a change made while advancing
    // one direction is seen at once by the other.
    uint32_t *modes;
    uint32_t *resumed;

    void acquire_both(uint32_t then) const
    {
        std::fill_n(resumed, kDirections, then);
        std::fill_n(modes, kDirections, kAcrAcquiring);
    }

    // Leaves `resumed` alone: the caller must have set the mode to return to. Unlike acquire_both,
    // it counts the acquisition.
    void start_acquisition(uint32_t direction) const
    {
        modes[direction] = kAcrAcquiring;
        ++g_st3eAcrState.ulAcquiringCnt[direction];
    }

    void advance(uint32_t direction) const
    {
        auto &acr = g_st3eAcrState;
        const bool delay_stepped = acr.ulDelayRuleStepFlag[direction] == 1;
        switch (modes[direction]) {
            case kAcrAcquiring:
                if (acr.ulAcquireEndFlag[direction] == 1) {
                    modes[direction] = resumed[direction];
                    // Consumed here, so one finished acquisition ends the acquiring mode only
                    // once.
                    acr.ulAcquireEndFlag[direction] = 0;
                }
                break;
            case kAcrFastFll:
                // In this mode the directions are coupled: a step in one sends both to acquire,
                // and both come back to the fast FLL.
                std::fill_n(resumed, kDirections, kAcrFastFll);
                if (delay_stepped) {
                    start_acquisition(kDirectionP);
                    start_acquisition(kDirectionN);
                }
                if (acr.ulFastFllEndFlag[direction] == 1) modes[direction] = kAcrNormal;
                break;
            case kAcrNormal:
                resumed[direction] = kAcrNormal;
                // In normal mode only the direction that stepped acquires again; the other keeps
                // running.
                if (delay_stepped) start_acquisition(direction);
                break;
            default: break;
        }
    }

    // Clears the timer and end flag of one direction but sends both to acquire, so the caller runs
    // it for each direction.
    void restart_for_large_offset(uint32_t direction) const
    {
        g_stState.ulAcrIntoFastFllReason = kFastFllAfterLargeOffset;
        ++g_stState.ulACRNormalToFastCnt;
        g_stState.ulKeepDataCount[CLKCBB_1588_T0] = 0;
        g_st3eAcrState.ulFastFllTime[direction] = 0;
        g_st3eAcrState.ulFastFllEndFlag[direction] = 0;
        acquire_both(kAcrFastFll);
    }
};

// An acquisition that will return to normal mode still counts as tracking, so a path step does not
// by itself lose the lock.
bool is_tracking(uint32_t mode, uint32_t resumed)
{
    return mode == kAcrNormal || (mode == kAcrAcquiring && resumed == kAcrNormal);
}

}  // namespace

uint32_t CLK_FUNC_AcrMode(uint32_t *ulAcrModeOut, uint32_t *ulAcrModeOldOut, uint32_t ulPllWorkMode)
{
    if (ulAcrModeOut == nullptr || ulAcrModeOldOut == nullptr) {
        return bad_argument("CLK FUNC AcrMode: CLKCBB ERR PARA\n");
    }
    const ModeMachine machine{ulAcrModeOut, ulAcrModeOldOut};
    if (ulPllWorkMode != kPllTrace) {
        // The outcome is acquiring with normal to follow, which is_tracking accepts again, so the
        // lock survives any number of hold windows. One window in another non-trace mode sets the
        // fast FLL to follow, and a later hold cannot bring the lock back.
        const bool holds_a_lock =
            ulPllWorkMode == kPllHold && is_tracking(ulAcrModeOut[kDirectionP], ulAcrModeOldOut[kDirectionP]);
        machine.acquire_both(holds_a_lock ? kAcrNormal : kAcrFastFll);
        return kOk;
    }
    for (uint32_t direction = 0; direction < kDirections; ++direction) {
        machine.advance(direction);
        // Runs after advance, so a large offset overrides whatever mode was just chosen.
        if (g_st3eAcrState.ulFreqOffsetGreatFlag == 1) machine.restart_for_large_offset(direction);
    }
    return kOk;
}

// While tracing in a mode that is not tracking, `*pulOut` keeps its earlier value, so the caller
// must initialise it.
uint32_t CLK_FUNC_IsLockedAcr(uint32_t ulAcrMode, uint32_t ulAcrModeOld, uint32_t ulPllWorkMode,
                              uint32_t *pulOut)
{
    if (pulOut == nullptr) return bad_argument("CLK FUNC IsLockedAcr: CLKCBB ERR PARA\n");
    if (ulPllWorkMode != kPllTrace) {
        *pulOut = 0;
    } else if (is_tracking(ulAcrMode, ulAcrModeOld)) {
        *pulOut = 1;
    }
    return kOk;
}
