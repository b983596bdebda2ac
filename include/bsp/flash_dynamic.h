/** @file
 *  The FlashDynamic store: files by numeric id in one area of the global flash offset space, 128 KiB of
 *  descriptors followed by the files' data without gaps. It has one copy and no checksum, so a power cut
 *  during a save can cost files. Before FDY_InitFlashDyna() every file operation fails. */
#ifndef BSP_FLASH_DYNAMIC_H
#define BSP_FLASH_DYNAMIC_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** One file. Its words are big-endian on flash and in the processor's order here. */
typedef struct tag_FLS_FILE_DESCR {
    uint32_t u32FileID;
    uint32_t u32Offset; /**< global offset of the data */
    uint32_t u32FileLen;
    uint32_t u32AllocLen;
    uint32_t u32Status; /**< 0 in use, 0xFFFFFFFF erased */
    uint32_t u32Reserved;
} FDY_FILE_DESCR_S;

/** The store's lock, for BSP_semLock(); NULL until the store is started. */
BSP_API extern void *g_semFDYDesc;

/** Starts the store once, formatting an area whose contents are wrong. A zero argument gives 0 and starts
 *  nothing. @return 0, or 1 when the area is too small or cannot be read or formatted. */
BSP_API uint32_t FDY_InitFlashDyna(uint64_t u64StartOffset, uint32_t u32Size);

/** @return 0 when the area is readable and consistent, else 1. Takes no lock. */
BSP_API uint32_t FDY_CheckFlashDyna(void);

/** Empty the area; the second keeps the first file if it is sound and has the id 6. They take no lock. */
BSP_API uint32_t FDY_FormatFlashDyna(void);
BSP_API uint32_t FDY_FormatFlashDynaWithoutFpga(void);

/** Replaces a file. Mode 1 also creates it; mode 2 always fails.
 *  @return 0, or 1: also for NULL, a length of 0, the id 0xFFFFFFFF or no room, which change nothing. */
BSP_API uint32_t FDY_SaveFileByFileId(uint32_t u32FileId, const void *pFile, uint32_t u32FileLen,
                                      uint32_t u32Mode);

/** Load a whole file, or up to `u32RdLen` bytes from `u32Offset` on.
 *  @return the bytes loaded; 0 after any failure, and when they would not fit the buffer. */
BSP_API uint32_t FDY_LoadFileByFileId(uint32_t u32FileId, void *pOutBuffer, uint32_t u32BufLen);
BSP_API uint32_t FDY_RandomLoadFileByFileId(uint32_t u32FileId, uint32_t u32Offset, uint32_t u32RdLen,
                                            void *pOutBuffer, uint32_t u32BufLen);

/** Stores a file's length in bytes. @return 0, or 1 for NULL or when the file cannot be found. */
BSP_API uint32_t FDY_GetFileLengthByFileId(uint32_t u32FileId, uint32_t *pFileLen);

/** Gives a file any other id but 0xFFFFFFFF. Of two files with one id, the earlier is found. @return 0 or 1.
 */
BSP_API uint32_t FDY_ChangeFileID(uint32_t u32FileId, uint32_t u32FileIdNew);

/** Prints the layout and the files. */
BSP_API void FDY_ListFileInFlash(void);

/* The steps of a save, for a caller that holds g_semFDYDesc. A slot is the global offset of a descriptor,
 * and 0 means failure. */

/** @return the slot of a file. */
BSP_API uint64_t FDY_FindDescByFileId(uint32_t u32FileId);

/** Clears the descriptor and gives it the first free data offset. @return the first erased slot. */
BSP_API uint64_t FDY_FindFreeDesc(FDY_FILE_DESCR_S *pDesc);

/** @return the bytes to reserve: whole 8 KiB units, with 20 % to spare if there is room; 0 when it won't fit.
 */
BSP_API uint32_t FDY_CalcAllocSize(uint32_t u32FileSize, uint32_t u32FreeSize);

/** Give the descriptor an offset and an allocation for its length: the first for a new file (slot 0) or an
 *  existing one, the second for an existing one, moving the later files. @return the file's slot. */
BSP_API uint64_t FDY_AllocFileSpace(FDY_FILE_DESCR_S *pDesc, uint64_t u64OrigDescOffset);
BSP_API uint64_t FDY_ZoomFileSpace(FDY_FILE_DESCR_S *pDesc, uint64_t u64OrigDescOffset);

/** Moves the data of a run of slots, both ends included, and updates their descriptors. @return 0 or 1. */
BSP_API uint32_t FDY_MoveFileSpace(uint64_t u64StartDescOffset, uint64_t u64EndDescOffset,
                                   uint64_t u64NewFileOffset);

BSP_END_DECLS

#endif
