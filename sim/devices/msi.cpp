/*
 * Takes the interrupt number from the top byte of the stored word and sets its pending bit: number
 * 37 is bit 5 of entry 1.
 */
#include "sim/devices/msi.hpp"

#include "bsp/support/byte_order.hpp"
#include "sim/devices/uio.hpp"

namespace sim {

Msi::Msi(Board &board)
{
    constexpr uint32_t kMsiir = 0x41740;
    board.device<Uio>().ccsbar.attach(kMsiir, 4, *this);
}

void Msi::store(uint32_t /*offset*/, size_t /*width*/, uint32_t value)
{
    const uint32_t index = bsp::big_endian(value) >> 24;
    pending[index / 32] |= 1U << index % 32;
}

}  // namespace sim
