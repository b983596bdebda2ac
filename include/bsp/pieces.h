/** @file
 *  The pieces store: up to 256 small named files in one RAM image, kept on flash in a main and a backup copy.
 *  A change that returns 0 survives a power cut, and one that is interrupted leaves every file wholly old or
 *  wholly new. After a flash error the RAM image keeps the change. */
#ifndef BSP_PIECES_H
#define BSP_PIECES_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/* Results, besides 0 and the flash layer's 1. */
#define BSP_PIECES_NOT_LOADED 0x810401A1U   /**< also a NULL argument */
#define BSP_PIECES_OUT_OF_RANGE 0x810401A9U /**< an offset, a length, or a name of 64 characters or more */
#define BSP_PIECES_NO_SUCH_FILE 0x810401ABU
#define BSP_PIECES_BAD_FLAG 0x810401AEU
#define BSP_PIECES_BAD_CRC 0x810404A1U
#define BSP_PIECES_NO_MEMORY 0x810404AAU
#define BSP_PIECES_LOCK_FAILED 0x810407A2U
#define BSP_PIECES_NO_LOCK 0x810407A7U
#define BSP_PIECES_NO_ROOM 0x81040CA3U /**< no free bytes or no free descriptor */

/** The store's lock, for BSP_semLock() and BSP_semUnlock(); NULL until the store is started.
 *  It is not recursive: a thread that holds it waits for ever in each call that takes it. Of this header,
 *  these are BSP_VfsPiecesInit(), BSP_VfsPiecesFileInit(), BSP_VfsPiecesFileWrite(), BSP_VfsPiecesFileRead(),
 *  BSP_VfsPiecesFileDelete() and BSP_VfsPiecesFileDebugMem(); docs/HOST_GUIDE.md lists the others under
 *  Locks: the roots, and the forwarders, boot passwords, factory flag and roll-back record that keep files.
 *  A holder may call the rest of this header, which takes no store lock: BSP_VfsPiecesFileLookUp() and
 *  BSP_VfsPiecesFileDelete_Unlock() are the file operations for it, and the raw access changes the image
 *  under it. It may call the flash layer too, whose lock the store takes inside this one. */
BSP_API extern void *g_ulSemPiece;

/** Chooses the medium: 1 the NOR device /dev/mtd5, 2 the global flash offset space. @return 1 for another. */
BSP_API uint32_t BSP_VfsPicecFlashTypeSet(uint32_t ulPicecFlashType);

/** @return the medium; 0 until it is set. */
BSP_API uint32_t BSP_VfsPicecFlashTypeGet(void);

/** Places the store: `ulSize` bytes from `ulPieceAddr`, the first half for the main copy. */
BSP_API void BSP_VfsPiecesConfig(uint32_t ulPieceAddr, uint32_t ulSize);

/** Loads the image, repairs one copy from the other, and opens the file table. Once the store's lock
 *  exists, it holds it meanwhile, so that the file operations of other threads wait until it has done.
 *  @return 0; 1 when nothing could be loaded, or when only the repair failed (the files are then readable);
 *  BSP_PIECES_LOCK_FAILED when the lock could not be taken. */
BSP_API uint32_t BSP_VfsPiecesInit(void);

/** Opens the file table of the loaded image and formats it if it has no tag, or if `ulForce` is 1.
 *  A format goes to flash unless `ulForce` is 0. Takes the store's lock once it exists. */
BSP_API uint32_t BSP_VfsPiecesFileInit(uint32_t ulForce);

/** Stores a file's position in the table; takes no lock. @return 0, 1 when there is none, or a code. */
BSP_API uint32_t BSP_VfsPiecesFileLookUp(const char *pcPieceName, uint32_t *pulFileIndex);

/** Writes into a file, creating or growing it in units of 32 bytes, and then writes both flash copies. */
BSP_API uint32_t BSP_VfsPiecesFileWrite(const char *pcPieceName, uint32_t ulOffset, const uint8_t *pucRamBuff,
                                        uint32_t ulLen, uint32_t *pulActLen);

/** Reads from the RAM image. A file has no length but its allocation; bytes never written read as 0. */
BSP_API uint32_t BSP_VfsPiecesFileRead(const char *pcPieceName, uint32_t ulOffset, uint8_t *pucRamBuff,
                                       uint32_t ulLen, uint32_t *pulActLen);

/** Removes a file, from flash too when `ulbDeleFlash` is exactly 1. @return 1 when there is no such file. */
BSP_API uint32_t BSP_VfsPiecesFileDelete(const char *pcPieceName, uint32_t ulbDeleFlash);

/** The same for a caller that holds g_ulSemPiece. */
BSP_API uint32_t BSP_VfsPiecesFileDelete_Unlock(const char *pcPieceName, uint32_t ulbDeleFlash);

/** Print the file tables: of both flash copies at length, of both in brief, and of the RAM image. */
BSP_API void BSP_VfsPiecesFileShow(void);
BSP_API void BSP_VfsPiecesFileDebug(void);
BSP_API void BSP_VfsPiecesFileDebugMem(void);

/** Gives an image of at least 16 bytes its flag, size and CRC. */
BSP_API void BSP_VfsPieceSet(uint8_t *pucAddr, uint32_t ulSize);

/** Checks an image's flag and CRC, and stores the CRC when they are good. */
BSP_API uint32_t BSP_VfsPieceCheck(const uint8_t *pucAddr, uint32_t ulSize, uint32_t *pulCrc);

/** Raw access to the RAM image from its offset 16 on, without the lock. Only the last goes on to flash. */
BSP_API uint32_t BSP_VfsPiecesRead(uint8_t *pucRamBuff, uint32_t ulOffset, uint32_t ulLen);
BSP_API uint32_t BSP_VfsPiecesMemWrite(uint32_t ulOffset, const uint8_t *pucRamBuff, uint32_t ulLen);
BSP_API uint32_t BSP_VfsPiecesWrite(uint32_t ulOffset, const uint8_t *pucRamBuff, uint32_t ulLen);

/** Raw access to /dev/mtd5 by device offset; the write erases its range first. @return 0 or 1. */
BSP_API uint32_t FLASH_ReadPieceFlash(uint64_t u64GlobalOffset, void *pOutBuf, uint64_t u64ReadLen);
BSP_API uint32_t FLASH_WritePieceFlash(uint64_t u64GlobalOffset, const void *pData, uint64_t u64DataLen);

BSP_END_DECLS

#endif
