// Bits and bit fields of register values. Bit 0 is the lowest.
#pragma once

#include <concepts>
#include <cstdint>

namespace bsp {

/// The mask of one bit; 0 for a number above 31.
constexpr uint32_t bit(uint32_t number)
{
    return number < 32 ? 1U << number : 0;
}

constexpr bool has_bit(uint32_t word, uint32_t number)
{
    return (word & bit(number)) != 0;
}

/// `word` with the bits of `mask` taken from `value`.
template <std::unsigned_integral Word>
constexpr Word with_masked(Word word, uint32_t mask, uint32_t value)
{
    return static_cast<Word>((word & ~mask) | (value & mask));
}

template <std::unsigned_integral Word>
constexpr Word with_bit(Word word, uint32_t number, bool set)
{
    return with_masked(word, bit(number), set ? ~0U : 0U);
}

/// The bits `first` to `last` of a word, with first <= last <= 31. Field values are right-aligned.
struct Bits {
    uint8_t first;
    uint8_t last;

    [[nodiscard]] constexpr uint32_t largest() const { return ~0U >> (31 - (last - first)); }
    [[nodiscard]] constexpr uint32_t mask() const { return largest() << first; }
    [[nodiscard]] constexpr uint32_t of(uint32_t word) const { return (word >> first) & largest(); }

    /// `word` with this field replaced; a value that is too wide is cut.
    template <std::unsigned_integral Word>
    [[nodiscard]] constexpr Word replaced(Word word, uint32_t value) const
    {
        return with_masked(word, mask(), value << first);
    }
};

constexpr uint8_t low_byte(uint32_t word)
{
    return static_cast<uint8_t>(word);
}

/// Bits 8 to 15.
constexpr uint8_t high_byte(uint32_t word)
{
    return static_cast<uint8_t>(word >> 8);
}

constexpr uint16_t join_bytes(uint8_t high, uint8_t low)
{
    return static_cast<uint16_t>(high << 8 | low);
}

constexpr uint16_t low_half(uint32_t word)
{
    return static_cast<uint16_t>(word);
}

constexpr uint16_t high_half(uint32_t word)
{
    return static_cast<uint16_t>(word >> 16);
}

constexpr uint32_t join_halves(uint16_t high, uint16_t low)
{
    return uint32_t{high} << 16 | low;
}

}  // namespace bsp
