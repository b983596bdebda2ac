// What the steps on a direction's delay histories share.
#pragma once

#include "bsp/drv/tk3904/CLKCBB_CPU/acr/common.hpp"

namespace bsp::clk::acr {

/// Whether the direction, its selection methods and the size all stay within the histories' arrays.
inline bool fits_histories(uint32_t direction, uint32_t acquire_size)
{
    return checks::has_valid_method(direction) && acquire_size <= kLongestAcquisition &&
           g_stData.ulSelMethodNew[direction] < kMethodCount;
}

/// The most windows that a jitter or a mean delay is taken over.
constexpr uint32_t estimate_length(uint32_t acquire_size)
{
    return 3 * acquire_size;
}

/// An invalid delay keeps its mark.
constexpr void shift_if_valid(int32_t &delay, int32_t shift)
{
    if (!is_invalid(delay)) delay = wrap_sub(delay, shift);
}

}  // namespace bsp::clk::acr
