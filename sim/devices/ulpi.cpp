/*
 * Emulates a viewport register: a store with the run bit performs the PHY access at once, and
 * later loads only pretend that it takes time.
 */
#include "sim/devices/ulpi.hpp"

#include "bsp/support/byte_order.hpp"
#include "sim/devices/uio.hpp"

namespace sim {
namespace {

constexpr uint32_t kViewport = 0x22170;
constexpr uint32_t kRun = 1U << 30;
constexpr uint32_t kWrite = 1U << 29;
constexpr uint32_t kDataRead = 0xFF00;

}  // namespace

Ulpi::Ulpi(Board &board)
{
    board.device<Uio>().ccsbar.attach(kViewport, 4, *this);
}

uint32_t Ulpi::load(uint32_t /*offset*/, size_t /*width*/)
{
    if (busy_loads == 0) return bsp::little_endian(viewport);
    --busy_loads;
    // While busy, the data field reads as 0, so a caller that does not wait gets no result.
    return bsp::little_endian((viewport & ~kDataRead) | kRun);
}

void Ulpi::store(uint32_t /*offset*/, size_t /*width*/, uint32_t value)
{
    const uint32_t command = bsp::little_endian(value);
    viewport = command & ~kRun;
    if ((command & kRun) == 0) return;

    busy_loads = loads_per_command;
    uint8_t &reg = phy_registers[command >> 16 & 0xFF];
    if ((command & kWrite) != 0) {
        reg = static_cast<uint8_t>(command);
    } else {
        // A PHY value of 0x12 appears as 0x1200.
        viewport = (viewport & ~kDataRead) | uint32_t{reg} << 8;
    }
}

}  // namespace sim
