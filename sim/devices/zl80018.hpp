#pragma once

#include <cstdint>

#include "sim/core/board.hpp"
#include "sim/devices/i2c.hpp"

namespace sim {

/// The clock generator: two pages of 128 registers, of which register 0x7F selects one. The top bit of an
/// address is ignored. The CPLD's reset line 7 clears the chip.
class Zl80018 : public I2cByteRegisters {
public:
    explicit Zl80018(Board &board);

    uint8_t identity = 0x86;

private:
    uint8_t load(size_t reg) override;
    void store(size_t reg, uint8_t value) override;

    [[nodiscard]] size_t paged(size_t reg) const;
};

}  // namespace sim
