/** @file
 *  The 88E1548P driver's result codes, argument records and chip object. The driver also serves the
 *  sibling models 88E1322, 88E1512 and 88E1548M. */
#ifndef BSP_PHY_88E1548_TYPES_H
#define BSP_PHY_88E1548_TYPES_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** The address of a chip object; 0 names none. */
typedef uintptr_t PHY1548_HANDLE;
typedef uintptr_t PHY1548_CBB_HANDLE;

/** Result codes. Where one step makes several accesses, its result is the OR of their codes. */
typedef uint32_t ePHY1548_RET;
typedef ePHY1548_RET PHY1548_RET_E;
enum {
    PHY1548_RET_OK = 0,
    PHY1548_RET_FAIL = 1,
    PHY1548_RET_PARAERR = 2,
    PHY1548_RET_PARANULL = 3,
    PHY1548_RET_FUNNULL = 4,
    PHY1548_RET_HANDLEERR = 5,
    PHY1548_RET_MEMERR = 6,
    PHY1548_RET_CLASSERR = 7,
    PHY1548_RET_TIMEOUT_ERR = 8,
    PHY1548_DRIVER_UNINSTAL = 9,
    PHY1548_RET_MIDOFAIL = 10,
    PHY1548_RET_MUTEXFAIL = 11,
    PHY1548_RET_IDERR = 12,
    PHY1548_RET_PORTMODE_ERR = 13,
    PHY1548_RET_NOT_SUPPORT = 14,
    PHY1548_RET_INVALID_CHIPNUM = 15,
    PHY1548_RET_INVALID_LINKNUM = 16,
    PHY1548_RET_DRVAPI_ISNULL = 17,
    PHY1548_RET_NOINIT = 18,
    PHY1548_RET_END = 19
};

/* ---- Arguments of the port operations ---- */

typedef uint32_t PHY1548_SPEED_E;
enum { PHY1548_SPEED_10, PHY1548_SPEED_100, PHY1548_SPEED_1000, PHY1548_SPEED_UNKNOWN };

typedef uint32_t ePHY1548_DUPLEX;
enum { PHY1548_DUPLEX_HALF, PHY1548_DUPLEX_FULL, PHY1548_DUPLEX_UNKNOWN };

typedef uint32_t PHY1548_MDI_E;
enum { PHY1548_MDI_AUTO, PHY1548_MDI_XOVER, PHY1548_MDI_NORMAL, PHY1548_MDI_UNKNOWN };

typedef uint32_t PHY1548_LOOP_E;
enum { PHY1548_LOOP_OFF, PHY1548_LOOP_LINE, PHY1548_LOOP_SYS, PHY1548_LOOP_UNKNOWN };

typedef uint32_t PHY1548_ENERGYDETECT_E;
enum { PHY1548_ENERGYDETECT_OFF, PHY1548_ENERGYDETECT_ON, PHY1548_ENERGYDETECT_ON_NLP };

/** The 1000BASE-T master/slave role. */
typedef struct {
    uint32_t ulMSAutoNegEnable; /**< 1: negotiated */
    uint32_t ulMSCfg;           /**< otherwise 1 for master, anything else for slave */
} PHY1548_1000MMSCFG_S;

typedef struct {
    uint32_t ulFlowCtrl;  /**< pause: 0 none, 1 asymmetric, 2 symmetric, 3 both */
    uint32_t ulSpeedMode; /**< bits 0 to 5: 10 half, 10 full, 100 half, 100 full, 1000 half, 1000 full */
    PHY1548_1000MMSCFG_S stMScfg;
} PHY1548_AUTONEGINFO_S;

/** An advertisement. A part whose flag is 0 is left alone. */
typedef struct {
    uint32_t ulFlowValid;
    uint32_t ulSpeedValid;
    uint32_t ulMSCfgValid;
    PHY1548_AUTONEGINFO_S stANCfg;
} PHY1588_CFGAUTONEG_S;

