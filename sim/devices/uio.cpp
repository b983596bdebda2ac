/*
 * Offers five memory windows through one device node and derives the core clock from a register in
 * the first.
 */
#include "sim/devices/uio.hpp"

namespace sim {

Uio::Uio(Board &board)
    : ccsbar(Memory::transient(kWindowSize)),
      cpld0(Memory::transient(kWindowSize)),
      bsp_para(board.persistent_memory("bsp_para", kWindowSize)),
      tdm_switch(Memory::transient(kWindowSize)),
      tk3904(Memory::transient(kWindowSize))
{
    ccsbar.store_be32(kClockRatios, 0x0005000C);
    board.files.add("/dev/uio0", *this);
}

void *Uio::map(uint64_t offset, size_t size)
{
    constexpr uint64_t kPageSize = 4096;
    // The page number picks the map: offset 0x2000 is map 2, bsp_para.
    if (offset % kPageSize != 0 || offset / kPageSize >= maps_.size() || size == 0 || size > kWindowSize) {
        return nullptr;
    }
    return maps_[offset / kPageSize]->bytes().data();
}

Window *Uio::window_at(const void *address)
{
    for (Window *window : maps_) {
        const auto base = reinterpret_cast<uintptr_t>(window->bytes().data());
        // An address below the base wraps to a huge distance, so one comparison checks both ends.
        if (reinterpret_cast<uintptr_t>(address) - base < kWindowSize) return window;
    }
    return nullptr;
}

uint64_t Uio::core_clock_hz()
{
    const uint64_t ratios = ccsbar.load_be32(kClockRatios);
    // 0x0005000C yields ratios 6 and 5: 66'666'666 * 6 * 5 / 2 = 999'999'990 Hz.
    return 66'666'666 * (ratios >> 1 & 0x1F) * (ratios >> 16 & 0x3F) / 2;
}

}  // namespace sim
