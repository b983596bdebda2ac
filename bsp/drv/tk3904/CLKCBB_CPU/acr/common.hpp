// What the steps of the new ACR share.
#pragma once

#include <algorithm>
#include <cstdint>

#include "bsp/clk/acr.h"
#include "bsp/clk/records.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/acr_checks/common.hpp"
#include "bsp/support/wrapping.hpp"

namespace bsp::clk::acr {

using checks::count_down;
using checks::is_acquiring;
using checks::is_bound_for_fast_fll;
using checks::is_restarting;
using checks::kChoosableMethods;
using checks::kLongestAcquisition;
using checks::kLongestSeries;
using checks::kMethodCount;
using checks::magnitude;
using checks::over_window_length;
using checks::windows_per_standard_window;

/// Whether the host's settings allow a direction to be used. They always allow at least one.
inline bool is_enabled(uint32_t direction)
{
    const uint32_t chosen =
        g_stState.ulAcrOperationMode == kOneWayOperation ? kDirectionP : g_stState.ulAcrSpecifyDirection;
    return chosen == direction || chosen >= kDirections;
}

constexpr bool is_invalid(int32_t delay)
{
    return wrap_abs(delay) == kInvalidMarker;
}

constexpr void count_up(uint32_t &count, uint32_t limit)
{
    count = std::min(count + 1, limit);
}

constexpr void set_both(uint32_t (&per_direction)[kDirections], uint32_t value)
{
    per_direction[kDirectionP] = value;
    per_direction[kDirectionN] = value;
}

}  // namespace bsp::clk::acr
