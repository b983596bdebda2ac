// The DSP's memories, in word addresses.
#pragma once

#include <cstdint>

namespace bsp::tk3904 {

struct DspMemory {
    uint32_t first;
    uint32_t words;

    // Inclusive end: the data memory ends at 0x20000 + 0xC000 - 1 = 0x2BFFF. The word count must
    // not be 0, or the end falls before the start.
    [[nodiscard]] constexpr uint32_t last() const { return first + words - 1; }
    [[nodiscard]] constexpr bool holds(uint32_t address) const
    {
        return address >= first && address <= last();
    }
};

constexpr DspMemory kProgramMemory{0x00000, 0x14000};
constexpr DspMemory kDataMemory{0x20000, 0xC000};

}  // namespace bsp::tk3904
