/** @file
 *  Drivers of hardware that only the sibling boards have, so that shared host code links and runs. They
 *  touch nothing, store nothing and return 0, unless said otherwise. */
#ifndef BSP_PLACEHOLDERS_H
#define BSP_PLACEHOLDERS_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

typedef void (*POEVOIDFUNCPTR)(void);

/** One ADT7481 sensor's set-up. A table ends with a NULL name. */
typedef struct {
    const char *pucName; /**< the I2C device's name */
    uint8_t cfgFlag;
    uint8_t cfgCmd;
    uint8_t converrateCmd;
} ADT7481Cfg;

/** This board's ADT7481 table, which is empty. The spare row lets a host describe one sensor. */
BSP_API extern ADT7481Cfg g_stADT7481Config_Stub[2];

/** @return g_stADT7481Config_Stub. */
BSP_API ADT7481Cfg *BCDB_GetADT7481Cfg(void);

/** Power over Ethernet. */
BSP_API uint32_t POE_5965Drv_GetChipID(uint8_t ucChipAddr, uint8_t *pucChipId);
BSP_API uint32_t POE_5952Drv_GetChipID(uint8_t ucChipAddr, uint8_t *pucChipId);
BSP_API uint32_t POE_SN8045Drv_GetChipID(uint8_t ucChipAddr, uint8_t *pucChipId);
BSP_API uint8_t POE_DRV_GetDIMM1ExitStatus(void);
BSP_API uint32_t POE_DRV_Init(void);
BSP_API void POE_DRV_IntDisable(void);
BSP_API void POE_DRV_IntEnable(void);
BSP_API void POE_DRV_IntInit(void);
BSP_API uint32_t POE_DRV_IntRegister(POEVOIDFUNCPTR POEIntHandler);
BSP_API uint32_t POE_DRV_ReadI2C(uint8_t ucChipAddr, uint8_t ucInternalReg, uint8_t *pData, uint8_t uiLen);
BSP_API uint32_t POE_DRV_ReadI2C_IA(uint8_t ucChipAddr, uint8_t ucInternalReg, uint8_t *pData);
BSP_API uint32_t POE_DRV_WriteI2C(uint8_t ucChipAddr, uint8_t ucInternalReg, uint8_t *pData, uint8_t uiLen);
BSP_API uint32_t POE_DRV_PowerState(void);

/** Fans. */
BSP_API uint32_t BSPSMS_SetFanSpeed(uint32_t ulFanIndex, uint32_t ulSpeed);
BSP_API uint32_t BSPSMS_GetFanSpeed(uint32_t ulFanIndex, uint32_t *pulSpeed);
BSP_API uint32_t BSPSMS_GetFanSpeedPercent(uint32_t ulFanIndex, uint32_t *pulSpeedPercent);

/** DSP modules. */
BSP_API uint8_t BSPSMS_GetDspDimType(uint32_t ulDspNum);
BSP_API uint8_t BSPSMS_GetDspDimPcbVer(uint32_t ulDspNum);
BSP_API uint32_t BSPSMS_SetDimmE2promWriteProtect(uint32_t ulDimmSlot, uint32_t ulWPEnable);

/** Further debug commands, and the event log. */
BSP_API uint32_t DRV_RegCmdPro(void);
BSP_API void elog_user(uint32_t module_id, uint32_t level, uint32_t print_flag, const char *file,
                       const char *func, int32_t line, const char *format, ...);

/** The sibling boards' real-time clock. @return 0xFFFFFFFF, a failure. */
BSP_API uint32_t PT7C4338_GetTime(void *pTime);

BSP_END_DECLS

#endif
