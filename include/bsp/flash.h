/** @file
 *  The board's flash as one space of 64-bit offsets: the partitions of /proc/mtd laid end to end, up to the
 *  first RAM disk. An operation stays inside the partition that holds its offset. One lock serialises the
 *  threads of a process; nothing excludes another process. */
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

enum { FLASH_INVALID = 0, FLASH_NOR = 1, FLASH_NAND = 2 };

/** Builds the offset space and keeps a copy of the chip table, completed with what the kernel reports.
 *  @return 1 for NULL, an empty table, when memory runs out or the flash lock cannot be taken for the copy;
 *  else 0, even when the space is empty. */
BSP_API uint32_t FLASH_InitFlashModule(const FlashInfoData *pFlashCfg);

/** Builds the offset space alone. It holds the flash lock meanwhile, so that each operation of another
 *  thread runs wholly on the old space or wholly on the new one.
 *  @return 0, or 1 when the flash lock cannot be created or taken, or the flash type or /proc/mtd cannot be
 *  read. */
BSP_API uint32_t FLASH_InitFlashDrv(void);

/** Reads bytes; what lies behind the partition's end is silently left unread.
 *  @return 0, or 1 for NULL, a length of 0, an offset outside the space, a device error or a flash lock
 *  that cannot be taken. */
BSP_API uint32_t FLASH_ReadFlash(uint64_t u64GlobalOffset, void *pOutBuf, uint64_t u64ReadLen);

/** Write bytes at any offset. On NOR the blocks are erased as needed and their other bytes kept; a failure
 *  is not rolled back. Bytes behind the partition's end are not written.
 *  @return 0 when all was written, else 1. */
BSP_API uint32_t FLASH_WriteFlash(uint64_t u64GlobalOffset, const void *pData, uint64_t u64DataLen);
BSP_API uint32_t FLASH_DirectWriteFlash(uint64_t u64GlobalOffset, const void *pData, uint64_t u64DataLen);

/** Erases whole blocks, up to the partition's end.
 *  @return 0, or 1 for an empty or unaligned range, an offset outside the space, a device error or a
 *  flash lock that cannot be taken. */
BSP_API uint32_t FLASH_EraseFlash(uint64_t u64GlobalOffset, uint64_t u64Len);

/** Copies up to `u32MaxInfoNum` rows of the completed chip table.
 *  @return the number copied; 0 when the flash lock cannot be taken. */
BSP_API uint32_t FLASH_GetFlashInfo(FlashInfoData *pInfo, uint32_t u32MaxInfoNum);

/** @return the size of the offset space in bytes; 0 when the flash lock cannot be taken. */
BSP_API uint64_t FLASH_GetFlashSize(void);

/** Does nothing. @return 0. */
BSP_API uint32_t FLASH_SoftReset(uint64_t u64GlobalOffset);

/** @return the kernel's read, write and erase errors together, at most 0xFFFFFFFF; 0 when unknown. */
BSP_API uint32_t flashGetErrorCount(void);

/* The flash slots of the host table. A flash address is a 32-bit offset in the form of a pointer, and is
 * sign-extended: only plain offsets work, not those added to the base address. The results are 0 or 1. */

enum { FLASH_FEATURE_BASEADDR = 0, FLASH_FEATURE_SIZE = 1, FLASH_FEATURE_BLOCKSIZE = 2 };

/** FLASH_ReadFlash(), FLASH_WriteFlash(), FLASH_DirectWriteFlash() and FLASH_EraseFlash(). */
BSP_API uint32_t FLASH_AdaptFlashRead(uint8_t *pucDst, const uint8_t *pucSrc, uint32_t ulLen);
BSP_API uint32_t FLASH_AdaptFlashWrite(uint8_t *pucDst, const uint8_t *pucSrc, uint32_t ulLen);
BSP_API uint32_t FLASH_AdaptFlashWriteDirect(uint8_t *pucDst, const uint8_t *pucSrc, uint32_t ulLen);
BSP_API uint32_t FLASH_AdaptFlashErase(uint8_t *pucDst, uint32_t ulLen);

/** Stores the base address, the size of the first two chips in MiB, or the block size in bytes.
 *  @return 1 for NULL or another feature; 0, also with nothing stored while no chip is known. */
BSP_API uint32_t FLASH_FeatureGet(uint32_t ulFeatureType, uint32_t *pulValue);

/** The same with the size in bytes, cut to 32 bits. */
BSP_API uint32_t FLASH_FeatureGet_wanlmc(uint32_t ulFeatureType, uint32_t *pulValue);

/** Does nothing. */
BSP_API void FLASH_AdaptInit(void);

BSP_END_DECLS

#endif
