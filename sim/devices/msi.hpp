#pragma once

#include <array>

#include "sim/core/board.hpp"
#include "sim/core/window.hpp"

namespace sim {

/// The shared message-signalled interrupts of the processor, raised through MSIIR in "ccsbar".
class Msi : private Registers {
public:
    explicit Msi(Board &board);

    /// For each target, one bit for each interrupt that was raised.
    std::array<uint32_t, 8> pending{};

private:
    uint32_t load(uint32_t /*offset*/, size_t /*width*/) override { return 0; }  // write-only
    void store(uint32_t offset, size_t width, uint32_t value) override;
};

}  // namespace sim
