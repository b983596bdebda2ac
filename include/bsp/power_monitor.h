/** @file
 *  The INA220 power monitor and the ADS7830 that watches the supply rails. A chip is named by its row in the
 *  I2C device list. A NULL pointer, an unknown name or a bus error gives 1 and leaves the output alone. */
#ifndef BSP_POWER_MONITOR_H
#define BSP_POWER_MONITOR_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** Writes the board's calibration. @return 1 too when the board has no Ina220Config. */
BSP_API uint32_t INA220_Init(const char *pDevName);

/** Write and read the calibration register. */
BSP_API uint32_t INA220_SetCalibration(const char *pDevName, uint16_t u16Calibration);
BSP_API uint32_t INA220_GetCalibration(const char *pDevName, uint16_t *pu16Calibration);

/** Stores the bus voltage in millivolts. */
BSP_API uint32_t INA220_GetBusVoltage(const char *pDevName, uint32_t *pu32Voltage);

/** Store the power register times the board's `uiPowerLSB`; the shunt register, taken as unsigned, times 120;
 *  and the shunt register as it is, in two's complement. All three need the board's Ina220Config. */
BSP_API uint32_t INA220_GetPower(const char *pDevName, uint32_t *pu32Power);
BSP_API uint32_t INA220_misc_GetPower(const char *pDevName, uint32_t *pu32Power);
BSP_API uint32_t INA220_GetVshunt(const char *pDevName, uint16_t *pu16Value);

/** One transfer by device id. */
BSP_API uint32_t INA220_ReadReg(uint32_t u32DevId, uint32_t u32Reg, uint8_t *pucData, uint32_t u32Len);
BSP_API uint32_t INA220_WriteReg(uint32_t u32DevId, uint32_t u32Reg, const uint8_t *pucData, uint32_t u32Len);

/** Samples each channel once and prints the outcome. */
BSP_API uint32_t ADS7830_init(const char *pDevName);

/** Stores the volts of rail 0 to 7: nominally 1.5, 1.2, 1.0, 1.8, 0, 5.0, 2.5 and 3.3. */
BSP_API uint32_t ADS7830_voltage_get(const char *pDevName, int32_t lChannel, float *pfVolts);

/** Prints all rails of the device "adsl7830". */
BSP_API uint32_t ADS7830_voltage_get_all(void);

/** One transfer by device id; the register is the command byte. */
BSP_API uint32_t ADS7830_ReadReg(uint32_t u32DevId, uint32_t u32Reg, uint8_t *pucData, uint32_t u32Len);
BSP_API uint32_t ADS7830_WriteReg(uint32_t u32DevId, uint32_t u32Reg, const uint8_t *pucData,
                                  uint32_t u32Len);

BSP_END_DECLS

#endif
