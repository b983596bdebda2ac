/** @file
 *  The board's flash. */
#ifndef BSP_FLASH_H
#define BSP_FLASH_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** One partition of a flash chip. A list ends with an all-zero row. */
typedef struct {
    uint64_t u64Size;
    uint64_t u64Offset;
    uint32_t u32Type;
    uint32_t u32MaskFlags;
    uint8_t u8Name[32];
} FlashPartitions;

/** One flash chip. Sizes are in bytes. */
typedef struct {
    uint64_t u64Flag; /**< 0 ends a table */
    uint64_t u64FlashBaseAddress;
    uint64_t u64FlashSize;
    uint32_t u32FlashType; /**< 1 NOR, 2 NAND */
    uint32_t u32FlashBlockSize;
    uint32_t u32FlashPageSize;
    uint32_t u32FactoryId;
    uint32_t u32Parallel;
    uint32_t u32ChipWidth;
    uint32_t u32CmdSet;
    uint32_t u32BufferSize;
    FlashPartitions *pFlashPartitions;
} FlashInfoData;

BSP_END_DECLS

#endif
