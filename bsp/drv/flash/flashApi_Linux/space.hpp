// The global offset space.
#pragma once

#include <cstdint>
#include <span>

#include "bsp/support/file.hpp"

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

extern MTD_INFORMATION gMtd_Info;

/// One erase block, used under the flash lock; empty when it could not be allocated.
extern std::span<uint8_t> g_flash_read_buf;

/// The part of a global range that lies in the partition of its first byte.
struct Extent {
    const char *path;  ///< nullptr for an offset outside the space
    uint32_t offset;
    uint32_t length;
};

Extent locate(uint64_t global_offset, uint64_t length);

/// Writes to an open partition in the way that the flash type needs.
bool program(const File &device, const Extent &extent, const uint8_t *data);

}  // namespace bsp::flash
