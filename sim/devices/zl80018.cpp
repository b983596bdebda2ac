/*
 * Models a paged register chip on I2C bus 10 at address 0x2C.
 */
#include "sim/devices/zl80018.hpp"

#include <algorithm>

#include "sim/devices/cpld.hpp"

namespace sim {
namespace {

constexpr size_t kPageSize = 0x80;
constexpr size_t kPageRegister = 0x7F;

}  // namespace

Zl80018::Zl80018(Board &board)
{
    board.device<I2c>().buses[10].attach(0x2C, *this);
    board.device<Cpld>().watch_reset(7, [this](bool asserted) {
        if (asserted) std::ranges::fill(registers, 0);
    });
}

uint8_t Zl80018::load(size_t reg)
{
    // Only register 0 of page 0 shows the identity; a store there is kept but not read back.
    return paged(reg) == 0 ? identity : registers[paged(reg)];
}

void Zl80018::store(size_t reg, uint8_t value)
{
    registers[paged(reg)] = value;
}

size_t Zl80018::paged(size_t reg) const
{
    const size_t offset = reg % kPageSize;
    // The page register is the same on both pages, or page 1 could not be left. With page 1
    // selected, register 5 is index 0x85.
    return offset == kPageRegister ? offset : (registers[kPageRegister] & 1U) * kPageSize + offset;
}

}  // namespace sim
