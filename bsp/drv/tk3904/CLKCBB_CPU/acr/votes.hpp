// How long a new bandwidth or a new choice of directions has to be favoured before it applies.
#pragma once

#include "bsp/drv/tk3904/CLKCBB_CPU/acr/common.hpp"

namespace bsp::clk::acr {

/// About 15 minutes of windows. It is 0 for windows longer than 30 s: every choice then applies at once.
inline uint32_t vote_limit()
{
    return 30 * windows_per_standard_window();
}

}  // namespace bsp::clk::acr
