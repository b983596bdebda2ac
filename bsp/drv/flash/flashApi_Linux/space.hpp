// The global offset space.
#pragma once

#include <cstdint>
#include <span>

#include "bsp/support/file.hpp"
#include "bsp/support/mutex_guard.hpp"

namespace bsp::flash {

struct MTD_PARTITION_INFO {
    char pName[32];  ///< the device's path
    uint64_t u64Offset;
    uint64_t u64Size;
    MTD_PARTITION_INFO *pNext;
};

struct MTD_INFORMATION {
    uint64_t u64TotalSize;
    uint32_t u32EraseSize;  ///< of the last partition, taken for all
    void *u32PthreadMutex;
    uint32_t enFlashType;
    MTD_PARTITION_INFO *pPartitionHead;
    MTD_PARTITION_INFO *pPartitionTail;
};

/// The space, read and rebuilt under the flash lock. The lock's handle is set once, by the first start.
extern MTD_INFORMATION gMtd_Info;

/// One erase block, used under the flash lock; empty when it could not be allocated.
extern std::span<uint8_t> g_flash_read_buf;

/// The part of a global range that lies in the partition of its first byte.
struct Extent {
    const char *path;  ///< nullptr for an offset outside the space
    uint32_t offset;
    uint32_t length;
};

constexpr const char *kNoLock = "Cannot obtain shared lock on flash device file";

/// The flash lock. A start rebuilds the space under it, so a user looks up what it uses only while it holds
/// the lock. Before the first start there is no lock yet, and the space is empty.
class SpaceLock {
public:
    SpaceLock() : guard_(gMtd_Info.u32PthreadMutex) {}

    /// Whether a lock exists that could not be taken.
    [[nodiscard]] bool failed() const { return !guard_ && gMtd_Info.u32PthreadMutex != nullptr; }

    /// Where a global range lies; nowhere unless the lock is held.
    [[nodiscard]] Extent locate(uint64_t global_offset, uint64_t length) const;

private:
    MutexGuard guard_;
};

/// Writes to an open partition in the way that the flash type needs; the caller holds the flash lock.
bool program(const File &device, const Extent &extent, const uint8_t *data);

}  // namespace bsp::flash
