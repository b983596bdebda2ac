// The engine's numbering of the chip's PLLs.
#pragma once

#include <cstdint>

namespace bsp::clk {

/// Scoped, because the chip driver's PLL_TYPE gives the same names other values.
enum class PLL_INDEX : uint32_t { PLL2M_T4A, PLL2M_T4B, PLLXO, T0APLL, T0BPLL, RPLL };

}  // namespace bsp::clk
