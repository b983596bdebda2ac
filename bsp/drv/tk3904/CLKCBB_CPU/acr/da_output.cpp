// Turns the PLL results into the DA. A correction of direction P lowers it, one of direction N raises it.
#include <array>

#include "bsp/drv/tk3904/CLKCBB_CPU/acr/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/history.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::acr;

namespace {

using Pair = std::array<uint32_t, kDirections>;

/// What the last window left.
struct Previous {
    Pair ulACRModeOld = {kAcrAcquiring, kAcrAcquiring};
    Pair ulUsefulFlagOld = {1, 1};
    int32_t slRemainder = 0;  ///< of the halved sum of both directions
};

constinit Previous previous;

void fall_back_to_keep_da(int32_t &da)
{
    da = g_stSecondInfoToDsp.slToDspKeepDA[CLKCBB_1588_T0];
    g_st3eAcrState.ulDaNoKeepFlag[CLKCBB_1588_T0] = 1;
}

void clear_detector()
{
    CLK_FUNC_DADetect(0, 1, nullptr, nullptr);
}

void hold_without_direction(int32_t &da)
{
    fall_back_to_keep_da(da);
    if (is_bound_for_fast_fll(kDirectionP)) da = g_stState.slKeepDataMeanHalfNew[CLKCBB_1588_T0];
    previous.slRemainder = 0;
    clear_detector();
}

/// The first direction to steer after an acquisition is no change: its histories are fresh.
bool directions_changed(const Pair &steers)
{
    if (steers == previous.ulUsefulFlagOld) return false;
    for (uint32_t direction = 0; direction < kDirections; ++direction) {
        const uint32_t steered = previous.ulUsefulFlagOld[direction];
        const bool joins =
            steered == 0 && steers[direction] == 1 && previous.ulACRModeOld[direction] == kAcrNormal;
        if (steered == 1 || joins) return true;
    }
    return false;
}

void restart_with_new_directions(int32_t &da)
{
    fall_back_to_keep_da(da);
    previous.slRemainder = 0;
    const bool both_steered = previous.ulUsefulFlagOld == Pair{1, 1};
    for (uint32_t direction = 0; direction < kDirections; ++direction) {
        if (previous.ulUsefulFlagOld[direction] == 1 && !both_steered) {
            g_st3eAcrState.ulBWChangeFlag[direction] = 1;
        } else {
            g_st3eAcrState.ulDirChangeFlag[direction] = 1;
        }
    }
}

int32_t combined_correction(const Pair &steers, const int32_t *results)
{
    const int32_t sum = wrap_sub(wrap_mul(as_signed(steers[kDirectionP]), results[kDirectionP]),
                                 wrap_mul(as_signed(steers[kDirectionN]), results[kDirectionN]));
    if (steers != Pair{1, 1}) {
        previous.slRemainder = 0;
        return sum;
    }
    const int32_t doubled = wrap_add(sum, previous.slRemainder);
    previous.slRemainder = doubled % 2;
    return doubled / 2;
}

void steer(int32_t &da, int32_t correction, const Pair &modes, bool test_for_jump)
{
    g_st3eAcrState.ulDaNoKeepFlag[CLKCBB_1588_T0] = 0;
    const int32_t candidate = wrap_sub(da, correction);
    uint32_t allowed = 1;
    uint32_t refused_repeatedly = 0;
    if (test_for_jump) CLK_FUNC_DADetect(candidate, 0, &allowed, &refused_repeatedly);
    if (allowed == 1) {
        da = candidate;
        return;
    }

    fall_back_to_keep_da(da);
    for (uint32_t direction = 0; direction < kDirections; ++direction) {
        if (modes[direction] == kAcrNormal && refused_repeatedly == 1) {
            g_st3eAcrState.ulDelayRuleStepFlag[direction] = 1;
        } else {
            g_st3eAcrState.ulBWChangeFlag[direction] = 1;
        }
    }
}

bool one_shot_pending(uint32_t direction)
{
    return g_st3eAcrState.ulFastFLLAjustFlag[direction] == 1;
}

}  // namespace

uint32_t CLK_FUNC_FastFllAjust(const int32_t *slPllAdjustValue, int32_t *pslDacData)
{
    if (slPllAdjustValue == nullptr || pslDacData == nullptr) return kBadArgument;

    const bool n_is_quieter =
        g_st3eAcrState.ulJitterValue[kDirectionN] < g_st3eAcrState.ulJitterValue[kDirectionP];
    if (one_shot_pending(kDirectionN) && (n_is_quieter || !one_shot_pending(kDirectionP))) {
        *pslDacData = wrap_add(*pslDacData, slPllAdjustValue[kDirectionN]);
    } else if (one_shot_pending(kDirectionP)) {
        *pslDacData = wrap_sub(*pslDacData, slPllAdjustValue[kDirectionP]);
    }

    set_both(g_st3eAcrState.ulFastFLLAjustFlag, 0);
    for (uint32_t &windows : g_st3eAcrState.ulFastFllTime) ++windows;
    g_st3eAcrState.ulDaNoKeepFlag[CLKCBB_1588_T0] = 1;
    push_front(g_stData.slKeepData[CLKCBB_1588_T0], *pslDacData);
    ++g_stState.ulKeepDataCount[CLKCBB_1588_T0];
    return kOk;
}

uint32_t CLK_FUNC_PllAdjustResToDA(const uint32_t *ulACRMode, const uint32_t *ulDirectionUsefulFlag,
                                   const uint32_t *ulBWChangeFlag, int32_t *slPllAdjustValue,
                                   int32_t *pslDacData)
{
    if (ulACRMode == nullptr || ulDirectionUsefulFlag == nullptr || ulBWChangeFlag == nullptr ||
        slPllAdjustValue == nullptr || pslDacData == nullptr) {
        return bad_argument("CLK FUNC PllAdjustResToDA: CLKCBB ERR PARA\n");
    }
    const Pair modes{ulACRMode[kDirectionP], ulACRMode[kDirectionN]};
    const Pair steers{ulDirectionUsefulFlag[kDirectionP], ulDirectionUsefulFlag[kDirectionN]};
    if (is_restarting()) previous = {};

    uint32_t suppressed = 0;
    CLK_FUNC_DADetectSuppress(0, &suppressed);
    if (suppressed) clear_detector();

    if (one_shot_pending(kDirectionP) || one_shot_pending(kDirectionN)) {
        CLK_FUNC_FastFllAjust(slPllAdjustValue, pslDacData);
    } else if (steers == Pair{0, 0}) {
        hold_without_direction(*pslDacData);
    } else if (directions_changed(steers)) {
        restart_with_new_directions(*pslDacData);
    } else if (ulBWChangeFlag[kDirectionP] == 1 || ulBWChangeFlag[kDirectionN] == 1) {
        fall_back_to_keep_da(*pslDacData);
        set_both(g_st3eAcrState.ulBWChangeFlag, 1);
    } else {
        const bool test_for_jump = g_st3eAcrState.ulPeriodicFlag == 0 && !suppressed;
        steer(*pslDacData, combined_correction(steers, slPllAdjustValue), modes, test_for_jump);
    }

    previous.ulACRModeOld = modes;
    previous.ulUsefulFlagOld = steers;
    std::fill_n(slPllAdjustValue, kDirections, 0);
    return kOk;
}
