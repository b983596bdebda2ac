/** @file
 *  The power modules, the board's consumption and the battery. A NULL output, a module index above 3 or a
 *  failed sensor gives 1 and leaves the outputs alone. */
#ifndef BSP_SMS_POWER_H
#define BSP_SMS_POWER_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** CPLD_IsPowerGood() and CPLD_IsPoePowerIn(). */
BSP_API uint32_t BSPSMS_GetPowerState(uint32_t ulPowerIndex);
BSP_API uint32_t BSPSMS_GetPoePowerState(void);

/** Reads the first 128 bytes of a module's EEPROM into `pcVersion`, without a terminator. */
BSP_API uint32_t BSPSMS_GetPowerVersion(uint32_t ulPowerIndex, char *pcVersion);

/** Stores the CPLD's two power status registers. */
BSP_API uint32_t BSPSMSCMD_GetPowerInfo(uint8_t *pucRegA1, uint8_t *pucRegA2);

/** Stores 1 when a module reports no fault, else 0. */
BSP_API uint32_t BSPSMSCMD_IsPoeInMixPowerOk(uint32_t ulPowerIndex, uint32_t *pulOk);

/** Stores 0x10 << `ulPowerIndex` when a module's voltage is low, else 0. */
BSP_API uint32_t BSPSMSCMD_IsMixPowerLowVoltage(uint32_t ulPowerIndex, uint32_t *pulLow);

/** Stores the board's consumption, as INA220_GetPower() does. */
BSP_API uint32_t BSPSMS_GetPower(uint32_t *pulPower);

/** Stores the supply voltage in millivolts: 1.1 times the monitor's bus voltage. */
BSP_API uint32_t BSPSMS_GetVoltage_QN909S(uint32_t *pulVoltage);

/** Stores the current's magnitude in milliamperes, cut to whole amperes, and 0 for a negative sign, else 1.
 */
BSP_API uint32_t BSPSMS_GetCurrent_QN909S(uint32_t *pulSign, uint32_t *pulCurrent);

/** Switch the battery's charging off (0) or on (1), and store that state. Any other value gives 1. */
BSP_API uint32_t BSPSMS_SetChargingStatus(uint32_t ulStatus);
BSP_API uint32_t BSPSMS_GetChargingStatus(uint32_t *pulStatus);

/** Stores the power source's pin. This processor lacks that pin, so the answer is always 1. */
BSP_API uint32_t BSPSMS_GetPoweredBy(uint32_t *pulSource);

/** Stores 1 when the power source is not 0, or when at least 5 V remain with charging paused; else 0. */
BSP_API uint32_t BSPSMS_GetBatteryOnline(uint32_t *pulOnline);

BSP_END_DECLS

#endif
