/*
 * Serves a fixed 32 KiB memory as a device file. Reads and writes are clipped at its end by
 * reach(), so a transfer returns the count actually moved.
 */
#pragma once

#include <algorithm>

#include "sim/core/board.hpp"

namespace sim {

/// /dev/nvram: battery-backed RAM, which a QN7700 does not carry.
class Nvram : public Node {
public:
    static constexpr size_t kSize = 0x8000;

    explicit Nvram(Board &board) : memory_(board.persistent_memory("nvram", kSize))
    {
        board.files.add("/dev/nvram", *this);
    }

    int32_t read(uint64_t offset, std::span<uint8_t> bytes) override
    {
        const std::span cells = reach(offset, bytes.size());
        std::ranges::copy(cells, bytes.begin());
        return static_cast<int32_t>(cells.size());
    }

    int32_t write(uint64_t offset, std::span<const uint8_t> bytes) override
    {
        const std::span cells = reach(offset, bytes.size());
        std::ranges::copy(bytes.first(cells.size()), cells.begin());
        return static_cast<int32_t>(cells.size());
    }

private:
    [[nodiscard]] std::span<uint8_t> reach(uint64_t offset, size_t count) const
    {
        // Clamping in 64 bits before the cast keeps a huge offset from wrapping where size_t is
        // narrower. Offset 0x7FF0 with count 0x20 yields 16 bytes; an offset at or past the end
        // yields none, and the transfer returns 0.
        const auto start = static_cast<size_t>(std::min<uint64_t>(offset, kSize));
        return memory_.bytes().subspan(start, std::min(count, kSize - start));
    }

    Memory memory_;
};

}  // namespace sim
