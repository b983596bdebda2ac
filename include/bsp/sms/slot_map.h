/** @file
 *  The map between the host's logical slot numbers and the physical ones. It starts as the identity.
 *  The first matching row wins, and a number without a row maps to itself. No lock is taken. */
#ifndef BSP_SMS_SLOT_MAP_H
#define BSP_SMS_SLOT_MAP_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

typedef struct {
    uint32_t ulPhyNum;
    uint32_t ulLogicNum;
} BSP_SLOT_MAP;

/** One row for each of the physical slots 1 to 16. */
BSP_API extern BSP_SLOT_MAP astBspSlotMap[16];

/** The board's number of slots; 0 until BSPSMS_FrameInit(). */
BSP_API extern uint32_t g_ulSmsMaxSlotNum;

/** @return the physical number of a logical slot, and the reverse. */
BSP_API uint32_t BSPSMS_GetPhySlotNum(uint32_t ulLogicNum);
BSP_API uint32_t BSPSMS_GetLogicSlotNum(uint32_t ulPhyNum);

/** Gives a physical slot a logical number, even one that is in use. @return 0, for an unknown slot too. */
BSP_API uint32_t BSPSMS_SetSlotNum(uint32_t ulPhyNum, uint32_t ulLogicNum);

/** @return g_ulSmsMaxSlotNum. */
BSP_API uint32_t BSPSMS_GetMaxSlotNum(void);

/** Prints the map. */
BSP_API void BSPSMS_PrintSlotNum(void);

BSP_END_DECLS

#endif
