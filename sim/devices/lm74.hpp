#pragma once

#include "sim/core/board.hpp"
#include "sim/devices/i2c.hpp"

namespace sim {

/// The register map that the main sensor and the ADT7481 share: settings are read at 3 to 8 and written at
/// 9 to 14, and configuration bit 2 adds 64 to the temperature.
class DiodeSensor : public I2cByteRegisters {
public:
    static constexpr size_t kConfiguration = 3;

    DiodeSensor() { registers[5] = registers[7] = 85; }

    int degrees = 41;  ///< of the chip itself

private:
    uint8_t load(size_t reg) override
    {
        if (reg != 0) return registers[reg];
        return static_cast<uint8_t>((registers[kConfiguration] & 0x04) != 0 ? degrees + 64 : degrees);
    }

    void store(size_t reg, uint8_t value) override
    {
        if (reg >= 9 && reg <= 14) registers[reg - 6] = value;
    }
};

/// The board's main sensor, on I2C bus 0 at 0x4C.
struct Lm74 : DiodeSensor {
    explicit Lm74(Board &board) { board.device<I2c>().buses[0].attach(0x4C, *this); }
};

}  // namespace sim
