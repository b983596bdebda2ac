// What the steps of the new ACR share.
#pragma once

#include <algorithm>
#include <cstdint>

#include "bsp/clk/acr.h"
#include "bsp/clk/records.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/acr_checks/common.hpp"
#include "bsp/support/wrapping.hpp"

namespace bsp::clk::acr {

using checks::is_restarting;
using checks::kChoosableMethods;
using checks::kLongestAcquisition;
using checks::kLongestSeries;
using checks::kMethodCount;
using checks::windows_per_standard_window;

/// The value of ulAcrIntoFastFllReason after a start or a change of source.
constexpr uint32_t kFastFllAfterStart = 2;

/// Whether a direction is in fast FLL or in the acquisition that leads there.
inline bool is_bound_for_fast_fll(uint32_t direction)
{
    return g_st3eAcrState.ulACRModeOld[direction] == kAcrFastFll;
}

/// Whether the host's settings allow a direction to be used. They always allow at least one.
inline bool is_enabled(uint32_t direction)
{
    const uint32_t chosen = g_stState.ulAcrOperationMode == 0 ? kDirectionP : g_stState.ulAcrSpecifyDirection;
    return chosen == direction || chosen >= kDirections;
}

/// The whole windows that fit into a time.
inline uint32_t windows_in(uint32_t seconds)
{
    return CLKCBB_PKTSELECT_LEN == 0 ? 0 : seconds / CLKCBB_PKTSELECT_LEN;
}

constexpr bool is_invalid(int32_t delay)
{
    return wrap_abs(delay) == kInvalidMarker;
}

constexpr uint32_t magnitude(int32_t value)
{
    return as_unsigned(wrap_abs(value));
}

constexpr void count_up(uint32_t &count, uint32_t limit)
{
    count = std::min(count + 1, limit);
}

constexpr void count_down(uint32_t &count)
{
    if (count != 0) --count;
}

constexpr void set_both(uint32_t (&per_direction)[kDirections], uint32_t value)
{
    per_direction[kDirectionP] = value;
    per_direction[kDirectionN] = value;
}

}  // namespace bsp::clk::acr
