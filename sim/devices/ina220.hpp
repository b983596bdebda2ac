#pragma once

#include <cstdlib>

#include "sim/core/board.hpp"
#include "sim/devices/i2c.hpp"

namespace sim {

/// The power monitor, on I2C bus 0 at 0x40. As on the chip, the power reads 0 until it is calibrated.
class Ina220 : public I2cWordRegisters {
public:
    static constexpr size_t kCalibration = 5;

    explicit Ina220(Board &board) : I2cWordRegisters(6) { board.device<I2c>().buses[0].attach(0x40, *this); }

    uint32_t bus_millivolts = 12000;
    int16_t shunt_steps = 300;  ///< of 10 microvolts

private:
    uint16_t load(size_t reg) override
    {
        constexpr uint16_t kConversionReady = 0x0002;
        const auto bus_steps = static_cast<int32_t>(bus_millivolts / 4);
        const int32_t current = shunt_steps * registers[kCalibration] / 4096;
        switch (reg) {
            case 1: return static_cast<uint16_t>(shunt_steps);
            case 2: return static_cast<uint16_t>(bus_steps << 3 | kConversionReady);
            case 3: return static_cast<uint16_t>(int64_t{std::abs(current)} * bus_steps / 5000);
            case 4: return static_cast<uint16_t>(current);
            default: return registers[reg];
        }
    }
};

}  // namespace sim
