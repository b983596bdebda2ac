#pragma once

#include <algorithm>

#include "sim/devices/cpld.hpp"
#include "sim/devices/i2c.hpp"

namespace sim {

/// A DPLL: plain registers that a reset clears. The board has none: a test attaches it to a bus.
class Zl30321 : public I2cByteRegisters {
public:
    Zl30321(Cpld &cpld, unsigned reset_line) : I2cByteRegisters(128)
    {
        cpld.watch_reset(reset_line, [this](bool asserted) {
            if (asserted) std::ranges::fill(registers, 0);
        });
    }
};

}  // namespace sim
