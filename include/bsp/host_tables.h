/** @file
 *  The function tables that the library shares with the host. The order of their slots is a contract.
 *  A slot has the parameters of its forwarder in bsp/api.h, and the host may change it at any time. */
#ifndef BSP_HOST_TABLES_H
#define BSP_HOST_TABLES_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** The slots that the library neither fills nor calls; their parameters are the host's business. */
typedef uint32_t (*ULONGFUNCPTR)(void);
typedef void (*VOIDFUNCPTR)(void);
typedef char (*CHARFUNCPTR)(void);

/** The main table. Start-up fills 27 of its 110 slots and clears 17; the others are the host's. */
typedef struct {
    uint32_t (*pFuncIsVirtualInsertValid)(void);
    uint32_t (*pFuncBoardTypeGet)(uint32_t ulSlotId, uint32_t *pulType);
    uint32_t (*pFuncMabVersionGet)(uint32_t ulSlotId, uint8_t *pucVersion);
    uint32_t (*pFuncPcbVersionGet)(uint32_t ulSlotId, uint8_t *pucVersion);
    uint32_t (*pFuncBackPlanePcbVersionGet)(uint8_t *pucVersion);
    uint32_t (*pFuncBackPlaneMabVersionGet)(uint8_t *pucVersion);
    uint32_t (*pFuncBackPlaneTypeGet)(uint8_t *pucType);
    uint32_t (*pFuncSubBoardLogicVersionGet)(uint32_t ulSubBoardId, uint32_t ulChipId, uint8_t *pucVersion);
    uint32_t (*pFuncSubBoardOnlineStatusGet)(uint32_t ulSubBoardId, uint8_t *pucStatus);
    uint32_t (*pFuncSubBoardTypeGet)(uint32_t ulSubBoardId, uint32_t *pulType);
    uint32_t (*pFuncSubBoardMabVersionGet)(uint32_t ulSubBoardId, uint8_t *pucVersion);
    uint32_t (*pFuncSubBoardPcbVersionGet)(uint32_t ulSubBoardId, uint8_t *pucVersion);
    uint32_t (*pFuncIsAnotherBoardExist)(void);
    uint32_t (*pFuncIsMasterBoard)(void);
    void (*pFuncSlaveBoardReset)(void);
    void (*pFuncActiveCompete)(void);
    void (*pFuncStandbyForce)(void);
    uint32_t (*pFuncBoardSlotNumGet)(uint8_t *pucSlotId);
    uint32_t (*pFuncSlotOnlineStatusGet)(uint32_t ulSlotId, uint32_t *pulStatus);
    uint32_t (*pFuncE2promRead)(uint32_t ulE2promId, uint32_t ulOffset, uint8_t *pucDstAddr, uint32_t ulLen,
                                uint32_t *pulActLen);
    uint32_t (*pFuncE2promWrite)(uint32_t ulE2promId, uint32_t ulOffset, const uint8_t *pucSrcAddr,
                                 uint32_t ulLen, uint32_t *pulActLen);
    uint32_t (*pFuncOpticRead)(uint32_t ulOpticId, uint32_t ulDevAddr, uint32_t ulOffset, uint8_t *pucDstAddr,
                               uint32_t ulLen, uint32_t *pulActLen);
    uint32_t (*pFuncBoardRebootCauseGet)(uint8_t *pucCause);
    void (*pFuncEthDisable)(void);
    void (*pFuncEthEnable)(void);
    uint32_t (*pFuncEthParameterGet)(uint32_t ulParaType, uint32_t ulLen, uint8_t *pucValue);
    uint32_t (*pFuncEthParameterSet)(uint32_t ulParType, uint32_t ulLen, uint8_t *pucValue);
    uint32_t (*pFuncEthIpGet)(uint32_t ulIpType, uint32_t ulLen, uint8_t *pucIpValue);
    uint32_t (*pFuncEthIpSet)(uint32_t ulIpType, uint32_t ulLen, uint8_t *pucIpValue);
    uint32_t (*pFuncEthMacGet)(uint32_t ulMacType, uint8_t *aucMac);
    uint32_t (*pFuncEthMacSet)(uint32_t ulMacType, uint8_t *aucMac);
    uint32_t (*pFuncSerialBaudGet)(uint32_t *pulSerialBaud);
    uint32_t (*pFuncSerialBaudSet)(uint32_t ulSerialBaud);
    uint32_t (*pFuncBoardInfoShow)(void);
    uint32_t (*pFuncBiosVersionStringGet)(uint32_t ulBiosType, uint32_t ulArea, char *pcVersion);
    uint32_t (*pFuncLogicVersionGet)(uint32_t ulLogicId, uint8_t *pucVersion);
    uint32_t (*pFuncCpldTest)(uint32_t ulCpldId, uint32_t ulPara2, uint32_t ulPara3, uint32_t ulPara4);
    uint32_t (*pFuncFlashRead)(uint8_t *pucDst, const uint8_t *pucSrc, uint32_t ulLen);
    uint32_t (*pFuncFlashWrite)(uint8_t *pucDst, const uint8_t *pucSrc, uint32_t ulLen);
    uint32_t (*pFuncFlashWriteDirect)(uint8_t *pucDst, const uint8_t *pucSrc, uint32_t ulLen);
    uint32_t (*pFuncFlashErase)(uint8_t *pucDst, uint32_t ulLen);
    uint32_t (*pFuncFlashFeatureGet)(uint32_t ulFeatureType, uint32_t *pulValue);
    uint32_t (*pFuncOpticalBasicInfoGet)(uint32_t ulOtrId, uint8_t *pucInfo);
    uint32_t (*pFuncOpticalStatusGet)(uint32_t ulOtrId, uint32_t *pulStatus);
    uint32_t (*pFuncRtcDateGet)(uint8_t *pucYear, uint8_t *pucMonth, uint8_t *pucDate, uint8_t *pucDay);
    uint32_t (*pFuncRtcDateSet)(uint8_t ucYear, uint8_t ucMonth, uint8_t ucDate, uint8_t ucDay);
    uint32_t (*pFuncRtcTimeGet)(uint8_t *pucHour, uint8_t *pucMinute, uint8_t *pucSecond);
    uint32_t (*pFuncRtcTimeSet)(uint8_t ucHour, uint8_t ucMinute, uint8_t ucSecond);
    uint32_t (*pFuncTemperatureGet)(uint32_t ulChipId, int32_t *plValue);
    uint32_t (*pFuncTemperatureStringGet)(uint32_t ulChipId, char *pcValueString, uint32_t ulLen);
    uint32_t (*pFuncVoltageGet)(uint32_t ulPositionId, float *pfValue);
    uint32_t (*pFuncVoltageStringGet)(uint32_t ulPositionId, char *pcValueString, uint32_t ulLen);
    void (*pFuncBoardReset)(uint32_t ulResetCode, const char *cFile, uint32_t ulLine);
    uint32_t (*pFuncSramRead)(uint8_t *pucSdramAddr, uint32_t ulSramOffset, uint32_t ulSize);
    uint32_t (*pFuncSramWrite)(uint32_t ulSramOffset, uint8_t *pucSdramAddr, uint32_t ulSize);
    void (*pFuncWatchdogClear)(void);
    uint32_t (*pFuncEmuSend)(void *pvMessage, uint32_t ulLen, uint32_t ulFlag);
    uint32_t (*pFuncEmuBaudSet)(uint32_t ulBaud);
    ULONGFUNCPTR pFuncConsoleReceive;
    uint32_t (*pFuncConsoleSend)(uint8_t *pucData, uint32_t ulLen);
    uint32_t (*pFuncConsoleRedirectSet)(uint32_t ulRedirectFlag);
    uint32_t (*pFuncConsoleRedirectGet)(uint32_t *pulRedirectFlag);
    uint32_t (*pFuncEthReceive)(uint32_t ulModeSelect, uint8_t *pucData, uint32_t ulLen);
    uint32_t (*pFuncMsEthReceive)(uint32_t ulPtype, uint8_t *pucData, uint32_t ulLen);
    uint32_t (*pFuncEthSend)(uint8_t *pucPacket, uint32_t ulPacketLength);
    uint32_t (*pFuncMsEthVbusSend)(void *pvMessage);
    uint32_t (*pFuncMsEthIpcSend)(void *pvMessage, uint32_t ulLen);
    uint32_t (*pFuncMsEthVpSend)(void *pvMessage, uint32_t ulLen);
    uint32_t (*pFuncBiosSave)(uint32_t ulBiosType, uint32_t ulArea, uint8_t *pucRamBuff, uint32_t ulLen);
    uint32_t (*pFuncBiosRead)(uint32_t ulBiosType, uint32_t ulArea, uint8_t *pucRamBuff, uint32_t ulLen,
                              uint32_t *pulActLen);
    uint32_t (*pFuncLedRegister)(uint32_t ulLedType, uint32_t ulColor, uint32_t ulMode);
    ULONGFUNCPTR pFuncEtPhaseProc;
    ULONGFUNCPTR pFuncEtResultShow;
    VOIDFUNCPTR pFuncEtMenuLoop;
    ULONGFUNCPTR pFuncFlashAddrGet;
    uint32_t (*pFuncMemAddrGet)(uint32_t ulMemType, uint32_t *pulMemAddr);
    uint32_t (*pFuncMemSizeGet)(uint32_t ulMemType, uint32_t *pulMemSize);
    uint32_t (*pFuncSramAddrGet)(uint32_t ulItem, uint32_t *pulAddr);
    uint32_t (*pFuncVfsWrite)(uint32_t ulFileId, uint32_t ulArea, uint32_t ulOffset, uint8_t *pucRamBuffAddr,
                              uint32_t ulRamBuffLen, uint32_t *pulActualLen);
    uint32_t (*pFuncVfsRead)(uint32_t ulFileId, uint32_t ulArea, uint32_t ulOffset, uint8_t *pucRamBuffAddr,
                             uint32_t ulRamBuffLen, uint32_t *pulActualLen);
    uint32_t (*pFuncVfsDelete)(uint32_t ulFileId, uint32_t ulArea);
    uint32_t (*pFuncPiecesRead)(const char *pcPieceName, uint32_t ulOffset, uint8_t *pucRamBuff,
                                uint32_t ulLen, uint32_t *pulActLen);
    uint32_t (*pFuncPiecesWrite)(const char *pcPieceName, uint32_t ulOffset, const uint8_t *pucRamBuff,
                                 uint32_t ulLen, uint32_t *pulActLen);
    uint32_t (*pFuncPiecesDelete)(const char *pcPieceName, uint32_t ulbDeleFlash);
    uint32_t (*pFuncExtInit)(void);
    uint32_t (*pFuncMainMsgPro)(void *pMsg);
    uint32_t (*pFuncSynPro)(uint32_t ulenSmoothStatus);
    uint32_t (*pFuncOpticStatusGet)(uint32_t ulOpticId, uint32_t ulType, uint32_t *pulStatus);
    uint32_t (*pFuncOpticTxEnableControl)(uint32_t ulOpticId, uint32_t ulEnableFlag);
    uint32_t (*pFuncOpticTxPowerControl)(uint32_t ulOpticId, uint32_t ulPowerControl);
    uint32_t (*pFuncFanSpeedSet)(uint32_t ulFanId, uint32_t ulFanSpeed);
    uint32_t (*pFuncFanSpeedGet)(uint32_t ulFanId, uint32_t *pulFanSpeed);
    uint32_t (*pFuncClkSelectSet)(uint32_t ulClockDst, uint32_t ulClockSrc);
    uint32_t (*pFuncBoardPowerControl)(uint32_t ulSlotId, uint32_t ulSwitch);
    uint32_t (*pFuncPowerTypeGet)(uint32_t *pulPowerType);
    uint32_t (*pFuncPowerStatusGet)(uint32_t ulPowerType, uint32_t *pulPowerStatus);
    uint32_t (*pFuncDigitalIdStatusSet)(uint32_t ulDigitalId, uint32_t ulStatus);
    uint32_t (*pFuncDigitalIdStatusGet)(uint32_t ulDigitalId, uint32_t *pulStatus);
    uint32_t (*pFuncAlarmStatusGet)(uint32_t ulAlarmType, uint32_t ulAlarmId, uint32_t *pulStatus);
    uint32_t (*pFuncChipResetControl)(uint32_t ulChipId, uint32_t ulResetType);
    uint32_t (*pFuncPmcSerialSend)(uint8_t *pucData, uint32_t ulLen);
    uint32_t (*pFuncEthMacDynamicSet)(uint32_t ulUnit, uint8_t *pmac);
    uint32_t (*pFuncLogicLoad)(uint32_t ulLogicId, uint8_t *cLoadAddress, uint32_t ulLen);
    uint32_t (*pFuncIicRead)(uint32_t ulDevId, uint32_t ulOffset, uint8_t *pucDstAddr, uint32_t ulLen,
                             uint32_t *pulActLen);
    uint32_t (*pFuncIicWrite)(uint32_t ulDevId, uint32_t ulOffset, uint8_t *pucSrcAddr, uint32_t ulLen,
                              uint32_t *pulActLen);
    uint32_t (*pFuncSpiRead)(uint32_t ulDevId, uint32_t ulOffset, uint8_t *pucDstAddr, uint32_t ulLen,
                             uint32_t *pulActLen);
    uint32_t (*pFuncSpiWrite)(uint32_t ulDevId, uint32_t ulOffset, uint8_t *pucSrcAddr, uint32_t ulLen,
                              uint32_t *pulActLen);
    uint32_t (*pFuncXmodemDownload)(uint8_t *pucDstAddr, uint32_t ulMaxLen, uint32_t *pulActLen);
    uint32_t (*pFuncPowerGet)(uint32_t ulChipId, uint32_t *pulValue);
    uint32_t (*pFuncConsoleSwitch)(uint8_t ucSwitchMode);
} API_FUNC_S;