/** Speed and duplex without auto-negotiation. A part whose flag is 0 is left alone. */
typedef struct {
    uint32_t ulSpeedValid;
    uint32_t ulDuplexValid;
    PHY1548_SPEED_E ulSpeed;
    ePHY1548_DUPLEX ulDuplex;
} PHY1548_FIXEDCFG_S;

/** Speed and duplex are "unknown" until the PHY has resolved them. */
typedef struct {
    uint32_t ulLinkStatus; /**< 1 up, 0 down */
    PHY1548_SPEED_E ulSpeedStatus;
    ePHY1548_DUPLEX ulDupluxStatus;
    uint32_t ulFlowCtrlStatus; /**< the two pause status bits */
} PHY1548_LINKSTATUS_S;

typedef struct {
    uint32_t ulRclkNum;  /**< recovered-clock output, 0 to 3 */
    uint32_t ulRclkRreq; /**< frequency select, 0 or 1 */
} PHY1548_RCLKINFO_S;

typedef struct {
    uint8_t ucRxFault;
    uint8_t ucTxFault;
    uint8_t ucReserved4;
    uint8_t ucReserved5;
} PHY1548_ALARM_S;

/* ---- Configuration ---- */

/** What a port is used for. */
typedef uint32_t PHY1548_LINK_SDKCFG_E;
enum {
    PHY1548_LINK_SDKCFG_UNUSED_PORT,
    PHY1548_LINK_SDKCFG_LINE_COPPER,
    PHY1548_LINK_SDKCFG_LINE_FIBER,
    PHY1548_LINK_SDKCFG_SYSTEM_SGMII,
    PHY1548_LINK_SDKCFG_SYSTEM_QSGMII,
    PHY1548_LINK_SDKCFG_SYSTEM_RGMII,
    PHY1548_LINK_SDKCFG_NOCFG_PORT
};

typedef uint32_t PHY1548_LEDMODE_E;
enum {
    PHY1548_LEDMODE_UNUSED,
    PHY1548_LEDMODE_LINKLED,
    PHY1548_LEDMODE_ACTLED,
    PHY1548_LEDMODE_ACTANDLINKLED
};

typedef uint32_t PHY1548_LEDPOLARITY_E;
enum { PHY1548_LEDPOLARITY_LOW, PHY1548_LEDPOLARITY_HIGH };

/** A port's two LEDs. */
typedef struct {
    PHY1548_LEDMODE_E ulLedType[2];
    uint32_t ulUsedLedNum[2]; /**< the PHY's LED pin, 0 to 3 */
    PHY1548_LEDPOLARITY_E ulLedPolarity[2];
} PHY1548_LED_CTRL_S;

typedef struct {
    PHY1548_LINK_SDKCFG_E ulPortMode;
    uint32_t ulPortHwMode; /**< the chip's mode code 0 to 7, or 8 to leave it alone */
    uint32_t ulRefernceClkSelect;
    uint32_t ulSyncRclkNum; /**< the recovered-clock output that the port drives; 0 for none */
    PHY1548_LED_CTRL_S stLedCtrl;
} PHY1548_PORT_CFG_S;

typedef struct {
    uint32_t ulChipIndex;       /**< the MDIO channel and the reset link */
    uint16_t ulDevId;           /**< model number: 28 88E1322, 29 88E1512, 43 88E1548M, 44 88E1548P */
    uint16_t ulChipBasePhyAddr; /**< the PHY address of port 0 */
    uint32_t ulTatolPortNum;
    PHY1548_PORT_CFG_S *pStPortCfg; /**< one for each port */
} PHY1548_CHIP_CFG_S;

typedef void *(*PHY1548_CALLOC_FUNC)(uint32_t ulNum, uint32_t ulSize);
typedef void (*PHY1548_FREE_FUNC)(void *ptr);
typedef void *(*PHY1548_MEMSET_FUNC)(void *pBuf, int iCh, uint32_t ulCount);
typedef void *(*PHY1548_MEMCPY_FUNC)(void *pDst, const void *pSrc, uint32_t ulCount);

