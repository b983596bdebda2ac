// The coarse detector: marks outliers, and takes a run of them for a step of the path delay.
#include <array>

#include "bsp/drv/tk3904/CLKCBB_CPU/acr_checks/common.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::checks;

namespace {

// Kept between calls; cleared on a restart and when an acquisition ends.
std::array<std::array<uint32_t, kMethodCount>, kDirections> outlier_votes;

// The stage factors apply after the limits, so a wide-stage threshold can reach four times the
// upper limit.
uint32_t outlier_threshold(uint32_t pdv, uint32_t mode, uint32_t fast_fll_stage)
{
    if (g_st3eAcrState.ulPeriodicFlag == 1) return kNoThreshold;
    const uint32_t threshold =
        limited(pdv * CLKCBB_CURSORY_RATIO_THRES, CLKCBB_PDVJITTER_LOWLIMIT, CLKCBB_PDVJITTER_UPLIMIT);

    // The wide loops of the first two stages move the delays themselves.
    if (mode == kAcrFastFll && fast_fll_stage == kWideStage) return threshold * 4;
    if (mode == kAcrFastFll && fast_fll_stage == kMiddleStage) return threshold * 2;
    return threshold;
}

}  // namespace

uint32_t CLK_FUNC_PdvJitterGreatDetect(int32_t slArryForJitter[][kLongestSeries], uint32_t ulDirection,
                                       const uint32_t *ulPDVJitter, const int32_t *slEstPD,
                                       uint32_t ulFastPLLState)
{
    if (slArryForJitter == nullptr || ulDirection >= kDirections || ulPDVJitter == nullptr ||
        slEstPD == nullptr) {
        return bad_argument("CLK FUNC PdvJitterGreatDetect: CLKCBB ERR PARA\n");
    }
    if (is_restarting()) outlier_votes = {};

    auto &acr = g_st3eAcrState;
    auto &votes = outlier_votes[ulDirection];
    const uint32_t mode = acr.ulACRMode[ulDirection];
    // Nothing is judged during an acquisition. The votes go in the window that carries the end
    // flag, so old outliers do not count against the newly acquired delays.
    if (mode == kAcrAcquiring) {
        if (acr.ulAcquireEndFlag[ulDirection] == 1) votes = {};
        return kOk;
    }
    // Here any method can raise the step flag, whereas the fine detector listens only to the one
    // in use.
    for (uint32_t method = 0; method < kMethodCount; ++method) {
        int32_t &newest = slArryForJitter[method][0];
        const int32_t error = wrap_sub(newest, slEstPD[method]);
        if (magnitude(error) <= outlier_threshold(ulPDVJitter[method], mode, ulFastPLLState)) {
            count_down(votes[method]);
            continue;
        }
        // Overwrites the caller's newest delay in place. The marker keeps the sign of the error,
        // so later readers can still tell the side of the outlier.
        newest = error < 0 ? -kInvalidMarker : kInvalidMarker;
        // A quiet window takes votes back through count_down, so scattered outliers are slower to
        // reach the limit than an unbroken run.
        if (++votes[method] >= kStepVotes * windows_per_standard_window())
            acr.ulDelayRuleStepFlag[ulDirection] = 1;
    }
    return kOk;
}
