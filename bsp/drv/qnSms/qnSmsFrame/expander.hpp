#pragma once

#include <cstdint>
#include <optional>

#include "bsp/drv/i2c_bus/i2c_chip.hpp"

namespace bsp::sms {

/// A PCA9555 on an interface card. Pins are the bits of port 1. A failed read is repeated once, a write
/// never, and a sequence ends at its first failure.
class Expander {
public:
    static constexpr uint32_t kInputPort0 = 0;
    static constexpr uint32_t kInputPort1 = 1;
    static constexpr uint32_t kOutputPort1 = 3;
    static constexpr uint32_t kIsInputPort1 = 7;

    explicit Expander(uint32_t device_id) : chip_(device_id) {}

    uint32_t read(uint32_t reg, uint8_t *bytes, uint32_t count) const
    {
        return chip_.read(reg, bytes, count) == kOk ? kOk : chip_.bus_read(reg, bytes, count);
    }

    [[nodiscard]] bool write(uint32_t reg, const uint8_t *bytes, uint32_t count) const
    {
        return chip_.write(reg, bytes, count) == kOk;
    }

    [[nodiscard]] std::optional<uint8_t> read_byte(uint32_t reg) const
    {
        uint8_t value = 0;
        if (read(reg, &value, 1) != kOk) return std::nullopt;
        return value;
    }

    [[nodiscard]] bool write_byte(uint32_t reg, uint8_t value) const { return write(reg, &value, 1); }

    [[nodiscard]] bool make_input(uint32_t pin) const { return change_bit(kIsInputPort1, pin, true); }
    [[nodiscard]] bool make_output(uint32_t pin) const { return change_bit(kIsInputPort1, pin, false); }

    [[nodiscard]] bool drive(uint32_t pin, bool high) const
    {
        return make_output(pin) && change_bit(kOutputPort1, pin, high);
    }

    [[nodiscard]] std::optional<bool> level(uint32_t pin) const { return read_bit(kInputPort1, pin); }

    /// False for an input. The direction of an output is written again.
    [[nodiscard]] std::optional<bool> drives_high(uint32_t pin) const
    {
        const auto inputs = read_byte(kIsInputPort1);
        if (!inputs) return std::nullopt;
        if (has_bit(*inputs, pin)) return false;
        if (!write_byte(kIsInputPort1, *inputs)) return std::nullopt;
        return read_bit(kOutputPort1, pin);
    }

private:
    [[nodiscard]] std::optional<bool> read_bit(uint32_t reg, uint32_t pin) const
    {
        const auto value = read_byte(reg);
        if (!value) return std::nullopt;
        return has_bit(*value, pin);
    }

    [[nodiscard]] bool change_bit(uint32_t reg, uint32_t pin, bool set) const
    {
        const auto value = read_byte(reg);
        return value && write_byte(reg, with_bit(*value, pin, set));
    }

    I2cChip chip_;
};

}  // namespace bsp::sms
