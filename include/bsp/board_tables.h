/** @file
 *  The compiled-in tables of the QN7700 and its variant, the QN7704KM. Drivers reach them through the BCDB_
 *  getters. Start-up fills the run-time members of the bus, device and window rows in place. */
#ifndef BSP_BOARD_TABLES_H
#define BSP_BOARD_TABLES_H

#include "bsp/board_config.h"

BSP_BEGIN_DECLS

/** The board records. The variant has no clock-chip record of its own. */
BSP_API extern QNBoardConfig_p1025 g_QN7700Cfg;
BSP_API extern QNBoardConfig_p1025 g_QN7704KMCfg;

/** GPIO: the pin setups (output low, output high, input) and the maps from LED and chip ids to pins. */
BSP_API extern PPC1025GPIO_Data stGpioFunc0Output;
BSP_API extern PPC1025GPIO_Data stGpioFunc0OutputH;
BSP_API extern PPC1025GPIO_Data stGpioFunc0Input;
BSP_API extern BoardCfgDbItem g_astBspLedGpioMap[];
BSP_API extern BoardCfgDbItem g_astBspChipResetGpioMap[];

/** Ethernet: MDIO buses and devices, and the processor's controllers. */
BSP_API extern SMI_BUS_S g_stSmiBusCfg_P1025[];
BSP_API extern SMI_DEV_S g_stSmiDevCfg_QN7700[];
BSP_API extern TSECPORT_CfgData g_stTsecPortData_QN7700[];
BSP_API extern TSECPORT_BoardCfgData g_stTsecPortBoardCfg_QN7700;

/** I2C buses and devices, and the power monitor's settings. */
BSP_API extern IIC_BUS_S stI2cBusCfg_QN7700[];
BSP_API extern IIC_DEV_S stI2cDevCfg_QN7700[];
BSP_API extern Ina220Config stIna220Config_7700;

/** The CPLD and what is wired to its bits. */
BSP_API extern uint32_t g_aulCPLDRstMap_QN7700[16];
BSP_API extern uint32_t g_astCPLDIntMap_QN7700[56];
BSP_API extern uint32_t g_aulCPLDLedMap_QN7700[32];
BSP_API extern uint32_t g_aulCPLDSlotMap_QN7700[32];
BSP_API extern CpldSolMap g_astCPLDSolMap_7700[];
BSP_API extern CpldBitMap stCpldBitMap_QN7700;
BSP_API extern CpldLoadConfigList stCpldLoadList_QN7700;
BSP_API extern CPLD_CFG_T stCpldCfgData_QN_7700[];
BSP_API extern t_dio_cfg g_stDioCfgQN7704;

/** The flash chip and its partitions. */
BSP_API extern FlashInfoData g_stFlashCfg_QN7700[];
BSP_API extern FlashPartitions flash_partitions[];

/** The PLL and the clock chip. */
BSP_API extern Zl30321Config stZl30321Config_6640L;
BSP_API extern PllDevice stZl30321Dev_6640L;
BSP_API extern PllConfig stPllConfig_6640L;
BSP_API extern TK3904_CFG_S stTK3904CfgData_QN_7700[];

/** The SFP cages. There is no end row. */
BSP_API extern SFP_CFG_S g_astSfpConfig_7700[6];

/** The UIO devices and their register windows. */
BSP_API extern const char *g_pUioName[];
BSP_API extern UIO_DEV_S g_stUioDevDefaultCfg_QN7700[];

BSP_END_DECLS

#endif
