// Whole entries of a PTP block's look-up table.
#pragma once

#include <cstdint>

#include "bsp/drv/phy/88e1548/ptp/unit.hpp"

namespace bsp::phy1548::ptp {

constexpr int kLutEntries = 16;

struct LutEntry {
    uint64_t key = 0;
    uint64_t valid = 0;
    uint32_t key_top = 0;
    uint32_t valid_top = 0;
    uint32_t action = 0;
};

/// Makes all seven writes, for an index in range of the table in the block at `block`; returns their OR.
[[nodiscard]] uint32_t write_entry(const Unit &unit, uint32_t block, int index, const LutEntry &entry);

}  // namespace bsp::phy1548::ptp
