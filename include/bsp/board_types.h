/** @file
 *  The parts of a board's description that belong to no driver. */
#ifndef BSP_BOARD_TYPES_H
#define BSP_BOARD_TYPES_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** One row of a keyed list. In the GPIO maps the item is a pin number, not an address. */
typedef struct {
    uint32_t u32Key;
    void *pItemData;
} BoardCfgDbItem;

typedef uint32_t (*GpioFunc)(uint32_t u32Gpio);
typedef uint32_t (*JtagDownloadFunc)(uint8_t *pucImage, uint32_t ulLength, void *pConfig);

/** A JTAG loader that drives four pins. */
typedef struct {
    uint32_t u32TDIBit;
    uint32_t u32TMSBit;
    uint32_t u32TDOBit;
    uint32_t u32TCKBit;
    uint32_t u32DelayValue;
    GpioFunc pGpioPinHi;
    GpioFunc pGpioPinLow;
    GpioFunc pGpioPinReadState;
    JtagDownloadFunc pDownload;
} CpldLoaderCfg;

/** How one CPLD is loaded. */
typedef struct {
    uint32_t u32FileId;
    const char *pFileName;
    CpldLoaderCfg *pLoadCfg;
    uint32_t u32RegisterSpace; /**< register addresses that it occupies; 0 means 0x80 */
} CpldChipLoadConfig;

/** The board's CPLDs. */
typedef struct {
    uint32_t u32CpldNum;
    uint32_t u32CpldJtagNum;           /**< those on the JTAG chain */
    CpldChipLoadConfig *pCpldFileList; /**< one row for each CPLD, or NULL */
} CpldLoadConfigList;

/** An Ethernet controller of the processor and its PHY. A list ends with a row whose name is NULL. */
typedef struct {
    const char *pPortName;
    uint32_t u32Flag;
    uint32_t u32PortID;
    uint32_t u32SetSpeed; /**< 1 = 10, 2 = 100, 3 = 1000 Mb/s, 4 = negotiated; plus 16 for full duplex */
    uint32_t u32PhyID;
    const char *pPhyName; /**< an MDIO device */
    uint32_t u32PhyPort;
    uint32_t u32TsecMode;
} TSECPORT_CfgData;

typedef struct {
    uint32_t u32InterfaceNum;
    uint32_t u32PortMaxPerInter;
    TSECPORT_CfgData *pTsecPortCfg;
} TSECPORT_BoardCfgData;

/** The power monitor. */
typedef struct {
    uint32_t uiCalibration; /**< the calibration register's value */
    uint32_t uiPowerLSB;    /**< the weight of one step of the power register */
} Ina220Config;

/** The settings of a ZL30321, as the `pCfg` of a PllDevice. */
typedef struct {
    uint32_t u32Freq_0;
    uint32_t u32Freq_1;
    uint32_t u32Div_0;
    uint32_t u32Div_1;
    uint32_t u32Fp0Value;
    uint32_t u32Fp1Value;
    uint32_t u32Mode;
    uint32_t u32DefaultRef;
} Zl30321Config;

typedef struct {
    void *pCfg;
    uint32_t (*pFuncInit)(void *pCfg);
} PllDevice;

/** The board's PLL. */
typedef struct {
    PllDevice *pDevice;
    uint32_t (*pFuncSelectRef)(uint32_t u32Ref);
} PllConfig;

/** One fan's registers. */
typedef struct {
    uint32_t u32FanIndex;
    uint32_t u32RegSpeedGet;
    uint32_t u32RegSpeedSetH;
    uint32_t u32RegSpeedSetL;
    uint32_t u32RegState;
    uint32_t u32RegFreq;
} FanRegConfig;

typedef struct {
    uint32_t u32FanCardNum;
    uint32_t u32FanNum;
    uint32_t u32FanSpeedMax;
    FanRegConfig *pastFanRegConfig;
} FanConfig;

/** The service UART in the CPLD. */
typedef struct {
    uint32_t u32CpldUartIndex;
    uint16_t u16CpldUartRxInt;
    uint16_t u16CpldUartTxInt;
} TELIX_UART_S;

BSP_END_DECLS

#endif
