/** @file
 *  The host-interface forwarders. Each calls its slot of the tables in bsp/host_tables.h and returns the
 *  slot's result. An empty slot or a missing table gives BSP_API_NO_FUNCTION, unless said otherwise.
 *  "Host" marks operations that only the host can supply; the slot id 0xFFFFFFFF means this board. */
#ifndef BSP_API_H
#define BSP_API_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

#define BSP_API_NO_FUNCTION 0x810A01A5U

/* The board, its slots and its firmware. */

/** Whether cards may be inserted virtually: 0 on this board, and for an empty slot. */
BSP_API uint32_t BSP_ApiIsVirtualInsertValid(void);

/** The type, BOM version and PCB version of the board in a slot; see QUIB_StubBoardTypeGet(). */
BSP_API uint32_t BSP_ApiBoardTypeGet(uint32_t ulSlotId, uint32_t *pulType);
BSP_API uint32_t BSP_ApiMabVersionGet(uint32_t ulSlotId, uint8_t *pucVersion);
BSP_API uint32_t BSP_ApiPcbVersionGet(uint32_t ulSlotId, uint8_t *pucVersion);

/** The backplane's PCB version, from the CPLD. */
BSP_API uint32_t BSP_ApiBackPlanePcbVersionGet(uint8_t *pucVersion);

/** Host: the backplane's BOM version and type. */
BSP_API uint32_t BSP_ApiBackPlaneMabVersionGet(uint8_t *pucVersion);
BSP_API uint32_t BSP_ApiBackPlaneTypeGet(uint8_t *pucType);

/** Presence (0 is present) and type of a card; see BSPSMS_GetCardOnline() and BSPSMS_GetBoardType(). */
BSP_API uint32_t BSP_ApiSubBoardOnlineStatusGet(uint32_t ulSubBoardId, uint8_t *pucStatus);
BSP_API uint32_t BSP_ApiSubBoardTypeGet(uint32_t ulSubBoardId, uint32_t *pulType);

/** Host: a card's logic, BOM and PCB versions. */
BSP_API uint32_t BSP_ApiSubBoardLogicVersionGet(uint32_t ulSubBoardId, uint32_t ulChipId,
                                                uint8_t *pucVersion);
BSP_API uint32_t BSP_ApiSubBoardMabVersionGet(uint32_t ulSubBoardId, uint8_t *pucVersion);
BSP_API uint32_t BSP_ApiSubBoardPcbVersionGet(uint32_t ulSubBoardId, uint8_t *pucVersion);

/** Host: whether there is a second main board, and whether this one is the master. 1 for an empty slot. */
BSP_API uint32_t BSP_ApiIsAnotherBoardExist(void);
BSP_API uint32_t BSP_ApiIsMasterBoard(void);

/** Host: reset the standby board, compete for the master's role, and give that role up. */
BSP_API void BSP_ApiSlaveBoardReset(void);
BSP_API void BSP_ApiBoardActiveCompete(void);
BSP_API void BSP_ApiBoardStandbyForce(void);

/** This board's slot number, which is always 0. */
BSP_API uint32_t BSP_ApiBoardSlotNumGet(uint8_t *pucSlotId);

/** Whether a slot is occupied (0 is present). An empty table slot stores 1. */
BSP_API uint32_t BSP_ApiSlotOnlineStatusGet(uint32_t ulSlotId, uint32_t *pulStatus);

/** Host: why the board last restarted, and a print-out of its description. */
BSP_API uint32_t BSP_ApiBoardRebootCauseGet(uint8_t *pucCause);
BSP_API uint32_t BSP_ApiBoardInfoShow(void);

/** The bootrom's version text (8 bytes, `ulBiosType` 1) and the low byte of a CPLD's version. */
BSP_API uint32_t BSP_ApiBiosVersionStringGet(uint32_t ulBiosType, uint32_t ulArea, char *pcVersion);
BSP_API uint32_t BSP_ApiLogicVersionGet(uint32_t ulLogicId, uint8_t *pucVersion);

/** Host: test and load a logic device, and reset a chip. */
BSP_API uint32_t BSP_ApiCpldTest(uint32_t ulCpldId, uint32_t ulPara2, uint32_t ulPara3, uint32_t ulPara4);
BSP_API uint32_t BSP_ApiLogicLoad(uint32_t ulLogicId, uint8_t *cLoadAddress, uint32_t ulLen);
BSP_API uint32_t BSP_ApiChipResetControl(uint32_t ulChipId, uint32_t ulResetType);

