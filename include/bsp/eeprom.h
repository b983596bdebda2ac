/** @file
 *  The serial EEPROMs, by board-slot key: those of the slots, the plug-in card, the backplane, the SFP
 *  modules and the power modules. A key goes through the slot map. An unknown key or NULL gives 1. */
#ifndef BSP_EEPROM_H
#define BSP_EEPROM_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

typedef struct {
    uint32_t ulSlotNum; /**< board-slot key; 0 ends the table */
    const char *pcDevName;
    uint32_t u32DevId; /**< I2C device id; 0xFFFFFFFF until resolved */
} BSP_EEPROM_CFG;

/** The EEPROMs that any board may have. */
BSP_API extern BSP_EEPROM_CFG g_astBspEepromCfg[39];

/** While it is not 0, an unknown key is reported. */
BSP_API extern uint32_t g_ulEepromDebugPrint;

/** Finds the I2C device of every row that has one on this board. @return 0. */
BSP_API uint32_t EEPROM_Init(void);

/** Stores the address of a key's row. */
BSP_API uint32_t EEPROM_GetEepromCfg(uint32_t ulSlotNum, BSP_EEPROM_CFG **ppstEepromCfg);

/** Transfer `ulLen` bytes; the range is not checked. `*pulActLen` becomes `ulLen`, or 0 when the transfer
 *  fails, and is left alone for an unknown key. */
BSP_API uint32_t EEPROM_Read(uint32_t ulSlotNum, uint32_t ulRegOffset, uint8_t *pucOut, uint32_t ulLen,
                             uint32_t *pulActLen);
BSP_API uint32_t EEPROM_Write(uint32_t ulSlotNum, uint32_t ulRegOffset, const uint8_t *pucData,
                              uint32_t ulLen, uint32_t *pulActLen);

/** Prints one line for each byte. @return 1, without output, for length 0, no memory or a failed read. */
BSP_API uint32_t EEPROM_Dump(uint32_t ulSlotNum, uint32_t ulRegOffset, uint32_t ulLen);

/** Sets the device's data width to 1 or 2 bytes. @return 1 for another width or an absent device. */
BSP_API uint32_t EEPROM_SetDataWidth(uint32_t ulSlotNum, uint32_t ulWidth);

/** Sets g_ulEepromDebugPrint. */
BSP_API void EEPROM_SetDbgPrint(uint32_t ulSwitch);

BSP_END_DECLS

#endif
