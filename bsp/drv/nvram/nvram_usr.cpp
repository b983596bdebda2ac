/*
 * Reads and writes the board's NVRAM through its device node, one transfer at a time under a
 * mutex. NVRAM_Usr_Init has to run first, since it stores the node's name and size and creates the
 * mutex; until then the size is 0 and each transfer is refused. A transfer checks its arguments,
 * takes the mutex, and then opens the node, seeks and moves the bytes, so no file stays open
 * between calls.
 */
#include <algorithm>

#include "bsp/nvram.h"
#include "bsp/os.h"
#include "bsp/support/console.hpp"
#include "bsp/support/file.hpp"
#include "bsp/support/mutex_guard.hpp"

using namespace bsp;

namespace {

struct nvram_dev_st {
    void *pNvramMutex;
    uint64_t u64NvramSize;
    char pNvramName[32];
};

nvram_dev_st g_nvram_cfg = {};

bool in_range(const void *buffer, uint32_t offset, uint32_t size)
{
    // Only the start has to lie inside the device; a range that runs past the end is accepted here
    // and shortened in transfer.
    return buffer != nullptr && size != 0 && offset < g_nvram_cfg.u64NvramSize;
}

/// Opens the device at `offset` and lets `move` transfer as much of `size` as there is room for.
template <typename Move>
uint32_t transfer(int flags, uint32_t offset, uint32_t size, Move move)
{
    const File device = File::open(g_nvram_cfg.pNvramName, flags);
    if (!device) return fail_with("Open %s device failed! !!\n", g_nvram_cfg.pNvramName);
    if (!device.seek(offset)) return fail_with("lseek %s device failed! !!\n", g_nvram_cfg.pNvramName);

    // With a size of 0x1000, a request for 0x40 bytes at 0xFF0 moves 0x10 bytes and still reports
    // success. The caller is not told of the shortening.
    const uint32_t count = std::min(size, BSP_API_NVRAM_GetSize() - offset);
    // The comparison is by value, so a negative result is not mistaken for a large unsigned count.
    return status_of(std::cmp_equal(move(device, count), count));
}

}  // namespace

uint32_t NVRAM_Usr_Init(void *pNvram_cfg)
{
    if (pNvram_cfg == nullptr) return fail_with("\n nvram  parameter error ! \n");

    const auto &info = *static_cast<const NVRAM_INFO *>(pNvram_cfg);
    // At most 16 characters of the name are used, so the path needs no more than 22 of the 32
    // bytes, terminator included.
    judged(sprintf_s(g_nvram_cfg.pNvramName, sizeof g_nvram_cfg.pNvramName, "/dev/%.16s", info.pName),
           "sprintf_s");
    g_nvram_cfg.u64NvramSize = info.ulSize;
    // A repeated call replaces name and size but keeps the existing mutex.
    if (g_nvram_cfg.pNvramMutex == nullptr && BSP_semBInit(&g_nvram_cfg.pNvramMutex, 1) != kOk) {
        return fail_with("\n nvram api pthread mutex  init error ! \n");
    }
    return kOk;
}

uint32_t NVRAM_Read(uint8_t *pucSdramAddr, uint32_t ulSramOffset, uint32_t ulSize)
{
    if (!in_range(pucSdramAddr, ulSramOffset, ulSize)) {
        return fail_with("\n NVRAM_Read, NULL == pOutBuf or readlen ==0.\n");
    }
    // Held until the transfer has returned, so it covers opening, seeking and reading together.
    const MutexGuard lock(g_nvram_cfg.pNvramMutex);
    if (!lock) return fail_with(" \n Cannot obtain shared lock on nvram device file \n ");
    return transfer(O_RDONLY, ulSramOffset, ulSize, [&](const File &device, uint32_t count) {
        return device.read_yielding(pucSdramAddr, count);
    });
}

uint32_t NVRAM_Write(uint32_t ulSramOffset, const uint8_t *pucSdramAddr, uint32_t ulSize)
{
    if (!in_range(pucSdramAddr, ulSramOffset, ulSize)) {
        return fail_with("\n NVRAM_write, NULL == pData or u64DataLen too big.\n");
    }
    const MutexGuard lock(g_nvram_cfg.pNvramMutex);
    if (!lock) return fail_with("Cannot obtain shared lock on flash device file");
    return transfer(O_RDWR, ulSramOffset, ulSize, [&](const File &device, uint32_t count) {
        return device.write_yielding(pucSdramAddr, count);
    });
}

uint32_t BSP_API_NVRAM_GetSize()
{
    return static_cast<uint32_t>(g_nvram_cfg.u64NvramSize);
}

void NVRAM_Info_Show()
{
    printf("\n nvram size %llx nvram dev name :%s ! \n", as_ullong(g_nvram_cfg.u64NvramSize),
           g_nvram_cfg.pNvramName);
}
