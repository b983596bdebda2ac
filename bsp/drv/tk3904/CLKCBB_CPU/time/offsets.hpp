// The history of time offsets.
#pragma once

#include "bsp/clk/records.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/history.hpp"
#include "bsp/support/wrapping.hpp"

namespace bsp::clk {

inline void record_offset(CLKCBB_OFFSET_STRUCT_S offset)
{
    push_front(g_stData.strAdjustedOffset, offset);
}

/// The offset without its whole seconds.
constexpr int32_t signed_nanoseconds(CLKCBB_OFFSET_STRUCT_S offset)
{
    const int32_t magnitude = as_signed(offset.ulNan);
    return offset.ulSign == SIGN_POSITIVE ? magnitude : wrap_neg(magnitude);
}

}  // namespace bsp::clk
