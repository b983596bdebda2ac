/** @file
 *  The slots of the chassis: their I/O expanders, heaters, console route and dying-gasp enables, and the
 *  backplane's EEPROM. `ulSlotNum` is a logical slot and goes through the slot map; `ulSlot` does not.
 *
 *  A slot without an expander, a NULL pointer or a bus error gives 1; steps already made are not undone.
 *  No lock is taken: callers that change pins of one slot serialise themselves. */
#ifndef BSP_SMS_FRAME_H
#define BSP_SMS_FRAME_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** A slot's PCA9555 expander. */
typedef struct {
    uint32_t ulSlotNum; /**< physical; 0xFFFFFFFF ends the table */
    const char *pcDevName;
    uint32_t u32DevId; /**< I2C device id; 0xFFFFFFFF until resolved */
} BSP_SMS_CFG;

/** The expanders of slots 1 to 12. */
BSP_API extern BSP_SMS_CFG astBspSmsCfg[13];

/** The keys of the backplane EEPROM's pages in the named EEPROM table. */
BSP_API extern uint32_t g_u32BackplanE2promDevId[4];

/** 1 when the board has a place for the plug-in card. */
BSP_API extern uint32_t g_ulIsCardSupport;

/** While it is not 0, a slot without a row is reported. */
BSP_API extern uint32_t g_ulSmsFrameDebugPrint;

/** Microseconds before and during a slot's reset pulse; 2000 at load. */
BSP_API extern uint32_t g_ulRstBoardDly;

/** Learns the board's slots and finds their expanders. It may be called again.
 *  @return 0, or 1 when the board has no CPLD bit map. */
BSP_API uint32_t BSPSMS_FrameInit(void);

/** @return 1 when the board has a place for the plug-in card, else 0. */
BSP_API uint32_t BSPSMS_IsCardSupport(void);

/** Sets g_ulSmsFrameDebugPrint. @return 0. */
BSP_API uint32_t BSPSMS_SetDbgPrint(uint32_t ulSwitch);

/** Stores the address of a slot's row. */
BSP_API uint32_t BSPSMS_GetSmsCfg(uint32_t ulSlotNum, BSP_SMS_CFG **ppstSmsCfg);

/** Transfers with a slot's expander. A failed read is repeated once and then gives the bus's result. */
BSP_API uint32_t BSPSMS_ReadPCA9555(uint32_t ulSlotNum, uint32_t ulRegOffset, uint8_t *pucData,
                                    uint32_t ulLen);
BSP_API uint32_t BSPSMS_WritePCA9555(uint32_t ulSlotNum, uint32_t ulRegOffset, const uint8_t *pucData,
                                     uint32_t ulLen);

/** Stores the card's 10-bit type. */
BSP_API uint32_t BSPSMS_GetBoardType(uint32_t ulSlotNum, uint32_t *pulType);

/** Stores 1 when the card is fully inserted, else 0. */
BSP_API uint32_t BSPSMS_IsBoardInsertOK(uint32_t ulSlotNum, uint32_t *pulOnline);

/** Pulses the card's reset pin, busy-waiting g_ulRstBoardDly twice. */
BSP_API uint32_t BSPSMS_ResetBoard(uint32_t ulSlotNum);

/** Resets every card that is present. @return 0, whatever became of the resets. */
BSP_API uint32_t BSPSMS_ResetOnlineBoardAll(void);

/** Switches the card on for exactly 1, otherwise off, and busy-waits 2 ms. */
BSP_API uint32_t BSPSMS_SetBoardPowerOn(uint32_t ulSlotNum, uint32_t ulPowerOn);

/** @return 1 when the card is switched on; 0 when it is not, and after any failure. */
BSP_API uint32_t BSPSMS_GetBoardPowerOn(uint32_t ulSlotNum);

/** Stores 1 while the capacitor of slot 1 to 4 charges. The signal shares the power pin, which is left an
 *  input. */
BSP_API uint32_t BSPSMS_GetCapChargingStatus(uint32_t ulSlotNum, uint8_t *pucStatus);

/** Select the card's console, and protect its EEPROM, for exactly 1; any other value undoes that. */
BSP_API uint32_t BSPSMS_SetSelectSOL(uint32_t ulSlotNum, uint32_t ulEnable);
BSP_API uint32_t BSPSMS_SetE2promWriteProtect(uint32_t ulSlotNum, uint32_t ulEnable);

/** Switch the heater of physical slot 1 to 4 on for any value but 0, and store its state, 0 or 1. */
BSP_API uint32_t BSP_CtrlHeatResis(uint32_t ulSlot, uint32_t ulOn);
BSP_API uint32_t BSP_GetHeatResisCtrl(uint32_t ulSlot, uint32_t *pulOn);

/** Stores the card's temperature in whole degrees Celsius, cut toward zero. */
BSP_API uint32_t BSP_GetTempera(uint32_t ulSlot, int *pTemperature);

/** Routes the console to a slot, or to nothing for 0xFFFFFFFF. @return 1 for a slot without a route. */
BSP_API uint32_t BSPSMS_SetSolDirection(uint32_t ulSlotNum);

/** Routes the console to the master processor or the other one, or to nothing for `ulEnable` 0.
 *  @return 0. */
BSP_API uint32_t BSPSMS_SetSolToMpu(uint32_t ulToMaster, uint32_t ulEnable);

/** Enable and disable the dying gasp of slot 1 to 4. */
BSP_API uint32_t BSPSMS_EnableDyingGasp(uint32_t ulSlot);
BSP_API uint32_t BSPSMS_DisableDyingGasp(uint32_t ulSlot);

/** @return 1 when it is enabled, else 0; but also 1 for any other slot. */
BSP_API uint32_t BSPSMS_GetSupportDyingGasp(uint32_t ulSlot);

/** Transfers with the backplane's EEPROM. @return 1 too for a range that leaves its 1024 bytes. */
BSP_API uint32_t BSPSMS_ReadBackplanE2prom(uint32_t ulStartAddr, uint8_t *pucData, uint32_t ulLen);
BSP_API uint32_t BSPSMS_WriteBackplanE2prom(uint32_t ulStartAddr, const uint8_t *pucData, uint32_t ulLen);

BSP_END_DECLS

#endif
