/** @file
 *  The board-info word, which the kernel publishes in /proc/bdinfo. */
#ifndef BSP_BOARD_INFO_H
#define BSP_BOARD_INFO_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** The decoded word. */
typedef struct {
    uint32_t u32IsValid; /**< 0xCC33AA55 once the other members are filled */
    uint32_t u32DdrMult;
    uint32_t u32HasCpld;
    uint32_t u32IsMpu;
    uint32_t u32BoardType;
    uint32_t u32FlashMult;
    uint32_t u32CpuNum;
    uint32_t u32BomVer;
    uint32_t u32PcbVer;
    uint32_t u32SlotNum; /**< bits 0-4 the slot, bit 5 odd parity */
} BDIF_BoardInfo;

/** Filled by the first successful read and kept for the life of the process. */
BSP_API extern BDIF_BoardInfo g_BDIF_BoardInfo;

/** Reads the word from the kernel; a file without a number gives 0.
 *  @return 0, or 1 for NULL or when the file cannot be read. */
BSP_API uint32_t BDIF_GetBdInfoValue(uint32_t *pu32BdInfo);

/** Fills g_BDIF_BoardInfo if that is still to do. @return 1 when it is valid, else 0. */
BSP_API uint32_t BDIF_CheckBoardInfoPara(void);

/** @return a field of g_BDIF_BoardInfo, or 0xFFFFFFFF when the word cannot be read. */
BSP_API uint32_t BDIF_GetDdrMult(void);
BSP_API uint32_t BDIF_HasCpld(void);
BSP_API uint32_t BDIF_IsMpu(void);
BSP_API uint32_t BDIF_GetBoardType(void);
BSP_API uint32_t BDIF_GetFlashMult(void);
BSP_API uint32_t BDIF_GetCpuNum(void);
BSP_API uint32_t BDIF_GetBomVer(void);
BSP_API uint32_t BDIF_GetPcbVer(void);

/** @return the slot, 0 to 31, or 0xFFFFFFFF when its parity is wrong or the word cannot be read. */
BSP_API uint32_t BDIF_GetSlotNum(void);

/** Replaces the slot in g_BDIF_BoardInfo with the argument's low five bits. The kernel's word stays. */
BSP_API void BDIF_SetSlotNum(uint32_t u32SlotNum);

/** Asks the kernel afresh. @return 1 on board, 0 off board, or 0xFFFFFFFF when the word cannot be read. */
BSP_API uint32_t BDIF_IsOnBoard(void);

/** Asks the kernel afresh whether this unit is the master (*pu32XPB0 = 1) or the slave (*pu32XPB1 = 1).
 *  @return 0, or 1 for a NULL output or when the word cannot be read; the outputs are then unchanged. */
BSP_API uint32_t BDIF_GetMasterSlave(uint32_t *pu32XPB0, uint32_t *pu32XPB1);

/** Prints every field. */
BSP_API void BDIF_PrintfBoardinfo(void);

/** Prints nothing on this board. */
BSP_API void BDIF_PrintfVersion(void);

BSP_END_DECLS

#endif
