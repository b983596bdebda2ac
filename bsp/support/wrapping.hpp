// 32-bit signed arithmetic that wraps around as the board's processor does, without undefined behaviour.
#pragma once

#include <cstdint>
#include <limits>

namespace bsp {

/// The same 32 bits, read with the other signedness.
constexpr int32_t as_signed(uint32_t value)
{
    return static_cast<int32_t>(value);
}

constexpr uint32_t as_unsigned(int32_t value)
{
    return static_cast<uint32_t>(value);
}

constexpr int32_t wrap_add(int32_t a, int32_t b)
{
    return as_signed(as_unsigned(a) + as_unsigned(b));
}

constexpr int32_t wrap_sub(int32_t a, int32_t b)
{
    return as_signed(as_unsigned(a) - as_unsigned(b));
}

constexpr int32_t wrap_mul(int32_t a, int32_t b)
{
    return as_signed(as_unsigned(a) * as_unsigned(b));
}

constexpr int32_t wrap_neg(int32_t value)
{
    return wrap_sub(0, value);
}

/// The most negative value stays as it is.
constexpr int32_t wrap_abs(int32_t value)
{
    return value < 0 ? wrap_neg(value) : value;
}

/// Truncates toward zero. The board's processor does not trap on a zero divisor; here that gives 0.
constexpr int32_t wrap_div(int32_t dividend, int32_t divisor)
{
    if (divisor == 0) return 0;
    return divisor == -1 ? wrap_neg(dividend) : dividend / divisor;
}

/// Truncates toward zero and stops at the ends of the integer's range; NaN gives 0.
template <typename Integer>
constexpr Integer saturate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (__builtin_isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

}  // namespace bsp
