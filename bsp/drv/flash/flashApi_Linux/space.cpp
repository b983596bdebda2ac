// Start-up: the offset space and the completed chip table.
#include "bsp/drv/flash/flashApi_Linux/space.hpp"

#include <algorithm>
#include <cstring>

#include "bsp/drv/flash/mtd.hpp"
#include "bsp/flash.h"
#include "bsp/os.h"
#include "bsp/support/buffer.hpp"
#include "bsp/support/console.hpp"

using namespace bsp;
using namespace bsp::flash;

MTD_INFORMATION flash::gMtd_Info = {};
std::span<uint8_t> flash::g_flash_read_buf;

namespace {

FlashInfoData *g_pFlashCfg = nullptr;
uint32_t g_u32FlashNum = 0;

bool is_ram_disk(const mtd::Partition &partition)
{
    return std::strcmp(partition.name, "\"phram\"") == 0 || std::strcmp(partition.name, "\"phram_ex\"") == 0;
}

bool append(MTD_INFORMATION &space, const mtd::Partition &partition)
{
    MTD_PARTITION_INFO *record = Buffer<MTD_PARTITION_INFO>(1).release();
    if (record == nullptr) return false;

    snprintf(record->pName, sizeof record->pName, "/dev/%.26s", partition.device);
    record->u64Offset = space.u64TotalSize;
    record->u64Size = partition.size;
    space.u64TotalSize += partition.size;
    space.u32EraseSize = partition.erase_size;
    (space.pPartitionTail == nullptr ? space.pPartitionHead : space.pPartitionTail->pNext) = record;
    space.pPartitionTail = record;
    return true;
}

/// Keeps the erase size, and the lock: its users read the handle before they hold it.
void clear(MTD_INFORMATION &space)
{
    while (MTD_PARTITION_INFO *record = space.pPartitionHead) {
        space.pPartitionHead = record->pNext;
        BSP_free(record);
    }
    space.u64TotalSize = 0;
    space.enFlashType = FLASH_INVALID;
    space.pPartitionTail = nullptr;
}

uint32_t FLASH_GetMtdInfo(MTD_INFORMATION &space)
{
    const mtd::Parameter type = mtd::read_parameter("/sys/module/flash_adp/parameters/flash_type");
    if (!type.opened) return fail_with(" open flash type file error");
    space.enFlashType = static_cast<uint32_t>(type.value);

    mtd::PartitionList partitions;
    if (!partitions) return fail_with("Cannot open control path to the driver");
    while (const mtd::Partition *partition = partitions.next()) {
        if (is_ram_disk(*partition)) break;
        if (!append(space, *partition)) {
            printf("\n bsp malloc  error ! \n");
            break;
        }
    }
    return kOk;
}

void fit_block_buffer(uint32_t erase_size)
{
    if (erase_size == 0 || erase_size == g_flash_read_buf.size()) return;

    // It still holds the last block that a write read, which may be a password record's.
    free_wiped(g_flash_read_buf);
    Buffer block(erase_size);
    if (!block) printf("\n flash read buffer init error ! \n");
    const size_t size = block.size();
    g_flash_read_buf = {block.release(), size};
}

/// Builds the space anew; under the flash lock, since its users hold records and the block buffer.
uint32_t rebuild()
{
    clear(gMtd_Info);
    if (FLASH_GetMtdInfo(gMtd_Info) != kOk) return kFailed;

    fit_block_buffer(gMtd_Info.u32EraseSize);
    return kOk;
}

}  // namespace

Extent SpaceLock::locate(uint64_t global_offset, uint64_t length) const
{
    if (!guard_) return {};
    for (const MTD_PARTITION_INFO *at = gMtd_Info.pPartitionHead; at != nullptr; at = at->pNext) {
        const uint64_t local = global_offset - at->u64Offset;
        if (local < at->u64Size) {
            return {at->pName, static_cast<uint32_t>(local),
                    static_cast<uint32_t>(std::min(length, at->u64Size - local))};
        }
    }
    return {};
}

uint32_t FLASH_InitFlashDrv()
{
    // Without a lock there has been no start, and the space is still empty.
    if (gMtd_Info.u32PthreadMutex == nullptr && BSP_semBInit(&gMtd_Info.u32PthreadMutex, 1) != kOk) {
        return fail_with("\n flash api pthread mutex  init error ! \n");
    }
    const SpaceLock lock;
    if (lock.failed()) return fail_with(kNoLock);
    return rebuild();
}

uint32_t FLASH_InitFlashModule(const FlashInfoData *pFlashCfg)
{
    if (pFlashCfg == nullptr) return kFailed;
    if (FLASH_InitFlashDrv() != kOk) printf("flash init drv error \n ");

    uint32_t count = 0;
    while (pFlashCfg[count].u64Flag != 0) ++count;

    Buffer<FlashInfoData> chips(count);
    const SpaceLock lock;
    if (lock.failed()) return fail_with(kNoLock);
    for (uint32_t i = 0; i < chips.size(); ++i) {
        chips[i] = pFlashCfg[i];
        chips[i].u32FlashType = gMtd_Info.enFlashType;
        chips[i].u32FlashBlockSize = gMtd_Info.u32EraseSize;
        if (chips[i].u64FlashSize == 0) chips[i].u64FlashSize = gMtd_Info.u64TotalSize / chips.size();
    }

    BSP_free(g_pFlashCfg);
    g_u32FlashNum = static_cast<uint32_t>(chips.size());
    g_pFlashCfg = chips.release();
    return status_of(g_pFlashCfg != nullptr);
}

uint32_t FLASH_GetFlashInfo(FlashInfoData *pInfo, uint32_t u32MaxInfoNum)
{
    const SpaceLock lock;
    const uint32_t count = pInfo == nullptr || lock.failed() ? 0 : std::min(u32MaxInfoNum, g_u32FlashNum);
    std::copy_n(g_pFlashCfg, count, pInfo);
    return count;
}

uint64_t FLASH_GetFlashSize()
{
    const SpaceLock lock;
    return lock.failed() ? 0 : gMtd_Info.u64TotalSize;
}
