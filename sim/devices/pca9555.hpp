#pragma once

#include <cstdint>
#include <functional>

#include "sim/devices/i2c.hpp"

namespace sim {

/// A 16-pin I/O expander. Pins 0 to 7 are port 0 and pins 8 to 15 are port 1. At power-on all are inputs.
class Pca9555 : public I2cDevice {
public:
    bool read(uint32_t reg, std::span<uint8_t> bytes) override;
    bool write(uint32_t reg, std::span<const uint8_t> bytes) override;

    /// What the pins carry: the output latch where the chip drives, else `outside`.
    [[nodiscard]] uint16_t levels() const;
    [[nodiscard]] bool level(unsigned pin) const { return (levels() >> pin & 1) != 0; }
    [[nodiscard]] bool drives(unsigned pin) const { return (is_input >> pin & 1) == 0; }

    uint16_t outside = 0xFFFF;  ///< what the board applies to the pins; an open pin is pulled up
    uint16_t output = 0xFFFF;
    uint16_t inverted = 0;
    uint16_t is_input = 0xFFFF;

    /// Called after each write that changes a pin's level.
    std::function<void(uint16_t levels)> on_change;

private:
    uint16_t *writable_pair(uint32_t reg);
};

}  // namespace sim
