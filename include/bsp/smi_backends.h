/** @file
 *  The two MDIO back-ends and the records of their kernel drivers. They take no lock. A status is 1 for a
 *  NULL argument, a bus whose file is not open and a failed request. */
#ifndef BSP_SMI_BACKENDS_H
#define BSP_SMI_BACKENDS_H

#include "bsp/smi.h"

BSP_BEGIN_DECLS

/** The record of /dev/smi_deviceN. */
typedef struct {
    uint32_t smi_phybusid; /**< always 0: the device file names the bus */
    uint32_t smi_addr;
    uint32_t smi_reg;
    uint32_t smi_data; /**< the register value, or the clock */
} smi_data_st;

/** The record of /dev/cpldsmi_deviceN. */
typedef struct {
    uint32_t smi_phybusid; /**< always 0 */
    uint8_t smi_chann;
    uint8_t smi_devad;
    uint16_t smi_addr;
    uint16_t smi_reg;
    uint16_t smi_data; /**< the register value, or the clock */
} cpldsmi45_data_st;

/** What `pPriveData` of an initialised processor bus points to. */
typedef struct {
    uint32_t u32CurrentClock;
} SMIBUS_PrivateData;

/** The processor's MDIO controllers: clause 22 only. */
BSP_API extern SMI_BUS_FUNC_S g_stSmiFunc;

/** Opens the bus's device file and sets its default clock. Does nothing for a bus that has private data. */
BSP_API void smi_bus_Init(void *pBus);

/** Sets the bus clock; a failure is only printed. */
BSP_API void smi_bus_set_clock(void *pBus, uint32_t u32Clock);

/** One clause-22 access. @return 0 or 1; a failed read leaves *pData unchanged. */
BSP_API uint32_t smi_bus_read(SMI_DEV_S *pDev, uint16_t u16Reg, uint16_t *pData);
BSP_API uint32_t smi_bus_write(SMI_DEV_S *pDev, uint16_t u16Reg, uint16_t u16Data);

/** The CPLD's MDIO masters: clause 45 only. */
BSP_API extern SMI_BUS_FUNC_S g_stCpldSmiFunc;

/** Opens the bus's device file, unless it is open or the bus has private data. */
BSP_API void cpldsmi45_bus_Init(void *pBus);

/** Sets the bus clock. @return 0 or 1. */
BSP_API uint32_t cpldsmi45_bus_set_clock(void *pBus, uint16_t u16Clock);

/** One clause-45 access on the device's channel. @return 0 or 1; a failed read leaves *pData unchanged. */
BSP_API uint32_t cpldsmi45_bus_read(SMI_DEV_S *pDev, uint8_t u8Devad, uint16_t u16Reg, uint16_t *pData);
BSP_API uint32_t cpldsmi45_bus_write(SMI_DEV_S *pDev, uint8_t u8Devad, uint16_t u16Reg, uint16_t u16Data);

BSP_END_DECLS

#endif
