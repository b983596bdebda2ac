// The fine detector: a lasting one-sided departure from the predicted delay is a step of the path.
#include <array>

#include "bsp/drv/tk3904/CLKCBB_CPU/acr_checks/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/history.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::checks;

namespace {

// Multiplied by the windows in a standard window: with 2 of them, a method needs 20 votes before
// its series is replaced.
constexpr uint32_t kReseedVotes = 10;  // outliers of either sign, in standard windows
// An outlier adds one vote but a contrary window takes two away, so a count grows over time only
// if its outliers outnumber the contrary windows by more than two to one.
constexpr uint32_t kVotesLostPerContraryWindow = 2;
// Renewals after a restart use 3, then 2, then 1 from there on, so the threshold starts loose and
// tightens.
constexpr uint32_t kFirstEnlargeRatio = 3;
constexpr uint32_t kAcquisitionsRemembered = 3;

/// Follows the delays of one method in one direction. `acquire_size` is the length of an acquisition in
/// windows, which is also the interval at which the threshold is renewed.
struct StepDetector {
    int32_t series[kLongestSeries];  // without outliers, relative to the delay rule
    uint32_t valid;
    uint32_t up_votes;
    uint32_t down_votes;
    uint32_t all_votes;
    uint32_t enlarge_ratio;
    // Counts accepted windows only; an outlier does not age the threshold.
    uint32_t threshold_age;
    uint32_t threshold;

    // Starts afresh from a newest-first row. The threshold of 0 is not compared with any delay,
    // because reseed sets the age to `acquire_size` and observe, given the same size, renews the
    // threshold first.
    void restart(const int32_t *row, uint32_t row_count, uint32_t acquire_size)
    {
        std::copy_n(row, kLongestSeries, series);
        reseed(row, row_count, acquire_size);
        up_votes = 0;
        down_votes = 0;
        threshold = 0;
        enlarge_ratio = kFirstEnlargeRatio;
    }

    // Replaces the history but keeps the up and down votes and the enlarge ratio, so progress
    // towards a step survives. Entries beyond `row_count` are left from the older series; `valid`
    // keeps them out of the estimates.
    void reseed(const int32_t *row, uint32_t row_count, uint32_t acquire_size)
    {
        std::copy_n(row, std::min(row_count, kLongestSeries), series);
        valid = std::min(row_count, kAcquisitionsRemembered * acquire_size);
        all_votes = 0;
        threshold_age = acquire_size;
    }

    uint32_t renew_threshold(uint32_t direction)
    {
        if (const uint32_t code =
                CLK_FUNC_CalcPreciseThresh(direction, series, valid, &enlarge_ratio, &threshold)) {
            return fail(code, "CLK FUNC DelayRuleDetect: CLK FUNC CalcPreciseThresh return is %d\n");
        }
        // Replaced after the calculation, so the enlarge ratio steps down even while the periodic
        // flag is set.
        if (g_st3eAcrState.ulPeriodicFlag == 1) threshold = kNoThreshold;
        threshold_age = 0;
        return kOk;
    }

    uint32_t observe(int32_t delay, uint32_t direction, uint32_t acquire_size)
    {
        if (threshold_age >= acquire_size) {
            if (const uint32_t code = renew_threshold(direction)) return code;
        }
        uint32_t pdv = 0;
        int32_t prediction = 0;
        if (const uint32_t code = CLK_FUNC_CalcPDVJitter(series, valid, &pdv, &prediction)) {
            return fail(code, "CLK FUNC DelayRuleDetect: CLK FUNC CalcPDVJitter return is %d\n");
        }
        const int32_t error = wrap_sub(delay, prediction);
        // An outlier returns early and stays out of the series. Otherwise a step would pull the
        // prediction towards itself and its votes would dry up before they reached the limit.
        if (magnitude(error) > threshold) {
            ++all_votes;
            ++(error > 0 ? up_votes : down_votes);
            count_down(error > 0 ? down_votes : up_votes, kVotesLostPerContraryWindow);
            return kOk;
        }
        for (uint32_t *votes : {&all_votes, &up_votes, &down_votes})
            count_down(*votes, kVotesLostPerContraryWindow);
        // The delay joins the series only after it has been judged against the earlier ones. With
        // an acquisition of 20 windows, `valid` grows to 60 at most.
        push_front(series, delay);
        valid = std::min(valid + 1, kAcquisitionsRemembered * acquire_size);
        ++threshold_age;
        return kOk;
    }
};

std::array<std::array<StepDetector, kMethodCount>, kDirections> all_detectors;

// Moves the delay rule and rebases the stored series, which are relative to it. With a rule of
// 1000 and a stored 50, a shift of 30 gives 1030 and 20: still 1050 in absolute terms.
void follow_shift(uint32_t direction, int32_t shift)
{
    const auto &acr = g_st3eAcrState;
    if (acr.ulSelectMethodChangeFlag[direction] != 1 && acr.ulDelayRuleShiftFlag[direction] != 1) return;
    g_stData.slDelayRule[direction] = wrap_add(g_stData.slDelayRule[direction], shift);
    for (StepDetector &detector : all_detectors[direction]) subtract_from_all(detector.series, shift);
}

}  // namespace

uint32_t CLK_FUNC_DelayRuleDetect(int32_t slArryForJitter[][kLongestSeries],
                                  const uint32_t *ulUsefulDataForJitterCnt, uint32_t ulAcquireSize,
                                  uint32_t ulDirection, uint32_t ulFineDetectFlag,
                                  int32_t slDelayRuleShiftValue)
{
    if (slArryForJitter == nullptr || ulUsefulDataForJitterCnt == nullptr || !has_valid_method(ulDirection)) {
        return bad_argument("CLK_FUNC_DelayRuleDetect: CLKCBB ERR PARA\n");
    }
    if (is_restarting()) all_detectors = {};
    // Comes before the acquiring branch, so the rule moves even in a window that overwrites the
    // series.
    follow_shift(ulDirection, slDelayRuleShiftValue);

    auto &detectors = all_detectors[ulDirection];
    if (is_acquiring(ulDirection) || ulFineDetectFlag == 0) {
        for (uint32_t method = 0; method < kMethodCount; ++method) {
            detectors[method].restart(slArryForJitter[method], ulUsefulDataForJitterCnt[method],
                                      ulAcquireSize);
        }
        return kOk;
    }
    for (uint32_t method = 0; method < kMethodCount; ++method) {
        if (const uint32_t code =
                detectors[method].observe(slArryForJitter[method][0], ulDirection, ulAcquireSize)) {
            return code;
        }
    }

    // With a limit of 0 votes, every window would be a step.
    const uint32_t scale = std::max(windows_per_standard_window(), 1U);
    // Every method is followed, but only the one in use can report a step.
    const StepDetector &in_use = detectors[g_stData.ulSelMethod[ulDirection]];
    if (std::max(in_use.up_votes, in_use.down_votes) >= kStepVotes * scale) {
        g_st3eAcrState.ulDelayRuleStepFlag[ulDirection] = 1;
        return kOk;
    }
    // Outliers of alternating sign wear down each other's one-sided votes yet add up in
    // `all_votes`. Such a series no longer describes the delays, so the caller's row takes its
    // place.
    for (uint32_t method = 0; method < kMethodCount; ++method) {
        if (detectors[method].all_votes >= kReseedVotes * scale) {
            detectors[method].reseed(slArryForJitter[method], ulUsefulDataForJitterCnt[method],
                                     ulAcquireSize);
        }
    }
    return kOk;
}
