#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sim/core/board.hpp"

namespace sim {

/// The MTD partitions with /proc/mtd, the flash type parameter and the error counters. The 512 MiB main chip
/// is NAND at power-on; the three partitions behind it lie on a NOR chip. All of it survives a restart.
class Flash {
public:
    static constexpr uint32_t kBlockSize = 0x20000;

    /// Partition numbers.
    static constexpr size_t kMisc = 0;  ///< holds both stores
    static constexpr size_t kPieces = 5;
    static constexpr size_t kBoot1 = 6;
    static constexpr size_t kBoot2 = 7;

    /// /dev/mtdN. A NOR write only clears bits; the NAND driver takes any write without an erase.
    class Partition : public Node {
    public:
        Partition(Flash &flash, std::string title, std::span<uint8_t> cells, bool is_nor);

        /// The contents, without the driver.
        [[nodiscard]] std::vector<uint8_t> peek(size_t offset, size_t count) const;
        void poke(size_t offset, std::span<const uint8_t> bytes);

        int32_t read(uint64_t offset, std::span<uint8_t> bytes) override;
        int32_t write(uint64_t offset, std::span<const uint8_t> bytes) override;
        int request(uint32_t number, void *argument) override;
        [[nodiscard]] uint64_t size() const override { return cells_.size(); }

        struct Range {
            uint32_t start;
            uint32_t length;
            bool operator==(const Range &) const = default;
        };

        std::string name;
        bool nor;
        std::vector<Range> erases;
        std::vector<Range> writes;
        std::vector<int32_t> modes;

    private:
        Flash &flash_;
        std::span<uint8_t> cells_;  // complemented, so that untouched memory reads as erased
    };

    explicit Flash(Board &board);

    Partition &operator[](size_t number) { return partitions_.at(number); }

    /// Makes the main chip NOR.
    void fit_nor_chip();

    /// Names mtd5 "PIECES".
    void fit_pieces_partition();

    /// Cuts the power at a moment counted from now. Each write and erase has three: before it, with half of
    /// it done, and after it.
    void cut_power_at(uint64_t moment) { power_.fail_after(moment); }

private:
    template <typename Change>
    void change(size_t count, Change apply);
    void publish();

    Files &files_;
    Memory memory_;
    std::deque<Partition> partitions_;
    Fault power_;
};

}  // namespace sim
