/** @file
 *  The records that the library shares with the boot loader in the persistent window "bsp_para", the
 *  plug-in card's identity, and a few fixed facts about the board.
 *
 *  An operation on a record first resets it to zeros when its checksum is wrong. Before BSP_BdinfoInit(),
 *  or without the window, a status is 1, a value is 0xFFFFFFFF and nothing is done. No lock is taken. */
#ifndef BSP_BOOT_RECORDS_H
#define BSP_BOOT_RECORDS_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** The load-failure and roll-back record. Its words are big-endian in the window. */
typedef struct {
    uint32_t u32Checksum; /**< the complement of the sum of the other words */
    uint32_t u32LoadFailTimes;
    uint32_t u32HasRollback; /**< 0 or 1 */
    uint32_t u32RollbackReason;
} BOOTINFO;

/** The search-packet log, stored and checked in the same way. */
typedef struct {
    uint32_t u32Checksum;
    uint32_t u32SearchCnt;
    uint32_t u32Rsv1;
    uint32_t u32Rsv2;
} SearchPktLog;

/** The two records in the window; NULL until BSP_BdinfoInit() finds it. */
BSP_API extern BOOTINFO *g_pstBootParaFlag;
BSP_API extern SearchPktLog *g_u32SearchPktCnt;

/** Locates the two records. */
BSP_API void BSP_BdinfoInit(void);

/** Reset a record when its checksum is wrong. */
BSP_API void BSP_CheckBootinfo(void);
BSP_API void BSP_CheckSearchPktLog(void);

/** Give a record, as it stands, the right checksum. */
BSP_API void BSP_SetBootinfoCheckSum(void);
BSP_API void BSP_SetSearchPktLogCheckSum(void);

/** Copies the boot record, in the processor's byte order. @return 0, or 1 for NULL. */
BSP_API uint32_t BSP_GetBootinfo(BOOTINFO *pstBootinfo);

/** Prints the boot record. */
BSP_API void BSP_PrintBootInfo(void);

/** @return the number of failed loads. */
BSP_API uint32_t BSP_GetLoadFailTimes(void);

/** Counts a failed load, unless the last reset came from power-on or from the key. @return 0. */
BSP_API uint32_t BSP_IncrLoadFailTimes(void);

/** Clear the number of failed loads, with and without the search-packet count. @return 0. */
BSP_API uint32_t BSP_ClearLoadFailTimes(void);
BSP_API uint32_t BSP_ClearLoadFailTimesNotSearch(void);

/** Clears the roll-back flag; the reason stays. @return 0. */
BSP_API uint32_t BSP_ClearRollback(void);

/** Sets the roll-back flag for any value but 0, else clears it. @return 0. */
BSP_API uint32_t BSP_SetRollbackFlag(uint32_t u32HasRollback);

/** Stores the caller's code for the cause of a roll-back. @return 0. */
BSP_API uint32_t BSP_SetRollbackReason(uint32_t u32RollbackReason);

/** Saves the boot record, as it stands in the window, in a piece file. @return the store's result. */
BSP_API uint32_t BSP_RollBackRecordWrite(const char *cRollBackName);

/** Loads a saved boot record, in the processor's byte order; it is all zero after a failed read.
 *  @return the store's result, or 1 for NULL or when memory runs out. */
BSP_API uint32_t BSP_RollBackRecordRead(const char *cRollBackName, BOOTINFO *pBootBackInfo);

/** Read, set and clear the search-packet count. */
BSP_API uint32_t BSP_GetSearchPktCnt(void);
BSP_API void BSP_SetSearchPktCnt(uint32_t u32Cnt);
BSP_API uint32_t BSP_ClearSearchPktCnt(void);

/** Copies the bootrom version of area 0, or of area 1 for any other `ulArea`, into 8 bytes.
 *  @return 0, or 1 for NULL, without the window, or for a field with no terminator (the text is then empty).
 */
BSP_API uint32_t BDIF_GetBootRomVersionString(uint32_t ulArea, char *pcVersion);

/* The plug-in card. `ulSlotId` is not used. */

/** The I2C device id of the card's I/O expander; 0xFFFFFFFF while there is none. */
BSP_API extern uint32_t g_ui9555CardDevId;

/** Looks for the expander "9555card". Without it the CPLD tells the card's identity. @return 0. */
BSP_API uint32_t BSP_CardInit(uint32_t ulSlotId);

/** Protects the card's EEPROM for exactly 1, otherwise lifts the protection.
 *  @return 0, or 1 without the expander or after a bus error. */
BSP_API uint32_t BSP_SetCardE2promWriteProtect(uint32_t ulSlotId, uint32_t ulWPEnable);

/** Store the card's type and its PCB version. @return 0, or 1 for NULL or after a bus error. */
BSP_API uint32_t BSP_GetCardType(uint32_t ulSlotId, uint32_t *pulCardType);
BSP_API uint32_t BSP_GetCardPcbVer(uint32_t ulSlotId, uint32_t *pulPcbVer);

/* Board facts. */

/** @return 1 when the boot-address pin is low, else 0. */
BSP_API uint32_t BDIF_IsBootFromLowAddr(void);

/** @return the size of the memory in bytes. */
BSP_API uint32_t BSP_GetDDRRamSize(void);

/** @return the number of CPLDs in the board's load list; 0 when there is no list. */
BSP_API uint32_t BSP_GetCpldNum(void);

/** Stores the id of GPIO LED 0 or 1. @return 0, or 1 for NULL or, after a message, for another flag. */
BSP_API uint32_t BSP_GetLedNum(uint32_t ulLedFlag, uint32_t *pulLedNum);

/** @return 32 for flash type 0, 512 for type 1, and 0 for any other. */
BSP_API uint32_t BSP_GetFlashSize(uint32_t ulFlashType);

BSP_END_DECLS

#endif
