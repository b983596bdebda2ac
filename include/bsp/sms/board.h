/** @file
 *  The main board's fans, slot id, temperature, USB ports, modem and port LEDs. */
#ifndef BSP_SMS_BOARD_H
#define BSP_SMS_BOARD_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** Milliseconds that a modem stays off in a power cycle; 2000 at load. */
BSP_API extern uint32_t g_ulRebootDelayTime;

/** @return a member of the board's FanConfig, or 0 when it has none. */
BSP_API uint32_t BSPSMS_GetFanCardNum(void);
BSP_API uint32_t BSPSMS_GetFanNum(void);
BSP_API uint32_t BSPSMS_GetFanSpeedMax(void);

/** Keeps a speed other than 0 in the board's FanConfig, if it has one. @return 0. */
BSP_API uint32_t BSPSMS_SetFanSpeedMax(uint32_t ulSpeedMax);

/** CPLD_SetSlotID(). */
BSP_API uint32_t BSPSMS_SetSlotID(uint32_t ulSlotID);

/** Stores the board's temperature in hundredths of a degree Celsius. `ulDevIndex` is not used. */
BSP_API uint32_t BSPSMS_GetTemperature(uint32_t ulDevIndex, int32_t *plTemperature);

/** The sensor's limits as signed register bytes, NOT in hundredths. The second is tried even when the first
 *  fails. @return the OR of both results. */
BSP_API uint32_t BSPSMS_GetTemperatureLimit(uint32_t ulDevIndex, int32_t *plHigh, int32_t *plLow);
BSP_API uint32_t BSPSMS_SetTemperatureLimit(uint32_t ulDevIndex, int32_t lHigh, int32_t lLow);

/** Switches a USB port on for exactly 1, otherwise off. When the parameter window lists the ports' switches,
 *  a port that is not listed is left alone. @return 0. */
BSP_API uint32_t BSPSMS_SetUSBPowerON(uint32_t ulUsbPort, uint32_t ulPowerOn);

/** Switches a modem's USB port off for g_ulRebootDelayTime, then on, and sleeps 100 ms more. @return 0. */
BSP_API uint32_t BSPSMS_Set3GModemReboot(uint32_t ulUsbPort);

/** Sets g_ulRebootDelayTime. @return 0. */
BSP_API uint32_t BSPSMS_Set3GModemRebootTime(uint32_t ulTimeMs);

/** This board has no built-in modem: these do and store nothing, and return 0. */
BSP_API uint32_t BSPSMS_SelectSimCard(uint32_t ulDevIndex, uint32_t ulSimId);
BSP_API uint32_t BSPSMS_GetSimCardId(uint32_t ulDevIndex, uint32_t *pulSimId);
BSP_API uint32_t BSPSMS_Set3GPowerOn(uint32_t ulDevIndex, uint32_t ulPowerOn);
BSP_API uint32_t BSPSMS_Set3GLedOn(uint32_t ulDevIndex, uint32_t ulLedType, uint32_t ulLedMode);

/** Sets the control enable of LED 6 or 7 for any value but 0. @return 1 for another LED. */
BSP_API uint32_t BSPSMS_SetLedCtrlEnable(uint32_t ulLedNum, uint32_t ulEnable);

/** Sets the LED of port 0 to 7 of the DLMC card in slot 2 or 4, without the slot map, to off (0), on (1) or
 *  blinking (2). @return 1 for any other argument. */
BSP_API uint32_t BSP_SetDlmcLed(uint32_t ulSlot, uint32_t ulPort, uint32_t ulMode);

/** The same for USB LED 0, or LED 1 for any other number. */
BSP_API uint32_t BSP_SetUsbLed(uint32_t ulLed, uint32_t ulMode);

BSP_END_DECLS

#endif
