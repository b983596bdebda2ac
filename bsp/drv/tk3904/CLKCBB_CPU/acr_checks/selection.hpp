// The selection method that the periodic check shares with packet selection.
#pragma once

#include <cstdint>

namespace bsp::clk::checks {

/// The mean of the minima of three equal sections, truncated. Values left over at the end are not used.
int32_t mean_of_section_minima(const int32_t *delays, uint32_t count);

}  // namespace bsp::clk::checks
