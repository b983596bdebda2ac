/** @file
 *  The presence of cards, the plug-in card with its buttons, and the SD card with its watch. */
#ifndef BSP_SMS_CARD_H
#define BSP_SMS_CARD_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** The SD card watch acts only while this is 1, as it is at load. */
BSP_API extern uint32_t ulSdMonitorFlag;

/** The watch task's handle. */
BSP_API extern uintptr_t g_ulSdcardWatchId;

/** Stores 0 when a logical slot's card is present, else 1. Physical slots 5 and 6 are the power modules.
 *  @return 1 for NULL or a physical slot outside 1 to 6. */
BSP_API uint32_t BSPSMS_GetCardOnline(uint32_t ulSlotNum, uint8_t *pucStatus);

/** BSP_CardInit() and its companions of bsp/boot_records.h, for the plug-in card. */
BSP_API uint32_t BSPSMS_CardInit(void);
BSP_API uint32_t BSPSMS_SetCardE2promWriteProtect(uint32_t ulEnable);
BSP_API uint32_t BSPSMS_GetCardType(uint32_t *pulType);
BSP_API uint32_t BSPSMS_GetCardPcbVer(uint32_t *pulPcbVer);

/** @return the level of the card's button 0 or 1; but also 1 for any other button. */
BSP_API uint32_t BSPSMS_GetCardBtnStatus(uint32_t ulBtnIndex);

/** Resets an SD card. @return 0, -3 when the control device cannot be opened, or -4 when it refuses. */
BSP_API uint32_t BSPSMS_SetSdCardReboot(uint32_t ulSdCardNum);

/** Starts the task "SdCard_Watch". @return 1 when it cannot be created. */
BSP_API uint32_t SD_Timer_WatchInit(void);

/** The task's body: every 10 s, resets SD card 0 if its disk opens and its first partition does not. */
BSP_API void *SD_Timer_Watch(void *pArg);

/** Switches the watch on and off in turn; the first call switches it on. @return 0. */
BSP_API uint32_t ChangeMonitorFlag(void);

BSP_END_DECLS

#endif
