#pragma once

#include <algorithm>
#include <functional>

#include "sim/devices/i2c.hpp"

namespace sim {

/// A serial EEPROM, erased at first. A read runs on through the whole array, but a write wraps around
/// inside the page where it started.
class Eeprom : public I2cByteRegisters {
public:
    explicit Eeprom(size_t size = 0x4000, size_t page_size = 64)
        : I2cByteRegisters(size), page_size_(page_size)
    {
        std::ranges::fill(registers, 0xFF);
    }

    bool write(uint32_t reg, std::span<const uint8_t> bytes) override
    {
        if (is_protected && is_protected()) return true;
        const size_t page = reg % registers.size() / page_size_ * page_size_;
        for (const uint8_t byte : bytes) registers[page + reg++ % page_size_] = byte;
        return true;
    }

    /// The write-protect pin. While it is high, writes are acknowledged and dropped.
    std::function<bool()> is_protected;

private:
    size_t page_size_;
};

}  // namespace sim
