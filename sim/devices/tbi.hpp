#pragma once

#include <cstdint>

#include "sim/core/board.hpp"
#include "sim/devices/smi.hpp"

namespace sim {

/// One of the processor's 1000BASE-X interfaces. Its reset ends at once and keeps the settings.
class TbiPhy : public PlainMdioDevice {
public:
    void write22(uint8_t reg, uint16_t value) override
    {
        constexpr uint16_t kReset = 0x8000;
        registers.at(reg) = reg == 0 ? value & ~kReset : value;
    }
};

struct TbiPhys {
    explicit TbiPhys(Board &board)
    {
        auto &controllers = board.device<Smi>().processor;
        controllers[2].bus.attach(2, to_switch);
        controllers[1].bus.attach(3, to_dsp);
    }

    TbiPhy to_switch;
    TbiPhy to_dsp;
};

}  // namespace sim
