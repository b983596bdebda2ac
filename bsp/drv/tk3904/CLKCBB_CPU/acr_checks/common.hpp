// What the ACR's checks share: the selection methods, the sizes of their arrays, and votes.
#pragma once

#include <algorithm>
#include <cstdint>

#include "bsp/clk/acr.h"
#include "bsp/clk/acr_checks.h"
#include "bsp/clk/old_osc.h"
#include "bsp/clk/records.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"
#include "bsp/support/wrapping.hpp"

namespace bsp::clk::checks {

enum Method : uint32_t { kTrimmedMean, kMinimum, kSectionMinima, kMean, kMethodCount };

/// The mean is watched by the detectors but never chosen.
constexpr uint32_t kChoosableMethods = kMean;

constexpr uint32_t kLongestWindow = 120;      // seconds
constexpr uint32_t kLongestSeries = 181;      // windows
constexpr uint32_t kLongestAcquisition = 60;  // windows

/// A threshold that no delay exceeds, for the time of periodic PDV.
constexpr uint32_t kNoThreshold = 0x7FFFFFFF;

/// Limits are counted in windows of this many seconds and scaled for shorter ones.
constexpr uint32_t kStandardWindow = 30;

/// The outliers, in standard windows, that make a step of the path delay.
constexpr uint32_t kStepVotes = 6;

/// Divides by the seconds of a window; 0 when that is set to 0.
inline uint32_t over_window_length(uint32_t value)
{
    return CLKCBB_PKTSELECT_LEN == 0 ? 0 : value / CLKCBB_PKTSELECT_LEN;
}

/// 0 for a window longer than the standard one.
inline uint32_t windows_per_standard_window()
{
    return over_window_length(kStandardWindow);
}

/// Whether the ACR is being restarted, so that a check must forget its private state.
inline bool is_restarting()
{
    return g_stOldOsc.ModeChangeFlag == 1;
}

inline bool is_acquiring(uint32_t direction)
{
    return g_st3eAcrState.ulACRMode[direction] == kAcrAcquiring;
}

/// Whether a direction is in fast FLL or in the acquisition that leads there.
inline bool is_bound_for_fast_fll(uint32_t direction)
{
    return g_st3eAcrState.ulACRModeOld[direction] == kAcrFastFll;
}

/// Whether the direction exists and its method in use can index an array.
inline bool has_valid_method(uint32_t direction)
{
    return direction < kDirections && g_stData.ulSelMethod[direction] < kMethodCount;
}

/// The host may set limits that cross; the upper one then wins.
constexpr uint32_t limited(uint32_t value, uint32_t lower, uint32_t upper)
{
    return std::min(std::max(value, lower), upper);
}

constexpr uint32_t magnitude(int32_t value)
{
    return as_unsigned(wrap_abs(value));
}

/// Stops at 0.
constexpr void count_down(uint32_t &count, uint32_t step = 1)
{
    count -= std::min(count, step);
}

}  // namespace bsp::clk::checks
