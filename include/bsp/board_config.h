/** @file
 *  The board configuration: one compiled-in record for each board, chosen by the board type.
 *
 *  A getter gives the selected board's member or, when that is NULL, the default board's, which may be NULL
 *  too. Before BCDB_InitBoardCfg() every member is NULL. */
#ifndef BSP_BOARD_CONFIG_H
#define BSP_BOARD_CONFIG_H

#include "bsp/board_types.h"
#include "bsp/cpld.h"
#include "bsp/dio.h"
#include "bsp/flash.h"
#include "bsp/gpio.h"
#include "bsp/i2c.h"
#include "bsp/nvram.h"
#include "bsp/sfp.h"
#include "bsp/smi.h"
#include "bsp/tk3904/config.h"
#include "bsp/uio.h"

BSP_BEGIN_DECLS

#define BCDB_GPIO_COUNT 96

/** One board's tables. Any member may be NULL. */
typedef struct {
    PPC1025GPIO_Data **pstGpioData; /**< BCDB_GPIO_COUNT entries; NULL for a pin that is not configured */
    SMI_BUS_S *pSmiBusData;
    SMI_DEV_S *pSmiDevData;
    IIC_BUS_S *pI2cBusData;
    IIC_DEV_S *pI2cDevData;
    CpldBitMap *pCpldBitMap;
    CpldLoadConfigList *pCpldLoadList;
    CPLD_CFG_T *pCpldCfgData;
    FlashInfoData *pFlashData;
    TSECPORT_BoardCfgData *pTsecPortBoardCfg;
    NVRAM_INFO *pNvramData;
    BoardCfgDbItem *pGpioLedConfigData;       /**< LED id to pin, ended by key */
    BoardCfgDbItem *pGpioChipResetConfigData; /**< chip id to pin, ended by key */
    Ina220Config *pIna220Cfg;
    PllConfig *pPllConfig;
    FanConfig *pFanConfigData;
    SFP_CFG_S *pSfpConfigData;
    const char *prootFsName;
    const char **pUioName; /**< the UIO devices, ended by NULL */
    UIO_DEV_S *pUioDevData;
    TELIX_UART_S *pTelixUart;
    TK3904_CFG_S *pTK3904CfgData;
    t_dio_cfg *pstDioCfg;
} QNBoardConfig_p1025;

/** Board types and their records, for BCDB_GetBoardCfgDB(). The first row is the default board. */
BSP_API extern BoardCfgDbItem g_QNBoardCfgList[];

/** The selected and the default board; NULL until BCDB_InitBoardCfg(). */
BSP_API extern QNBoardConfig_p1025 *pBoardConfig;
BSP_API extern QNBoardConfig_p1025 *pDefaultConfig;

/** Searches a list that ends with a NULL item. A key is a type (bits 0-11) and a version (bits 12-31).
 *  A version above all that are listed for its type finds the highest; any other must match exactly.
 *  @return the item found, else the first row's; NULL for a NULL list. */
BSP_API void *BCDB_GetBoardCfgDB(const BoardCfgDbItem *pDbData, uint32_t u32Key);

/** Searches a list that ends with the key 0xFFFFFFFF.
 *  @return the first matching row's item, else the end row's; NULL for a NULL list. */
BSP_API void *BCDB_GetBoardCfgDBEndByKey(const BoardCfgDbItem *pDbData, uint32_t u32Key);

/** Selects the record of a board type; an unknown type selects the default board. */
BSP_API void BCDB_InitBoardCfg(uint32_t u32BoardId);

/** The getters of single members. */
BSP_API CpldBitMap *BCDB_GetCpldBitMap(void);
BSP_API CpldLoadConfigList *BCDB_GetCpldJtagConfig(void);
BSP_API CPLD_CFG_T *BCDB_GetCpldConfig(void);
BSP_API FlashInfoData *BCDB_GetFlashChipConfig(void);
BSP_API void *BCDB_GetTsecPortBoardConfig(void); /**< a TSECPORT_BoardCfgData */
BSP_API NVRAM_INFO *BCDB_GetNvramConfig(void);
BSP_API BoardCfgDbItem *BCDB_GetGpioLedConfig(void);
BSP_API BoardCfgDbItem *BCDB_GetGpioChipResetConfig(void);
BSP_API void *BCDB_GetIna220Config(void); /**< an Ina220Config */
BSP_API PllConfig *BCDB_GetPllConfig(void);
BSP_API FanConfig *BCDB_GetFanConfig(void);
BSP_API void *BCDB_GetSfpConfig(void); /**< SFP_CFG_S rows */
BSP_API TELIX_UART_S *BCDB_GetTelixUartConfig(void);
BSP_API TK3904_CFG_S *BCDB_GetTK3904Config(void);
BSP_API t_dio_cfg *BCDB_GetDioConfig(void);

/** @return a pin's setup, or NULL when neither board configures it or its number is above 95. */
BSP_API PPC1025GPIO_Data *BCDB_GetGpioConfig(uint32_t u32GpioNum);

/** Stores the two MDIO lists, each with its own fallback. Does nothing when an output is NULL. */
BSP_API void BCDB_GetSMIConfig(SMI_BUS_S **pSmiBusCfg, SMI_DEV_S **pSmiDevCfg);

/** These store the selected board's two lists when it has both, else the default board's two. They do
 *  nothing when an output is NULL. `ucBackPlanId` is not used. */
BSP_API void BCDB_GetI2CConfig(uint8_t ucBackPlanId, IIC_BUS_S **pI2cBusCfg, IIC_DEV_S **pI2cDevCfg);
BSP_API void BCDB_GetUioConfig(const char ***pUioInfo, UIO_DEV_S **pUioDevCfg);

/** @return the name of a CPLD's register window, or NULL for an unknown CPLD number. */
BSP_API const char *BCDB_GetCpldUioNamebyCpldId(uint32_t u32Num);

/** Stores a window's physical address and its size in bytes.
 *  @return 0, or 1 for an unknown name or a NULL argument. */
BSP_API uint32_t BCDB_GetCpldPhyAdrsAndSizebyDevName(const char *pucCpldDevName, uint32_t *pu32CpldPhyAdrs,
                                                     uint32_t *pu32CpldSize);

BSP_END_DECLS

#endif
