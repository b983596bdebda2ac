// The search for a slow oscillation in one stretch of the periodic check's long series.
#pragma once

#include <cstdint>
#include <span>

#include "bsp/clk/acr_checks.h"

namespace bsp::clk::checks {

/// `delays` are 40 to 480 values in ns, oldest first and `spacing_s` seconds apart. Sets `found` when they
/// oscillate and leaves it alone otherwise. Returns an engine status.
uint32_t find_oscillation(std::span<const int32_t> delays, double spacing_s, CLK_PERIOD_STRUCT_S &work,
                          bool &found);

}  // namespace bsp::clk::checks