/** Prints a message. Each of the four arguments is an integer or the address of a string. */
typedef void (*PHY1548_PRINT_FUNC)(uint32_t ulLabel, uint32_t enLvlMap, const char *pucFmt, intptr_t iArg1,
                                   intptr_t iArg2, intptr_t iArg3, intptr_t iArg4);

/** Where an object gets its memory. */
typedef struct {
    PHY1548_CALLOC_FUNC pfCalloc;
    PHY1548_FREE_FUNC pfFree;
    PHY1548_MEMSET_FUNC pfMemset;
    PHY1548_MEMCPY_FUNC pfMemcpy;
} PHY1548_CFG_S;

/** How an object reaches its board. `ulLinkNum` is the chip index; a status of 0 is success. */
typedef struct {
    void (*PHY1548_HardwareReset)(uint32_t ulLinkNum);
    uint32_t (*PHY1548_MdioRead)(uint32_t ulLinkNum, uint16_t ulPhyAddr, uint16_t ulRegAddr,
                                 uint16_t *pulVal);
    uint32_t (*PHY1548_MdioWrite)(uint32_t ulLinkNum, uint16_t ulPhyAddr, uint16_t ulRegAddr, uint16_t ulVal);
    uint32_t (*PHY1548_MutexLock)(uint32_t ulLinkNum);
    uint32_t (*PHY1548_MutexUnLock)(uint32_t ulLinkNum);
    uint32_t (*PHY1548_DelayMs)(uint32_t ulMs);
    PHY1548_PRINT_FUNC PHY1548_DbgPrint; /**< NULL silences the object */
} PHY1548_ADP_FUC_S;

/** What a chip object is created from. It keeps copies. */
typedef struct {
    PHY1548_CHIP_CFG_S *pstLinkCfg;
    PHY1548_ADP_FUC_S *pstFun;
} PHY1548_SDKCFG_S;

/* ---- The chip object ---- */

