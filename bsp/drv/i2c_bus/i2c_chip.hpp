#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>

#include "bsp/i2c.h"
#include "bsp/support/bits.hpp"
#include "bsp/support/status.hpp"

namespace bsp {

/// A row of the I2C device list, for the length of one operation. False when it was not found.
class I2cChip {
public:
    /// The id of no device: a transfer with it fails.
    static constexpr uint32_t kNone = 0xFFFFFFFF;

    /// Looks a name up. `missing_line` is printed for a name that is not in the list, but not for NULL.
    static I2cChip find(const char *name, const char *missing_line = nullptr)
    {
        uint32_t id = kNone;
        if (name != nullptr && I2CBUS_FindDeviceIdByName(name, &id) != kOk && missing_line != nullptr) {
            puts(missing_line);
        }
        return I2cChip(id);
    }

    explicit I2cChip(uint32_t id) : id_(id) {}

    explicit operator bool() const { return id_ != kNone; }
    [[nodiscard]] uint32_t id() const { return id_; }

    /// These two give the back-end's own code for a failure, which need not be 1; and 1 for NULL.
    uint32_t bus_read(uint32_t reg, void *bytes, uint32_t count) const
    {
        return bytes == nullptr ? kFailed : I2CBUS_ApiRead(id_, reg, bytes, count);
    }
    uint32_t bus_write(uint32_t reg, const void *bytes, uint32_t count) const
    {
        return bytes == nullptr ? kFailed : I2CBUS_ApiWrite(id_, reg, bytes, count);
    }

    /// These give 0 or 1.
    uint32_t read(uint32_t reg, void *bytes, uint32_t count) const
    {
        return status_of(bus_read(reg, bytes, count) == kOk);
    }
    uint32_t write(uint32_t reg, const void *bytes, uint32_t count) const
    {
        return status_of(bus_write(reg, bytes, count) == kOk);
    }
    uint32_t write_byte(uint32_t reg, uint8_t value) const { return write(reg, &value, 1); }

    /// A 16-bit register travels high byte first.
    uint32_t write_word(uint32_t reg, uint16_t value) const
    {
        const uint8_t bytes[] = {high_byte(value), low_byte(value)};
        return write(reg, bytes, sizeof bytes);
    }

    [[nodiscard]] std::optional<uint8_t> read_byte(uint32_t reg) const
    {
        uint8_t value = 0;
        if (read(reg, &value, 1) != kOk) return std::nullopt;
        return value;
    }

    [[nodiscard]] std::optional<uint16_t> read_word(uint32_t reg) const
    {
        uint8_t bytes[2] = {};
        if (read(reg, bytes, sizeof bytes) != kOk) return std::nullopt;
        return join_bytes(bytes[0], bytes[1]);
    }

private:
    uint32_t id_;
};

}  // namespace bsp
