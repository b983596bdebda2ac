/** @file
 *  This board's own entries of the main host table. Each returns 1 for a NULL output and then, as after
 *  any failure, stores nothing. The slot id 0xFFFFFFFF means this board. */
#ifndef BSP_BOARD_STUBS_H
#define BSP_BOARD_STUBS_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** @return 0: cards cannot be inserted virtually. */
BSP_API uint32_t QUIB_StubIsVirtualInsertValid(void);

/** Stores a card's type, or this board's (0xFFFFFFFF, with the result 0, when it cannot be read). */
BSP_API uint32_t QUIB_StubBoardTypeGet(uint32_t ulSlotId, uint32_t *pulType);

/** Store this board's BOM and PCB versions. @return 1 for any other slot or an unreadable version. */
BSP_API uint32_t QUIB_StubMabVersionGet(uint32_t ulSlotId, uint8_t *pucVersion);
BSP_API uint32_t QUIB_StubPcbVersionGet(uint32_t ulSlotId, uint8_t *pucVersion);

/** Stores nothing and returns 0. No slot holds it. */
BSP_API uint32_t QUIB_StubBackPlanePcbVersionGet(uint8_t *pucVersion);

/** Stores 0. */
BSP_API uint32_t QUIB_StubBoardSlotNumGet(uint8_t *pucSlotId);

/** Stores 0 when the slot's board is present, else 1. @return 1 when that cannot be read. */
BSP_API uint32_t QUIB_StubSlotOnlineStatusGet(uint32_t ulSlotId, uint32_t *pulStatus);

/** Reads and stores nothing. @return 0, whatever the arguments. */
BSP_API uint32_t QUIB_StubOpticRead(uint32_t ulSfpId, uint32_t ulDevAddr, uint32_t ulOffset,
                                    uint8_t *pucDstAddr, uint32_t ulLen, uint32_t *pulActLen);

/** BDIF_GetBootRomVersionString() for `ulBiosType` 1. @return 1 for any other type. */
BSP_API uint32_t QUIB_StubBiosVersionStringGet(uint32_t ulBiosType, uint32_t ulArea, char *pcVersion);

/** Stores the low byte of a CPLD's version. @return 1 unless the board-info word announces a CPLD. */
BSP_API uint32_t QUIB_StubCpldVersionGet(uint32_t ulLogicId, uint8_t *pucVersion);

/** Stores 0x200000, for every `ulType`. */
BSP_API uint32_t QUIB_StubGetMemSize(uint32_t ulType, uint32_t *pMemSize);

/** The real-time clock's date: years from 2000, month, day of the month, day of the week from 0 = Sunday.
 *  Setting it keeps the time of day. @return 1 when the clock fails or was not started. */
BSP_API uint32_t QUIB_StubRtcDateGet(uint8_t *pusYear, uint8_t *pucMonth, uint8_t *pucDate, uint8_t *pucDay);
BSP_API uint32_t QUIB_StubRtcDateSet(uint8_t ucYear, uint8_t ucMonth, uint8_t ucDate, uint8_t ucDay);

/** The real-time clock's time of day. Setting it keeps the date. @return 1 as for the date. */
BSP_API uint32_t QUIB_StubRtcTimeGet(uint8_t *pucHour, uint8_t *pucMinute, uint8_t *pucSecond);
BSP_API uint32_t QUIB_StubRtcTimeSet(uint8_t ucHour, uint8_t ucMinute, uint8_t ucSecond);

/** @return the number of addresses stored, 0: this board has no PCI device. */
BSP_API uint32_t BSP_GetPciDeviceAddress(uint32_t u32FctIdAndDevId, uint32_t *pAddrBuf,
                                         uint32_t ulEntryMaxNum);

BSP_END_DECLS

#endif