/** The other three tables are the host's to fill. */
typedef struct {
    VOIDFUNCPTR pFuncCpuRomPrintChar;
    VOIDFUNCPTR pFuncCpuRomPrintString;
    VOIDFUNCPTR pFuncCpuRomPrintHex;
    VOIDFUNCPTR pFuncCpuRomPrintDec;
    CHARFUNCPTR pFuncCpuRomCharGet;
    ULONGFUNCPTR pFuncCpuFuncCallStackGet;
    void (*pFuncCpuTimeBaseGet)(uint32_t *pulTbH, uint32_t *pulTbL);
    VOIDFUNCPTR pFuncCpu;
} CPU_FUNC_S;

typedef struct {
    uint32_t (*pFuncCommonIfLastWordOpen)(void);
    uint32_t (*pFuncCommonExpand)(void *pSrc, void *pDst, uint32_t ulSrcLen, uint32_t *pulDstLen);
} COMMON_FUNC_S;

typedef struct {
    VOIDFUNCPTR pFuncUsrLedCtrl;
    VOIDFUNCPTR pFuncUsrAutoLoad;
    ULONGFUNCPTR pFuncUsrBootHook;
    VOIDFUNCPTR pFuncUsrNetInitSpecial;
} USER_FUNC_S;

/** NULL at load. The host may point them at tables of its own before start-up. */
BSP_API extern API_FUNC_S *g_pstBspApi;
BSP_API extern CPU_FUNC_S *g_pstCpuApiFunc;
BSP_API extern COMMON_FUNC_S *g_pstCommonFunc;
BSP_API extern USER_FUNC_S *g_pstUserFunc;

/** Allocates the tables that are still NULL, reporting any that it cannot, and calls BSP_ConnectAPI(). */
BSP_API void BSP_InitQuib(void);

/** Fills the library's slots of the main table and clears those of services that this board lacks. */
BSP_API void BSP_ConnectAPI(void);

BSP_END_DECLS

#endif
