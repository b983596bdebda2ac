#pragma once

#include <cstdint>

#include "sim/devices/mdio.hpp"
#include "sim/devices/phy88e1548.hpp"

namespace sim {

/// A single Gigabit PHY with the registers of one port of its quad sibling. The board has none: a test
/// attaches it to a bus.
class Phy88e1512 : public MdioDevice {
public:
    Phy88e1512() { core.set_model(29); }

    uint16_t read22(uint8_t number) override
    {
        constexpr uint16_t kResolved = 0x0800;
        constexpr uint16_t kNegotiationComplete = 0x0020;
        const bool complete = core.page(0) == 0 && number == 1 && (reg(0, 17) & kResolved) != 0;
        return core.read(0, number) | (complete ? kNegotiationComplete : 0);
    }

    void write22(uint8_t number, uint16_t value) override { core.write(0, number, value); }

    /// A register, without side effects.
    uint16_t &reg(uint8_t page, uint8_t number) { return core.reg(0, page, number); }

    Phy88e1548 core;  ///< only port 0 is used
};

}  // namespace sim
