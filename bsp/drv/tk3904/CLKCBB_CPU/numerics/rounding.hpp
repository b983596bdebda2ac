// The engine's rounding of doubles: halves go away from zero, the result saturates, and NaN gives 0.
#pragma once

#include <cstdint>

#include "bsp/support/wrapping.hpp"

namespace bsp::clk {

template <typename Integer>
constexpr Integer round_to(double value)
{
    return saturate<Integer>(value < 0 ? value - 0.5 : value + 0.5);
}

}  // namespace bsp::clk
