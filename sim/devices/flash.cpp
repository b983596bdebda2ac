/*
 * Models the flash chips as one persistent memory, cut into the partitions of kLayout. The cells
 * hold the complement of the contents, so a zeroed cell reads as 0xFF and an erase is a fill with
 * zeros. Writes and erase requests are recorded and then go through Flash::change(), which splits
 * them into steps between which the power may fail. publish() rewrites the text files after Flash
 * changes a partition's name or chip type.
 */
#include "sim/devices/flash.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace sim {
namespace {

// A row's index is its mtd number. The partitions lie end to end, so the sizes must add up to
// kTotalSize; the first five fill the main chip.
constexpr struct {
    const char *name;
    uint32_t size;
} kLayout[] = {
    {"MISC FLASH DEVICE", 0x600000},
    {"NAND_NFTL", 0x1CA00000},
    {"ROOTFS", 0x1000000},
    {"EQUIPMENT", 0x1000000},
    {"WEAR LEVELING", 0x1000000},
    {"SPARE", 0x100000},
    {"BOOT1", 0x100000},
    {"BOOT2", 0x100000},
};
constexpr size_t kTotalSize = 0x20300000;

constexpr uint32_t kErase = 0x80084D02;
constexpr uint32_t kSetMode = 0x20004D13;

/// Replaces each destination byte with combine(destination, source), a word at a time where it can.
template <typename Combine>
void merge(uint8_t *destination, const uint8_t *source, size_t count, Combine combine)
{
    // `combine` must work bit by bit, because it gets eight bytes at once or a single one: 11
    // bytes are merged as one word and three bytes. The memcpy calls allow any alignment.
    size_t done = 0;
    for (uint64_t old = 0, fresh = 0; done + sizeof old <= count; done += sizeof old) {
        std::memcpy(&old, destination + done, sizeof old);
        std::memcpy(&fresh, source + done, sizeof fresh);
        old = combine(old, fresh);
        std::memcpy(destination + done, &old, sizeof old);
    }
    for (; done < count; ++done)
        destination[done] = static_cast<uint8_t>(combine(destination[done], source[done]));
}

constexpr auto kComplement = [](uint64_t /*old*/, uint64_t fresh) { return ~fresh; };

}  // namespace

Flash::Flash(Board &board) : files_(board.files), memory_(board.persistent_memory("flash", kTotalSize))
{
    size_t offset = 0;
    for (const auto &[name, size] : kLayout) {
        const size_t number = partitions_.size();
        partitions_.emplace_back(*this, name, memory_.bytes().subspan(offset, size), number >= kPieces);
        // Growing a deque at its end does not move its elements, so partitions added earlier keep
        // their addresses.
        files_.add("/dev/mtd" + std::to_string(number), partitions_.back());
        offset += size;
    }
    files_.add_plain("/proc/flash/flash_err", "0 0 0\n");
    publish();
}

void Flash::fit_nor_chip()
{
    for (Partition &partition : partitions_) partition.nor = true;
    publish();
}

void Flash::fit_pieces_partition()
{
    partitions_[kPieces].name = "PIECES";
    publish();
}

void Flash::publish()
{
    std::string list = "dev:    size   erasesize  name\n";
    for (size_t i = 0; i < partitions_.size(); ++i) {
        char line[80];
        std::snprintf(line, sizeof line, "mtd%zu: %08x %08x \"%s\"\n", i, kLayout[i].size, kBlockSize,
                      partitions_[i].name.c_str());
        list += line;
    }
    files_.add_plain("/proc/mtd", list);
    files_.add_plain("/sys/module/flash_adp/parameters/flash_type", partitions_[kMisc].nor ? "1\n" : "2\n");
}

template <typename Change>
void Flash::change(size_t count, Change apply)
{
    // Each step is followed by one possible power cut. For a count of 5 the steps cover no bytes,
    // bytes 0 to 1 and bytes 2 to 4.
    for (const auto &[from, to] : {std::pair<size_t, size_t>{0, 0}, {0, count / 2}, {count / 2, count}}) {
        apply(from, to - from);
        if (power_.strikes()) Board::cut_power();
    }
}

Flash::Partition::Partition(Flash &flash, std::string title, std::span<uint8_t> cells, bool is_nor)
    : name(std::move(title)), nor(is_nor), flash_(flash), cells_(cells)
{}

std::vector<uint8_t> Flash::Partition::peek(size_t offset, size_t count) const
{
    std::vector<uint8_t> bytes(count);
    merge(bytes.data(), &cells_[offset], count, kComplement);
    return bytes;
}

void Flash::Partition::poke(size_t offset, std::span<const uint8_t> bytes)
{
    // Replaces the contents even on NOR, and leaves no record in `writes`.
    merge(&cells_[offset], bytes.data(), bytes.size(), kComplement);
}

int32_t Flash::Partition::read(uint64_t offset, std::span<uint8_t> bytes)
{
    if (offset >= size()) return 0;
    const auto count = static_cast<size_t>(std::min<uint64_t>(bytes.size(), size() - offset));
    merge(bytes.data(), &cells_[offset], count, kComplement);
    return static_cast<int32_t>(count);
}

int32_t Flash::Partition::write(uint64_t offset, std::span<const uint8_t> bytes)
{
    if (offset >= size()) return -ENOSPC;
    const auto total = static_cast<uint32_t>(std::min<uint64_t>(bytes.size(), size() - offset));
    // Recorded before the change, so a write that a power cut interrupts is listed too.
    writes.push_back({static_cast<uint32_t>(offset), total});

    const uint64_t kept = nor ? UINT64_MAX : 0;
    flash_.change(total, [&](size_t from, size_t count) {
        // On NOR the old cell bits stay set, which clears content bits: writing 0xF0 over 0x3C
        // turns the cell from 0xC3 into 0xCF, which reads as 0x30. On NAND `kept` is 0 and the
        // result is 0xF0.
        merge(&cells_[offset] + from, bytes.data() + from, count,
              [kept](uint64_t old, uint64_t fresh) { return (old & kept) | ~fresh; });
    });
    return static_cast<int32_t>(total);
}

int Flash::Partition::request(uint32_t number, void *argument)
{
    if (number == kSetMode) {
        modes.push_back(*static_cast<const int32_t *>(argument));
        return 0;
    }
    if (number != kErase) return -ENOTTY;

    Range range{};
    std::memcpy(&range, argument, sizeof range);
    // The sum needs 64 bits: a start of 0xFFFE0000 plus a length of 0x20000 would wrap to 0 in 32
    // bits and pass the size check.
    if (range.start % kBlockSize != 0 || range.length % kBlockSize != 0 ||
        uint64_t{range.start} + range.length > size()) {
        return -EINVAL;
    }
    erases.push_back(range);
    flash_.change(range.length, [&](size_t from, size_t count) {
        std::memset(cells_.data() + range.start + from, 0, count);
    });
    return 0;
}

}  // namespace sim
