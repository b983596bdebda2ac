// A square root from integer arithmetic alone, so that every target gives the same, correctly rounded,
// result.
#pragma once

#include <bit>
#include <cstdint>

namespace day {
namespace square_root_parts {

inline constexpr int kFractionBits = 52;
inline constexpr uint64_t kHiddenBit = uint64_t{1} << kFractionBits;
inline constexpr uint64_t kFractionMask = kHiddenBit - 1;
inline constexpr uint64_t kSignBit = uint64_t{1} << 63;
inline constexpr int kExponentMask = 0x7FF;
inline constexpr int kExponentBias = 1023 + kFractionBits;  // of the value as an integer significand
inline constexpr uint64_t kQuietNan = 0x7FF8'0000'0000'0000;

/// floor(sqrt(significand * 2^54)), two bits of the radicand at a time. The root has 54 bits and the
/// remainder stays below twice the root, so both fit 64 bits.
inline uint64_t root_of(uint64_t significand)
{
    uint64_t root = 0;
    uint64_t remainder = 0;
    for (int pair = 53; pair >= 0; --pair) {
        const uint64_t bits = pair >= 27 ? (significand >> (2 * pair - 54)) & 3 : 0;
        remainder = (remainder << 2) | bits;
        const uint64_t trial = (root << 2) | 1;  // (2 root + 1)^2 - (2 root)^2
        root <<= 1;
        if (trial <= remainder) {
            remainder -= trial;
            root |= 1;
        }
    }
    return root;
}

}  // namespace square_root_parts

/// sqrt() of IEEE doubles, rounded to nearest, ties to even; NaN for a NaN or a negative argument.
inline double square_root(double x)
{
    using namespace square_root_parts;
    const auto bits = std::bit_cast<uint64_t>(x);
    const int biased = static_cast<int>(bits >> kFractionBits) & kExponentMask;
    const uint64_t fraction = bits & kFractionMask;
    if (biased == kExponentMask)
        return fraction != 0 || (bits & kSignBit) != 0 ? std::bit_cast<double>(kQuietNan) : x;
    if ((bits & ~kSignBit) == 0) return x;  // keeps the sign of a zero
    if ((bits & kSignBit) != 0) return std::bit_cast<double>(kQuietNan);

    // x = significand * 2^exponent, with the significand's top bit at 52, and an even exponent.
    uint64_t significand = biased == 0 ? fraction : fraction | kHiddenBit;
    int exponent = (biased == 0 ? 1 : biased) - kExponentBias;
    while ((significand & kHiddenBit) == 0) {
        significand <<= 1;
        --exponent;
    }
    if ((exponent & 1) != 0) {
        significand <<= 1;
        --exponent;
    }

    // sqrt(x) = root * 2^((exponent - 54) / 2). The root's lowest bit is the rounding bit: no square root of
    // a double lies exactly halfway between two doubles, so it alone decides.
    const uint64_t root = root_of(significand);
    const uint64_t kept = root >> 1;
    const uint64_t round_up = root & 1;
    const int result_exponent = (exponent - 54) / 2 + 1;
    // A carry out of the significand moves into the exponent field, as it should.
    const uint64_t result = (static_cast<uint64_t>(result_exponent + kExponentBias) << kFractionBits) +
                            (kept - kHiddenBit) + round_up;
    return std::bit_cast<double>(result);
}

}  // namespace day