/** Host: reset the board, naming the caller's place, and feed the watchdog. */
BSP_API void BSP_ApiBoardReset(uint32_t ulResetCode, const char *cFile, uint32_t ulLine);
BSP_API void BSP_ApiWatchdogClear(void);

/** Host: the two halves of the time base. */
BSP_API void BSP_ApiTimeBaseGet(uint32_t *pulTbH, uint32_t *pulTbL);

/** Host: extended start-up, message handling, synchronisation and the last-word flag. 0 for an empty slot. */
BSP_API uint32_t BSP_ApiExtendInit(void);
BSP_API uint32_t BSP_ApiMainMsgProc(void *pMsg);
BSP_API uint32_t BSP_ApiSynPro(uint32_t ulenSmoothStatus);
BSP_API uint32_t BSP_ApiIsLastWordFlagOpen(void);

/** Host: expands compressed data. */
BSP_API uint32_t BSP_ApiExpand(void *pSrc, void *pDst, uint32_t ulSrcLen, uint32_t *pulDstLen);

/* Memories and stores. */

/** Transfers with a named EEPROM; see EEPROM_Read() and EEPROM_Write(). */
BSP_API uint32_t BSP_ApiE2promRead(uint32_t ulE2promId, uint32_t ulOffset, uint8_t *pucDstAddr,
                                   uint32_t ulLen, uint32_t *pulActLen);
BSP_API uint32_t BSP_ApiE2promWrite(uint32_t ulE2promId, uint32_t ulOffset, const uint8_t *pucSrcAddr,
                                    uint32_t ulLen, uint32_t *pulActLen);

/** Flash access. The flash side is an offset in the form of a pointer; see FLASH_AdaptFlashRead(). */
BSP_API uint32_t BSP_ApiFlashRead(uint8_t *pucDst, const uint8_t *pucSrc, uint32_t ulLen);
BSP_API uint32_t BSP_ApiFlashWrite(uint8_t *pucDst, const uint8_t *pucSrc, uint32_t ulLen);
BSP_API uint32_t BSP_ApiFlashWriteDirect(uint8_t *pucDst, const uint8_t *pucSrc, uint32_t ulLen);
BSP_API uint32_t BSP_ApiFlashErase(uint8_t *pucDst, uint32_t ulLen);

/** The flash's base (0), size in MiB (1) or block size in bytes (2). */
BSP_API uint32_t BSP_ApiFlashFeatureGet(uint32_t ulFeatureType, uint32_t *pulValue);

/** Piece files; see BSP_VfsPiecesFileRead() and its kin. A delete always reaches flash. */
BSP_API uint32_t BSP_ApiRomPiecesRead(const char *pcPieceName, uint32_t ulOffset, uint8_t *pucRamBuff,
                                      uint32_t ulLen, uint32_t *pulActLen);
BSP_API uint32_t BSP_ApiRomPiecesWrite(const char *pcPieceName, uint32_t ulOffset, const uint8_t *pucRamBuff,
                                       uint32_t ulLen, uint32_t *pulActLen);
BSP_API uint32_t BSP_ApiRomPiecesDelete(const char *pcPieceName);

/** The memory size that the host may use, in bytes. */
BSP_API uint32_t BSP_ApiMemSizeGet(uint32_t ulMemType, uint32_t *pulMemSize);

/** Host: memory and SRAM addresses, and SRAM transfers. */
BSP_API uint32_t BSP_ApiMemAddrGet(uint32_t ulMemType, uint32_t *pulMemAddr);
BSP_API uint32_t BSP_ApiSramAddrGet(uint32_t ulItem, uint32_t *pulAddr);
BSP_API uint32_t BSP_ApiSramRead(uint8_t *pucSdramAddr, uint32_t ulSramOffset, uint32_t ulSize);
BSP_API uint32_t BSP_ApiSramWrite(uint32_t ulSramOffset, uint8_t *pucSdramAddr, uint32_t ulSize);

/** Host: files by id and area. */
BSP_API uint32_t BSP_ApiVfsWrite(uint32_t ulFileId, uint32_t ulArea, uint32_t ulOffset,
                                 uint8_t *pucRamBuffAddr, uint32_t ulRamBuffLen, uint32_t *pulActualLen);
BSP_API uint32_t BSP_ApiVfsRead(uint32_t ulFileId, uint32_t ulArea, uint32_t ulOffset,
                                uint8_t *pucRamBuffAddr, uint32_t ulRamBuffLen, uint32_t *pulActualLen);
