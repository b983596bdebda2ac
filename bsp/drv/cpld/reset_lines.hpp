#pragma once

#include <cstdint>

namespace bsp::cpld {

/// Eight reset lines. A 0 in `lines` holds a chip in reset; a write changes only the enabled lines.
struct ResetBank {
    uint32_t lines;
    uint32_t write_enable;
};

constexpr ResetBank kResetBanks[] = {{0x0D, 0x0E}, {0x0F, 0x10}};

}  // namespace bsp::cpld
