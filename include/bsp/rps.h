/** @file
 *  The redundant power supply: its bits in the CPLD, its expander "9555rps", its EEPROM "eepromrps" and its
 *  controller "rps_mcu". A QN7700 lists none of the three devices. Results are 0 or 1, and a NULL pointer
 *  gives 1. Nothing here takes a lock. */
#ifndef BSP_RPS_H
#define BSP_RPS_H

#include "bsp/rps_frames.h"

BSP_BEGIN_DECLS

/** Receives the presence bit: 0 is present. */
typedef void (*RPS_ISR_PRESENT_HOOK)(uint8_t ucPresent);

/** The controller's I2C device id; 0xFFFFFFFF until RPS_Init() finds it. */
BSP_API extern uint32_t g_u32RPSIicDevId;

/** The presence hook, and the number of presence interrupts handled. */
BSP_API extern RPS_ISR_PRESENT_HOOK g_pfRPSIsrPresent;
BSP_API extern uint8_t g_ucRPSIntTest;

/** Debug lines of the frames (not 0) and of the pins and the EEPROM (exactly 1); dumps of the frames. */
BSP_API extern uint32_t g_u32RPSDbgSwitch;
BSP_API extern uint32_t g_FrameInfoDbg;

/** Waits in milliseconds. */
BSP_API extern uint32_t g_u32RpsCheckLoadReady;    /**< after the start of a load */
BSP_API extern uint32_t g_u32RpsGetResponseDelay;  /**< between ready checks */
BSP_API extern uint32_t g_u32RpsGetLoadReadyDelay; /**< before the configuration's response */
BSP_API extern uint32_t g_u32RpsFrameDelay;        /**< between data frames */
BSP_API extern uint32_t g_u32RPSI2cReadDly;        /**< between tries of a read */

/** Finds the controller and asks the CPLD for the presence interrupt. */
BSP_API uint32_t RPS_Init(void);

/** Sets the presence hook; NULL removes it. */
BSP_API void RPS_Isr_PresentHookReg(RPS_ISR_PRESENT_HOOK pfHook);

/** The interrupt handlers. The first calls the hook; the second only reads the power status. */
BSP_API void RPS_Isr_Present(uint32_t ulParam);
BSP_API void RPS_Isr_PowerStatus(void);

/** Stores 0 when the supply is present, else 1. */
BSP_API uint32_t RPS_GetPresent(uint8_t *pucPresent);

/** @return the CPLD's power status bit of the main board, and of the supply. */
BSP_API uint32_t RPS_GetMPUPowerStatus(void);
BSP_API uint32_t RPS_GetRPSPowerStatus(void);

/* The expander. Only the value 1 drives a pin high. */

/** Makes pins 0 to 5 of port 1 outputs and drives the port low. */
BSP_API uint32_t RPS_9555Init(void);

/** Make pin 0 to 7 of port 0, or of port 1 for any other, an output and drive it, or an input and read it. */
BSP_API uint32_t RPS_Set9555Status(uint8_t ucPort, uint8_t ucBit, uint8_t ucStatus);
BSP_API uint32_t RPS_Get9555Status(uint8_t ucPort, uint8_t ucBit, uint8_t *pucStatus);

/** Drives the ready line. */
BSP_API uint32_t RPS_SetReady(uint8_t ucEnable);

/** For 1, raise ready and pulse the force line high, low, high in steps of 20 or 500 ms; else lower it. */
BSP_API uint32_t RPS_SetPowerForceEnable(uint8_t ucEnable);
BSP_API uint32_t RPS_SetPowerForceEnable_Old(uint8_t ucEnable);

/** For any status but 0, send it as two pulses of 20 ms or as one of 500 ms; the line ends low. */
BSP_API uint32_t RPS_UpdateMPUPowerStatusToRPS(uint8_t ucStatus);
BSP_API uint32_t RPS_UpdateMPUPowerStatusToRPS_Old(uint8_t ucStatus);

/** Stores 1 when the status pins of all ports and of this board's port both read 0, else 0. */
BSP_API uint32_t RPS_IsOtherPortTurnOn(uint8_t *pucStatus);

/** Store the supply's warning pin, and that of its power unit 1 or 2. */
BSP_API uint32_t RPS_GetWarning(uint8_t *pucStatus);
BSP_API uint32_t RPS_Get6290Warning(uint8_t ucSlot, uint8_t *pucStatus);

/** Drive and read the EEPROM's protect line. Reading makes it an input. */
BSP_API uint32_t RPS_SetEepromProtect(uint8_t ucEnable);
BSP_API uint32_t RPS_GetEepromProtect(uint8_t *pucStatus);

/** Transfer EEPROM bytes, with the protect line at 1 meanwhile. */
BSP_API uint32_t RPS_EEPROMRead(uint32_t u32Offset, uint32_t u32Len, uint8_t *pucDst);
BSP_API uint32_t RPS_EEPROMWrite(uint32_t u32Offset, uint32_t u32Len, const uint8_t *pucSrc);

/* The controller. */

/** @return the sum of the bytes modulo 256; 0 for NULL. */
BSP_API uint8_t RPS_GetSum8(const uint8_t *pucData, uint32_t u32Len);

/** Transfer bytes as they are, trying three times. */
BSP_API uint32_t RPS_Write(const uint8_t *pucData, uint32_t u32Len);
BSP_API uint32_t RPS_Read(uint8_t *pucData, uint32_t u32Len);

/** Fill in a frame's sum and send it; receive a frame and check its sum. The supply must be present. */
BSP_API uint32_t RPS_SendFrame(uint8_t *pucFrame, uint32_t u32Len);
BSP_API uint32_t RPS_GetFrame(uint8_t *pucFrame, uint32_t u32Len);

/** Asks for fans, temperatures and versions. Takes 100 ms. */
BSP_API uint32_t RPS_GetStatus(RPS_RESPONSE_GET_STATUS *pstStatus);

/** Loads firmware: type 1 a BIOS below 50 KiB, type 2 an application below 300 KiB. Blocks for about 5 s,
 *  and 140 ms more for every 32 bytes. Needs the CRC tables. */
BSP_API uint32_t RPS_LoadApp(uint32_t ulUpgradeType, const uint8_t *pucFileData, uint32_t ulFileLen);

/** The steps of a load, in their order. The frame length must be 32. */
BSP_API uint32_t RPS_LoadStart(uint32_t ulRpsSubCmd, uint32_t ulFileLen);
BSP_API uint32_t RPS_CheckLoadReady(void);
BSP_API uint32_t RPS_SetLoadCfg(uint32_t ulFileLen);
BSP_API uint32_t RPS_SendLoadData(uint32_t ulFrameLen, const uint8_t *pucData, uint32_t ulDataLen);
BSP_API uint32_t RPS_LoadEnd(void);

BSP_END_DECLS

#endif
