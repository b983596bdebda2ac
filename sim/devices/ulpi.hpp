#pragma once

#include <array>

#include "sim/core/board.hpp"
#include "sim/core/window.hpp"

namespace sim {

/// The USB controller's ULPI viewport in "ccsbar", with a PHY behind it that answers on every port.
class Ulpi : private Registers {
public:
    explicit Ulpi(Board &board);

    std::array<uint8_t, 256> phy_registers{};

    /// The register's content while it is idle.
    uint32_t viewport = 0;

    /// How many more loads show the run bit, and what a command sets that number to.
    uint32_t busy_loads = 0;
    uint32_t loads_per_command = 1;

private:
    uint32_t load(uint32_t offset, size_t width) override;
    void store(uint32_t offset, size_t width, uint32_t value) override;
};

}  // namespace sim
