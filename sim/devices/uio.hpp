#pragma once

#include <array>

#include "sim/core/board.hpp"
#include "sim/core/window.hpp"

namespace sim {

/// /dev/uio0 with its five maps. To lose one window, fail its map: fault_on(Operation::kMap).fail_after(n).
class Uio : public Node {
public:
    static constexpr uint32_t kWindowSize = 0x100000;

    /// The processor's clock ratios in "ccsbar"; the power-on value gives a core clock of 1 GHz.
    static constexpr uint32_t kClockRatios = 0xE0000;

    explicit Uio(Board &board);

    void *map(uint64_t offset, size_t size) override;

    /// The window that holds an address, or nullptr.
    Window *window_at(const void *address);

    uint64_t core_clock_hz();

    Window ccsbar;
    Window cpld0;
    Window bsp_para;  ///< survives a restart
    Window tdm_switch;
    Window tk3904;

private:
    std::array<Window *, 5> maps_{&ccsbar, &cpld0, &bsp_para, &tdm_switch, &tk3904};
};

}  // namespace sim
