// 64-bit division with shifts and subtractions only, for processors that divide 32-bit words alone: there a
// `/` on 64-bit values calls the very functions that this serves.
#pragma once

#include <cstdint>

namespace day {

struct Division {
    uint64_t quotient;
    uint64_t remainder;
};

/// Long division one bit at a time; two 32-bit values take the processor's own divide. Traps for 0.
inline Division divide(uint64_t dividend, uint64_t divisor)
{
    if (divisor == 0) __builtin_trap();
    if ((dividend >> 32) == 0 && (divisor >> 32) == 0) {
        const auto low_dividend = static_cast<uint32_t>(dividend);
        const auto low_divisor = static_cast<uint32_t>(divisor);
        return {low_dividend / low_divisor, low_dividend % low_divisor};
    }
    Division result{0, 0};
    // The remainder never exceeds the dividend's bits above `bit`, so its shift cannot overflow.
    for (int bit = 63; bit >= 0; --bit) {
        result.remainder = (result.remainder << 1) | ((dividend >> bit) & 1);
        if (result.remainder >= divisor) {
            result.remainder -= divisor;
            result.quotient |= uint64_t{1} << bit;
        }
    }
    return result;
}

/// C's signed division: the quotient truncated towards zero, the remainder with the dividend's sign. The
/// results are in two's complement, as the quotient of INT64_MIN by -1 has no other value.
inline Division divide_signed(int64_t dividend, int64_t divisor)
{
    const auto magnitude = [](int64_t value) {
        return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    };
    const Division unsigned_result = divide(magnitude(dividend), magnitude(divisor));
    const bool negative_quotient = (dividend < 0) != (divisor < 0);
    return {negative_quotient ? 0 - unsigned_result.quotient : unsigned_result.quotient,
            dividend < 0 ? 0 - unsigned_result.remainder : unsigned_result.remainder};
}

}  // namespace day