BSP_API uint32_t BSP_ApiVfsDelete(uint32_t ulFileId, uint32_t ulArea);

/** Host: save and read a bootrom image. */
BSP_API uint32_t BSP_ApiBiosSave(uint32_t ulBiosType, uint32_t ulArea, uint8_t *pucRamBuff, uint32_t ulLen);
BSP_API uint32_t BSP_ApiBiosRead(uint32_t ulBiosType, uint32_t ulArea, uint8_t *pucRamBuff, uint32_t ulLen,
                                 uint32_t *pulActLen);

/* Ethernet, serial ports and buses. */

/** Host: switch the management Ethernet port off and on. */
BSP_API void BSP_ApiEthDisable(void);
BSP_API void BSP_ApiEthEnable(void);

/** Host: that port's parameters, IP addresses and MAC addresses. */
BSP_API uint32_t BSP_ApiEthParameterGet(uint32_t ulParaType, uint32_t ulLen, uint8_t *pucValue);
BSP_API uint32_t BSP_ApiEthParameterSet(uint32_t ulParType, uint32_t ulLen, uint8_t *pucValue);
BSP_API uint32_t BSP_ApiEthIpGet(uint32_t ulIpType, uint32_t ulLen, uint8_t *pucIpValue);
BSP_API uint32_t BSP_ApiEthIpSet(uint32_t ulIpType, uint32_t ulLen, uint8_t *pucIpValue);
BSP_API uint32_t BSP_ApiEthMacGet(uint32_t ulMacType, uint8_t *aucMac);
BSP_API uint32_t BSP_ApiEthMacSet(uint32_t ulMacType, uint8_t *aucMac);
BSP_API uint32_t BSP_ApiEthMacDynamicSet(uint32_t ulUnit, uint8_t *pmac);

/** Host: frames on the management port and on the link between the two main boards. */
BSP_API uint32_t BSP_ApiEthReceive(uint32_t ulModeSelect, uint8_t *pucData, uint32_t ulLen);
BSP_API uint32_t BSP_ApiEthSend(uint8_t *pucPacket, uint32_t ulPacketLength);
BSP_API uint32_t BSP_ApiMsEthReceive(uint32_t ulPtype, uint8_t *pucData, uint32_t ulLen);
BSP_API uint32_t BSP_ApiMsEthVbusSend(void *pvMessage);
BSP_API uint32_t BSP_ApiMsEthIpcSend(void *pvMessage, uint32_t ulLen);
BSP_API uint32_t BSP_ApiMsEthVpSend(void *pvMessage, uint32_t ulLen);

/** Host: the console's speed, output, redirection and routing. */
BSP_API uint32_t BSP_ApiSerialBaudGet(uint32_t *pulSerialBaud);
BSP_API uint32_t BSP_ApiSerialBaudSet(uint32_t ulSerialBaud);
BSP_API uint32_t BSP_ApiConsoleSend(uint8_t *pucData, uint32_t ulLen);
BSP_API uint32_t BSP_ApiConsoleRedirectSet(uint32_t ulRedirectFlag);
BSP_API uint32_t BSP_ApiConsoleRedirectGet(uint32_t *pulRedirectFlag);
BSP_API uint32_t BSP_ApiConsoleSwitch(uint8_t ucSwitchMode);

/** Host: the monitoring unit's and the mezzanine card's serial lines. */
BSP_API uint32_t BSP_ApiEmuSend(void *pvMessage, uint32_t ulLen, uint32_t ulFlag);
BSP_API uint32_t BSP_ApiEmuBaudSet(uint32_t ulBaud);
BSP_API uint32_t BSP_ApiPmcSerialSend(uint8_t *pucData, uint32_t ulLen);

/** Host: receives a file by XMODEM. */
BSP_API uint32_t BSP_ApiXmodemDownLoad(uint8_t *pucDstAddr, uint32_t ulMaxLen, uint32_t *pulActLen);

/** Host: I2C and SPI transfers. */
BSP_API uint32_t BSP_ApiIicRead(uint32_t ulDevId, uint32_t ulOffset, uint8_t *pucDstAddr, uint32_t ulLen,
                                uint32_t *pulActLen);
BSP_API uint32_t BSP_ApiIicWrite(uint32_t ulDevId, uint32_t ulOffset, uint8_t *pucSrcAddr, uint32_t ulLen,
                                 uint32_t *pulActLen);
