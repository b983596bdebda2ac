/** @file
 *  The temperature sensors. A chip is named by its row in the I2C device list, and temperatures are in
 *  hundredths of a degree Celsius unless said otherwise. A NULL pointer, an unknown name or a bus error gives
 *  1 and leaves the output alone. */
#ifndef BSP_TEMPERATURE_H
#define BSP_TEMPERATURE_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/* LM75: one on each interface card. */

/** While it is 1, an unknown name is reported. */
BSP_API extern uint32_t g_LM75DebugLevel;

/** Stores the temperature, in steps of 0.125 degrees. */
BSP_API uint32_t LM75_GetTemperature(const char *pDevName, int *pTemp);

/** The shutdown and hysteresis limits, in half degrees; a value between two is cut toward zero. */
BSP_API uint32_t LM75_GetShutdownTemp(const char *pDevName, int *pTemp);
BSP_API uint32_t LM75_SetShutdownTemp(const char *pDevName, int temp);
BSP_API uint32_t LM75_GetHysteresisTemp(const char *pDevName, int *pTemp);
BSP_API uint32_t LM75_SetHysteresisTemp(const char *pDevName, int temp);

/** Both limits, shutdown as the high one. The second is tried even when the first fails. */
BSP_API uint32_t LM75_GetTempLimit(const char *pDevName, int *pHigh, int *pLow);
BSP_API uint32_t LM75_SetTempLimit(const char *pDevName, int high, int low);

/** One transfer by device id. */
BSP_API uint32_t LM75_ReadReg(uint32_t u32DevId, uint32_t u32Reg, uint8_t *pucData, uint32_t u32Len);
BSP_API uint32_t LM75_WriteReg(uint32_t u32DevId, uint32_t u32Reg, const uint8_t *pucData, uint32_t u32Len);

/* "lm74": the board's main sensor. Its values are register bytes: degrees, plus 64 in the extended range. */

/** Store the temperature or a limit, sign-extended. */
BSP_API uint32_t LM74_GetTemperature(const char *pDevName, int32_t *plValue);
BSP_API uint32_t LM74_GetTempHighLimit(const char *pDevName, int32_t *plValue);
BSP_API uint32_t LM74_GetTempLowLimit(const char *pDevName, int32_t *plValue);

/** Write the value's low byte as a limit. */
BSP_API uint32_t LM74_SetTempHighLimit(const char *pDevName, int32_t lValue);
BSP_API uint32_t LM74_SetTempLowLimit(const char *pDevName, int32_t lValue);

/** Selects the extended range for any value but 0, and clears all other configuration bits. */
BSP_API uint32_t LM74_SetTempRange(const char *pDevName, uint32_t ulExtended);

/** Prints registers 0 to 0x3E, up to the first that cannot be read. */
BSP_API uint32_t LM74_DumpReg(const char *pDevName);

/** One transfer by device id. */
BSP_API uint32_t LM74_ReadReg(uint32_t u32DevId, uint32_t u32Reg, uint8_t *pucData, uint32_t u32Len);
BSP_API uint32_t LM74_WriteReg(uint32_t u32DevId, uint32_t u32Reg, const uint8_t *pucData, uint32_t u32Len);

/* ADT7481: a sensor for remote diodes, which this board does not carry. */

/** Start conversions with the settings of the name's row in BCDB_GetADT7481Cfg(), and stop them. */
BSP_API uint32_t ADT7481_Enable(const char *pDevName);
BSP_API uint32_t ADT7481_Disable(const char *pDevName);

/** Stores 0 when the diode is connected, else its number, 1 or 2. The table's FIRST row chooses the diode. */
BSP_API uint32_t ADT7481_GetRemoteStat(const char *pDevName, uint8_t *pucStatus);

/** Store the diode's temperature, in quarter degrees (1 when it is open), and the chip's own, in degrees. */
BSP_API uint32_t ADT7481_GetTempVaule(const char *pDevName, int *pTemp);
BSP_API uint32_t ADT7481_GetTempVauleLocal(const char *pDevName, int *pTemp);

/** The diode's limits, in whole degrees. The getter stores 0 for a limit that it cannot read; the setter
 *  stops the chip meanwhile. */
BSP_API uint32_t ADT7481_GetTempLimit(const char *pDevName, int *pHigh, int *pLow);
BSP_API uint32_t ADT7481_SetTempLimit(const char *pDevName, int high, int low);

/** One byte by device id. */
BSP_API uint32_t ADT7481_RegReadByte(uint32_t u32DevId, uint32_t u32Reg, uint8_t *pucData);
BSP_API uint32_t ADT7481_RegWriteByte(uint32_t u32DevId, uint32_t u32Reg, uint8_t ucData);

BSP_END_DECLS

#endif