/** The operations on one kind of port. Each takes the chip's handle and the port's index first. */
typedef struct {
    uint32_t (*PHY1548_Init)(PHY1548_HANDLE, uint32_t);
    uint32_t (*PHY1548_WritePortPageReg)(PHY1548_HANDLE, uint32_t, uint16_t, uint16_t, uint16_t);
    uint32_t (*PHY1548_ReadPortPageReg)(PHY1548_HANDLE, uint32_t, uint16_t, uint16_t, uint16_t *);
    uint32_t (*PHY1548_ResetPort)(PHY1548_HANDLE, uint32_t);
    uint32_t (*PHY1548_ChipSelfTest)(PHY1548_HANDLE, uint32_t);
    uint32_t (*PHY1548_SetAutoNegEnable)(PHY1548_HANDLE, uint32_t, uint32_t);
    uint32_t (*PHY1548_SetAutoNegCfg)(PHY1548_HANDLE, uint32_t, PHY1588_CFGAUTONEG_S *);
    uint32_t (*PHY1548_SetFixedCfg)(PHY1548_HANDLE, uint32_t, PHY1548_FIXEDCFG_S *);
    uint32_t (*PHY1548_SetMdi)(PHY1548_HANDLE, uint32_t, PHY1548_MDI_E);
    uint32_t (*PHY1548_SetPower)(PHY1548_HANDLE, uint32_t, uint32_t);
    uint32_t (*PHY1548_GetAutoNegEnable)(PHY1548_HANDLE, uint32_t, uint32_t *);
    uint32_t (*PHY1548_GetAutoNegCfg)(PHY1548_HANDLE, uint32_t, PHY1588_CFGAUTONEG_S *);
    uint32_t (*PHY1548_GetFixedCfg)(PHY1548_HANDLE, uint32_t, PHY1548_FIXEDCFG_S *);
    uint32_t (*PHY1548_SetLoop)(PHY1548_HANDLE, uint32_t, PHY1548_LOOP_E);
    uint32_t (*PHY1548_GetMdi)(PHY1548_HANDLE, uint32_t, PHY1548_MDI_E *);
    uint32_t (*PHY1548_QryMdi)(PHY1548_HANDLE, uint32_t, uint32_t *);
    uint32_t (*PHY1548_QryLinkStatus)(PHY1548_HANDLE, uint32_t, PHY1548_LINKSTATUS_S *);
    uint32_t (*PHY1548_GetHistoryDownStatus)(PHY1548_HANDLE, uint32_t, uint32_t *);
    uint32_t (*PHY1548_GetPower)(PHY1548_HANDLE, uint32_t, uint32_t *);
    uint32_t (*PHY1548_SetEnergyDetect)(PHY1548_HANDLE, uint32_t, PHY1548_ENERGYDETECT_E);
    uint32_t (*PHY1548_GetEnergyDetect)(PHY1548_HANDLE, uint32_t, PHY1548_ENERGYDETECT_E *);
    uint32_t (*PHY1548_QryEnergyDetect)(PHY1548_HANDLE, uint32_t, uint32_t *);
    uint32_t (*PHY1548_QryMaster)(PHY1548_HANDLE, uint32_t, uint32_t *);
    uint32_t (*PHY1548_GetAlarm)(PHY1548_HANDLE, uint32_t, PHY1548_ALARM_S *);
    uint32_t (*PHY1548_GetLoop)(PHY1548_HANDLE, uint32_t, PHY1548_LOOP_E *);
    uint32_t (*PHY1548_SetStupTest)(PHY1548_HANDLE, uint32_t, uint32_t);
    uint32_t (*PHY1548_SetNoiseFilt)(PHY1548_HANDLE, uint32_t, uint32_t);
    uint32_t (*PHY1548_SetLED)(PHY1548_HANDLE, uint32_t, uint32_t);
    uint32_t (*PHY1548_SyncSetOutRclk)(PHY1548_HANDLE, uint32_t, PHY1548_RCLKINFO_S *);
    uint32_t (*PHY1548_SyncGetOutRclk)(PHY1548_HANDLE, uint32_t, PHY1548_RCLKINFO_S *);
    uint32_t (*PHY1548_SetReferenceClk)(PHY1548_HANDLE, uint32_t, uint32_t);
    uint32_t (*PHY1548_GetReferenceClk)(PHY1548_HANDLE, uint32_t, uint32_t *);
    uint32_t (*PHY1548_PrintRegInPort)(PHY1548_HANDLE, uint32_t);
    uint32_t (*PHY1548_SetInterfmode)(PHY1548_HANDLE, uint32_t, uint32_t);
    uint32_t (*PHY1548_GetInterfmode)(PHY1548_HANDLE, uint32_t, uint32_t *);
    uint32_t (*PHY1548_ChangeMideaMode)(PHY1548_HANDLE, uint32_t, PHY1548_LINK_SDKCFG_E, uint32_t);
    uint32_t (*PHY1548_1588FunctionEnable)(PHY1548_HANDLE, uint32_t,
                                           uint32_t); /**< 88E1548P only, else NULL */
} PHY1548_FUNC_S;

/** Failure counters, all 0 at creation. */
typedef struct {
    uint32_t ulErr;     /**< steps of an operation that failed */
    uint32_t ulMdioErr; /**< MDIO transfers that failed */
    uint32_t ulMutexErr;
    uint32_t ulFunNullErr;
    uint32_t ulHandleErr;
    uint32_t ulParaErr; /**< bad arguments */
    uint32_t ulIDErr;   /**< wrong PHY identifiers */
    uint32_t ulPortModeErr;
    ePHY1548_RET ulLastErr;
} PHY1548_STAT_S;

/** One chip. It owns its port records and its two operation tables. */
typedef struct {
    uintptr_t classID; /**< PHY88E1548_GetClassID() while the object lives */
    PHY1548_CFG_S stCfg;
    PHY1548_ADP_FUC_S stAdpFun;
    PHY1548_CHIP_CFG_S stLinkCfg;
    PHY1548_STAT_S stStat;
    PHY1548_FUNC_S *stCopPortFun;   /**< for copper ports */
    PHY1548_FUNC_S *stSGMIIPortFun; /**< for fiber and SGMII ports */
} PHY1548_S;

BSP_END_DECLS

#endif
