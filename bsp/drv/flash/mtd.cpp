#include "bsp/drv/flash/mtd.hpp"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bsp::mtd {
namespace {

constexpr uint32_t kEraseRequest = 0x80084D02;
constexpr uint32_t kModeRequest = 0x20004D13;
constexpr int32_t kModeBeforeWriting = 5;
constexpr int32_t kModeAfterWriting = 4;
constexpr size_t kLongestWord = 31;

struct erase_info_user {
    uint32_t start;
    uint32_t length;
};

}  // namespace

const Partition *PartitionList::next()
{
    Partition &row = partition_;
    while (const char *line = lines_.next()) {
        // What follows the reader's cut of a long line is still that line's name, not a partition.
        const bool rest_of_line = line_was_cut_;
        line_was_cut_ = lines_.line_continues();
        if (rest_of_line) continue;

        // A long partition name is cut rather than skipped: skipping its line would move every later
        // partition in the offset space, and the words looked for in a name are short.
        const int fields = sscanf(line, "%32s %" SCNx64 " %" SCNx32 " %31s", row.device, &row.size,
                                  &row.erase_size, row.name);
        if (fields != 4 || std::strlen(row.device) > kLongestWord) continue;

        row.device[std::strcspn(row.device, ":")] = '\0';
        return &row;
    }
    return nullptr;
}

bool erase(int descriptor, uint32_t start, uint32_t length)
{
    erase_info_user range{start, length};
    return platform::ioctl(descriptor, kEraseRequest, &range) >= 0;
}

bool prepare_for_writing(const char *path)
{
    const File device = File::open(path, O_RDONLY);
    int32_t mode = kModeBeforeWriting;
    if (device) device.ioctl(kModeRequest, &mode);
    return static_cast<bool>(device);
}

void finish_writing(const File &device)
{
    int32_t mode = kModeAfterWriting;
    device.ioctl(kModeRequest, &mode);
}

void finish_writing(const char *path)
{
    const File device = File::open(path, O_RDONLY);
    if (device) finish_writing(device);
}

Parameter read_parameter(const char *path)
{
    const File file = File::open(path, O_RDONLY);
    if (!file) return {};

    char text[17] = {};
    const int32_t bytes_read = file.read(text, sizeof text - 1);
    char *end = nullptr;
    const int64_t value = std::strtoll(text, &end, 0);
    return {true, bytes_read, end != text,
            static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX))};
}

}  // namespace bsp::mtd
