#include <cstring>

#include "bsp/bootrom.h"
#include "bsp/drv/flash/mtd.hpp"
#include "bsp/support/buffer.hpp"
#include "bsp/support/console.hpp"
#include "bsp/support/file.hpp"

using namespace bsp;

namespace {

constexpr uint32_t kGetBackupState = 0x40044200;
constexpr uint32_t kBackupDue = 0;

// The device names of BOOT1 and BOOT2, and BOOT1's geometry, which is taken for both.
char g_patition[2][64] = {};
uint32_t g_erase_size = 0;
uint32_t g_partiton_size = 0;

File open_copy(int copy)
{
    char path[sizeof "/dev/" + sizeof g_patition[0]];
    snprintf(path, sizeof path, "/dev/%s", g_patition[copy]);
    const bool prepared = mtd::prepare_for_writing(path);
    File device = prepared ? File::open(path, O_RDWR) : File::none();
    if (!device) {
        if (prepared) mtd::finish_writing(path);
        printf(" \n Open %s device failed!\n", g_patition[copy]);
    }
    return device;
}

int copy_differing_blocks(const File (&devices)[2], int source)
{
    const Buffer<> blocks[] = {Buffer(g_erase_size), Buffer(g_erase_size)};
    if (!blocks[FROMBOOT]) return fail_with_line("\n Alloc memory for  bootrom FAIL ");
    if (!blocks[FROMBACKUP]) return fail_with_line(" \n Alloc memory for backup bootrom FAIL ");

    const auto block_size = static_cast<int32_t>(g_erase_size);
    for (uint32_t block = 0; block < g_partiton_size / g_erase_size; ++block) {
        const auto offset = static_cast<int32_t>(block * g_erase_size);
        for (const int copy : {FROMBOOT, FROMBACKUP}) {
            if (!devices[copy].seek(offset) ||
                devices[copy].read_yielding(blocks[copy].data(), g_erase_size) != block_size) {
                return fail_with(" \n error reading data from %s \n", g_patition[copy]);
            }
        }
        if (compare(blocks[FROMBOOT].data(), blocks[FROMBACKUP].data()) == 0) continue;
        if (flash_patition_update(devices[1 - source].descriptor(), blocks[source].data(), block_size,
                                  offset) != kOk) {
            return kFailed;
        }
    }
    return kOk;
}

}  // namespace

int compare(const void *bufA, const void *bufB)
{
    return bufA == nullptr || bufB == nullptr ? kFailed : std::memcmp(bufA, bufB, g_erase_size);
}

int flash_patition_update(int fd, const void *WriteBuf, int WriteLength, int32_t offset)
{
    const auto length = static_cast<uint32_t>(WriteLength);
    const bool written = WriteBuf != nullptr && mtd::erase(fd, static_cast<uint32_t>(offset), length) &&
                         platform::seek(fd, offset) >= 0 &&
                         platform::write_yielding(fd, WriteBuf, length) == WriteLength;
    return written ? kOk : fail_with("  \n Updating data ERROR at offset 0x%lx ok \n", as_ulong(offset));
}

int flash_patition_cmp(int bootfrom)
{
    if (bootfrom != FROMBOOT && bootfrom != FROMBACKUP) return kFailed;

    File boot = open_copy(FROMBOOT);
    if (!boot) return kFailed;
    const File devices[] = {std::move(boot), open_copy(FROMBACKUP)};

    // Each copy that was opened is writable until it is set back, the one in use included.
    const int result = devices[FROMBACKUP] ? copy_differing_blocks(devices, bootfrom) : kFailed;
    for (const File &device : devices) {
        if (device) mtd::finish_writing(device);
    }
    return result;
}

int get_boot_mtd()
{
    std::memset(g_patition, 0, sizeof g_patition);
    g_erase_size = 0;
    g_partiton_size = 0;

    mtd::PartitionList partitions;
    if (!partitions) return fail_with_line("\n Cannot open control path to the driver ");
    while (const mtd::Partition *partition = partitions.next()) {
        if (std::strstr(partition->name, "BOOT1") != nullptr) {
            std::memcpy(g_patition[FROMBOOT], partition->device, sizeof partition->device);
            g_erase_size = partition->erase_size;
            g_partiton_size = static_cast<uint32_t>(partition->size);
        } else if (std::strstr(partition->name, "BOOT2") != nullptr) {
            std::memcpy(g_patition[FROMBACKUP], partition->device, sizeof partition->device);
        }
    }
    return kOk;
}

int update_bootrom()
{
    if (get_boot_mtd() != kOk) return fail_with_line(" \n GET BOOT MTD INFO ERROR ");
    if (g_erase_size == 0) return fail_with_line("\n INVALID BOOT MTD INFO ");

    const mtd::Parameter position = mtd::read_parameter("/sys/module/bsp/parameters/boot_pos");
    if (!position.opened) return fail_with_line("\n open flash boot file error ");
    if (position.bytes_read <= 0)
        return fail_with("\n read count[%d],postion has no valid data \n", position.bytes_read);
    if (!position.has_digits || (position.value != FROMBOOT && position.value != FROMBACKUP)) {
        return fail_with_line("\n invalid boot postition! ");
    }
    return flash_patition_cmp(position.value);
}

int flash_update_boot()
{
    const File device = File::open("/dev/bootrom", O_RDWR);
    if (!device) return fail_with(" \n Open %d device failed!\n", device.descriptor());

    uint32_t state = ~kBackupDue;
    const int result = device.ioctl(kGetBackupState, &state);
    if (result < 0) return fail_with_line("get data from bootrom device error!");
    return state == kBackupDue ? update_bootrom() : result;
}
