// Integers with a fixed byte order, for whatever is stored or shared with hardware.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>

namespace bsp {

/// Converts between the processor's order and `kOrder`; the conversion is its own inverse.
template <std::endian kOrder, std::unsigned_integral T>
constexpr T reordered(T value)
{
    if constexpr (kOrder == std::endian::native || sizeof(T) == 1) {
        return value;
    } else if constexpr (sizeof(T) == 2) {
        return __builtin_bswap16(value);
    } else if constexpr (sizeof(T) == 4) {
        return __builtin_bswap32(value);
    } else {
        return __builtin_bswap64(value);
    }
}

template <std::unsigned_integral T>
constexpr T big_endian(T value)
{
    return reordered<std::endian::big>(value);
}

template <std::unsigned_integral T>
constexpr T little_endian(T value)
{
    return reordered<std::endian::little>(value);
}

/// A member of a stored record: most significant byte first, no alignment, trivially copyable.
template <std::unsigned_integral T>
class BigEndian {
public:
    BigEndian() = default;

    constexpr BigEndian(T value) : bytes_{}
    {
        for (size_t i = 0; i < sizeof(T); ++i) {
            bytes_[i] = static_cast<uint8_t>(value >> 8 * (sizeof(T) - 1 - i));
        }
    }

    constexpr operator T() const
    {
        T value = 0;
        for (const uint8_t byte : bytes_) value = static_cast<T>(value << 8 | byte);
        return value;
    }

private:
    uint8_t bytes_[sizeof(T)];
};

}  // namespace bsp