BSP_API uint32_t BSP_ApiSpiRead(uint32_t ulDevId, uint32_t ulOffset, uint8_t *pucDstAddr, uint32_t ulLen,
                                uint32_t *pulActLen);
BSP_API uint32_t BSP_ApiSpiWrite(uint32_t ulDevId, uint32_t ulOffset, uint8_t *pucSrcAddr, uint32_t ulLen,
                                 uint32_t *pulActLen);

/* Clock, sensors, optics and power. */

/** The real-time clock's date (years from 2000, day of the week from 0 = Sunday) and time. */
BSP_API uint32_t BSP_ApiRtcDateGet(uint8_t *pucYear, uint8_t *pucMonth, uint8_t *pucDate, uint8_t *pucDay);
BSP_API uint32_t BSP_ApiRtcDateSet(uint8_t ucYear, uint8_t ucMonth, uint8_t ucDate, uint8_t ucDay);
BSP_API uint32_t BSP_ApiRtcTimeGet(uint8_t *pucHour, uint8_t *pucMinute, uint8_t *pucSecond);
BSP_API uint32_t BSP_ApiRtcTimeSet(uint8_t ucHour, uint8_t ucMinute, uint8_t ucSecond);

/** Reads nothing on this board and returns 0. */
BSP_API uint32_t BSP_ApiOpticRead(uint32_t ulOpticId, uint32_t ulDevAddr, uint32_t ulOffset,
                                  uint8_t *pucDstAddr, uint32_t ulLen, uint32_t *pulActLen);

/** Host: an optical module's description, state and transmitter. */
BSP_API uint32_t BSP_ApiOpticalBasicInfoGet(uint32_t ulOtrId, uint8_t *pucInfo);
BSP_API uint32_t BSP_ApiOpticalStatusGet(uint32_t ulOtrId, uint32_t *pulStatus);
BSP_API uint32_t BSP_ApiOpticStatusGet(uint32_t ulOpticId, uint32_t ulType, uint32_t *pulStatus);
BSP_API uint32_t BSP_ApiOpticTxEnableControl(uint32_t ulOpticId, uint32_t ulEnableFlag);
BSP_API uint32_t BSP_ApiOpticTxPowerControl(uint32_t ulOpticId, uint32_t ulPowerControl);

/** Host: temperatures and voltages, as numbers and as text, and power readings. */
BSP_API uint32_t BSP_ApiTemperatureGet(uint32_t ulChipId, int32_t *plValue);
BSP_API uint32_t BSP_ApiTemperatureStringGet(uint32_t ulChipId, char *pcValueString, uint32_t ulLen);
BSP_API uint32_t BSP_ApiVoltageGet(uint32_t ulPositionId, float *pfValue);
BSP_API uint32_t BSP_ApiVoltageStringGet(uint32_t ulPositionId, char *pcValueString, uint32_t ulLen);
BSP_API uint32_t BSP_ApiPowerGet(uint32_t ulChipId, uint32_t *pulValue);

/** Host: fan speeds. */
BSP_API uint32_t BSP_ApiFanSpeedSet(uint32_t ulFanId, uint32_t ulFanSpeed);
BSP_API uint32_t BSP_ApiFanSpeedGet(uint32_t ulFanId, uint32_t *pulFanSpeed);

/** Host: a slot's power, and the supplies' type and state. */
BSP_API uint32_t BSP_ApiSlotBoardPowerControl(uint32_t ulSlotId, uint32_t ulSwitch);
BSP_API uint32_t BSP_ApiPowerTypeGet(uint32_t *pulPowerType);
BSP_API uint32_t BSP_ApiPowerStatusGet(uint32_t ulPowerType, uint32_t *pulPowerStatus);

/** Host: LEDs, clock selection, digital signals and alarms. */
BSP_API uint32_t BSP_ApiLedControl(uint32_t ulLedType, uint32_t ulColor, uint32_t ulMode);
BSP_API uint32_t BSP_ApiClkSelectSet(uint32_t ulClockDst, uint32_t ulClockSrc);
BSP_API uint32_t BSP_ApiDigitalIdStatusSet(uint32_t ulDigitalId, uint32_t ulStatus);
BSP_API uint32_t BSP_ApiDigitalIdStatusGet(uint32_t ulDigitalId, uint32_t *pulStatus);
BSP_API uint32_t BSP_ApiAlarmStatusGet(uint32_t ulAlarmType, uint32_t ulAlarmId, uint32_t *pulStatus);

BSP_END_DECLS

#endif
