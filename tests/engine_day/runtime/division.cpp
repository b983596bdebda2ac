// The 64-bit divisions that 32-bit PowerPC code calls as functions.
#include <cstdint>

#include "tests/engine_day/runtime/long_division.hpp"

extern "C" {

uint64_t __udivdi3(uint64_t dividend, uint64_t divisor)  // NOLINT(bugprone-reserved-identifier)
{
    return day::divide(dividend, divisor).quotient;
}

uint64_t __umoddi3(uint64_t dividend, uint64_t divisor)  // NOLINT(bugprone-reserved-identifier)
{
    return day::divide(dividend, divisor).remainder;
}

int64_t __divdi3(int64_t dividend, int64_t divisor)  // NOLINT(bugprone-reserved-identifier)
{
    return static_cast<int64_t>(day::divide_signed(dividend, divisor).quotient);
}

int64_t __moddi3(int64_t dividend, int64_t divisor)  // NOLINT(bugprone-reserved-identifier)
{
    return static_cast<int64_t>(day::divide_signed(dividend, divisor).remainder);
}

}  // extern "C"
