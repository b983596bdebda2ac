/** @file
 *  MDIO (SMI) buses and the devices on them. A device's id is its index in the board's device list.
 *  Accesses on one bus are serialised; a caller waits for a busy bus without limit. */
#ifndef BSP_SMI_H
#define BSP_SMI_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** A PHY driver's table of operations. */
typedef struct BSP_Phy_Driver BSP_Phy_Driver;

/** One MDIO device. A list ends with a row whose name is NULL. */
typedef struct {
    const char *pName;
    uint32_t u32DevId;   /**< set by SMIBUS_Init() */
    uint32_t u32BusId;   /**< index in the bus list */
    void *pstSMI_BUS_S;  /**< the bus row, set by SMIBUS_Init() */
    uint32_t u32DevFreq; /**< 0 selects the bus's clock */
    uint16_t u16Addr;
    uint8_t ucPortNum;    /**< ports that the PHY serves */
    void *pstSMI_DEV_FUN; /**< a BSP_Phy_Driver, or NULL */
    uint8_t ucChann;      /**< channel on a CPLD bus */
} SMI_DEV_S;

/* A back-end's operations. `pBus` is an SMI_BUS_S. They must not call back into the registry. */
typedef void (*PFUNCSMI_Init)(void *pBus);
typedef void (*PFUNCSMI_SetClock)(void *pBus, uint32_t u32Clock);
typedef uint32_t (*PFUNCSMI_Read)(SMI_DEV_S *pDev, uint16_t u16Reg, uint16_t *pData);
typedef uint32_t (*PFUNCSMI_Write)(SMI_DEV_S *pDev, uint16_t u16Reg, uint16_t u16Data);
typedef uint32_t (*PFUNCSMI45_Read)(SMI_DEV_S *pDev, uint8_t u8Devad, uint16_t u16Reg, uint16_t *pData);
typedef uint32_t (*PFUNCSMI45_Write)(SMI_DEV_S *pDev, uint8_t u8Devad, uint16_t u16Reg, uint16_t u16Data);

/** A bus back-end. Any operation may be NULL. */
typedef struct {
    PFUNCSMI_Init pInit;
    PFUNCSMI_SetClock pSetClock;
    PFUNCSMI_Read pRead;
    PFUNCSMI_Write pWrite;
    PFUNCSMI45_Read pSmi45Read;
    PFUNCSMI45_Write pSmi45Write;
} SMI_BUS_FUNC_S;

/** One MDIO bus. A list ends with a row whose back-end is NULL. */
typedef struct {
    uint32_t u32BusId;    /**< informational */
    uint32_t u32PhyBusId; /**< informational */
    SMI_BUS_FUNC_S *pFunc;
    void *pPriveData;    /**< belongs to the back-end */
    uint32_t u32BusFreq; /**< default clock, in the kernel driver's unit */
    void *semBus;        /**< created by SMIBUS_Init() */
    uint32_t u32SmiSize;
    uint32_t u32SmiAddr;
    const char *pSmiBusName; /**< path of the device file */
    int smi_fd;              /**< below 1 while the file is not open */
    uint32_t u32SmiDrvNPCtl;
} SMI_BUS_S;

/** The registered lists and their row counts; only SMIBUS_Init() sets them. */
BSP_API extern SMI_BUS_S *g_pstSmiBusConfig;
BSP_API extern uint32_t g_u32SmiBusNumber;
BSP_API extern SMI_DEV_S *g_pstSmiDevConfig;
BSP_API extern uint32_t g_u32SmiDevNumber;

/** Registers both lists, which must stay valid, and opens the buses.
 *  @return 0, or 1 for a NULL list, a mutex that cannot be created or a device on an unknown bus; the rows
 *  before the failing one stay registered. */
BSP_API uint32_t SMIBUS_Init(SMI_BUS_S *pBusCfg, SMI_DEV_S *pDevCfg);

/** Finds the first device of exactly that name. @return 0, or 1 when there is none or a pointer is NULL. */
BSP_API uint32_t SMIBUS_FindDeviceIdByName(const char *pDevName, uint32_t *pDevId);

/** Stores a device's row and its bus's row. @return 0, or 1 for an unknown id or a NULL output. */
BSP_API uint32_t SMIBUS_GetDevAndBusByDevId(uint32_t u32DevId, SMI_DEV_S **pDev, SMI_BUS_S **pBus);

/** @return the number of registered devices. */
BSP_API uint32_t SMUBUS_GetDevNum(void);

/** @return the device's PHY address, or 1 (which is also a valid address) for an unknown id. */
BSP_API uint32_t SMIBUS_GetAddrByDevId(uint32_t u32DevId);

/** Sets the bus to the device's clock, or to its own default when the device has none. Takes no lock. */
BSP_API void SMIBUS_SetClock(SMI_BUS_S *pBusCfg, SMI_DEV_S *pDevCfg);
BSP_API void SMI45BUS_SetClock(SMI_BUS_S *pBusCfg, SMI_DEV_S *pDevCfg);

/** Clause-22 access; the bus clock is set first.
 *  @return 0; 1 for an unknown id, a failed lock or a bus without clause 22; or the back-end's status. */
BSP_API uint32_t SMIBUS_ReadReg(uint32_t u32DevId, uint16_t u16Reg, uint16_t *pData);
BSP_API uint32_t SMIBUS_WriteReg(uint32_t u32DevId, uint16_t u16Reg, uint16_t u16Data);

/** Clause-45 access to a register of MMD `u8Devad`; the bus clock is left alone.
 *  @return 0; 1 for an unknown id, a failed lock or a bus without clause 45; or the back-end's status. */
BSP_API uint32_t SMI45BUS_ReadReg(uint32_t u32DevId, uint8_t u8Devad, uint16_t u16Reg, uint16_t *pData);
BSP_API uint32_t SMI45BUS_WriteReg(uint32_t u32DevId, uint8_t u8Devad, uint16_t u16Reg, uint16_t u16Data);

/** Print a bus, by its index in the bus list, or a device. */
BSP_API void SMIBUS_ShowBusData(uint32_t u32BusId);
BSP_API void SMIBUS_ShowDevData(uint32_t u32DevId);

/** Prints `u16RegNum` clause-22 registers of the named device; the register number wraps at 0xFFFF. */
BSP_API void SMIBUS_DumpReg(const char *pName, uint16_t u16StartReg, uint16_t u16RegNum);

BSP_END_DECLS

#endif
