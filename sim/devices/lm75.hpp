#pragma once

#include <array>

#include "sim/core/board.hpp"
#include "sim/devices/i2c.hpp"

namespace sim {

/// A card's temperature sensor. Its registers hold degrees times 256.
class Lm75 : public I2cWordRegisters {
public:
    Lm75() : I2cWordRegisters(4) { registers = {35 * 256, 0, 75 * 256, 80 * 256}; }

    void set_eighths_of_a_degree(int eighths) { registers[0] = static_cast<uint16_t>(eighths * 32); }

private:
    void store(size_t reg, uint16_t value) override
    {
        constexpr uint16_t kLimitBits = 0xFF80;
        if (reg != 0) registers[reg] = reg == 1 ? value : value & kLimitBits;
    }
};

/// The sensors of slots 1 to 4, on I2C bus row 9.
struct SlotSensors {
    explicit SlotSensors(Board &board)
    {
        size_t slot = 0;
        for (const uint32_t address : {0x49, 0x4A, 0x4B, 0x48})
            board.device<I2c>().buses[9].attach(address, slots[slot++]);
    }

    std::array<Lm75, 4> slots;
};

}  // namespace sim
