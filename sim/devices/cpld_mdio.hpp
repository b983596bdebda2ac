#pragma once

#include <array>

#include "sim/devices/cpld.hpp"
#include "sim/devices/mdio.hpp"

namespace sim {

/// The clause-45 MDIO master in the CPLD, at registers 0x280 to 0x28B. It runs one frame on each rising edge
/// of its start bit. A frame that a channel's fault strikes never finishes: the engine stays busy until the
/// next start.
class CpldMdio {
public:
    explicit CpldMdio(Board &board);

    std::array<MdioBus, 5> channels;

    /// How many reads of the status register show "busy" after each start.
    uint32_t busy_polls = 0;

private:
    void run_frame();
    bool run_frame_on(size_t channel);

    Cpld &cpld_;
    std::array<uint16_t, 5> addresses_{};  // from each channel's last address frame
    uint32_t polls_left_ = 0;
    bool stuck_ = false;
};

}  // namespace sim
