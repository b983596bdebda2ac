/** @file
 *  What the CPLD's registers hold: versions, reset bookkeeping, clocks, master election, power, LEDs, cards.
 *
 *  These functions cannot see a failed access: before CPLDCFG_UsrInit() every register reads as 0. Those
 *  that change a bit write the register back even when nothing changed, and none takes a lock. */
#ifndef BSP_CPLD_REGISTERS_H
#define BSP_CPLD_REGISTERS_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** The cause of the last reset. The CPLD has no code for SOFT_RESET. */
typedef enum {
    UNKNOWN_RESET = 0,
    PWR_RESET = 1,
    WDT_RESET = 2,
    CANBUS_RESET = 3,
    KEY_RESET = 4,
    SOFT_RESET = 5
} enRESETTYPE;

/* Versions and self test. */

/** @return the release of CPLD 0 or 1 as major * 100 + minor; 0 after a message for another index. */
BSP_API uint32_t CPLDDRV_GetCPLDFormalVersion(uint32_t u32ChipId);

/** @return the 40-bit version of CPLD 0 or 1; 0 for another index. */
BSP_API uint64_t CPLDDRV_GetCPLDVersion(uint32_t u32ChipId);

/** Tests each CPLD's scratch register. @return 0, or 1 << n after a message when CPLD n fails. */
BSP_API uint32_t CPLDDRV_SelfTest(void);

/** Prints registers. @return 0, or 1 for an offset above 0x20000 or a count above 1024. */
BSP_API uint32_t CPLDDRV_DumpReg(uint32_t ulRegOffset, uint32_t ulRegNum);

/** Read the backplane's version (0 to 7) and id (0 to 31).
 *  @return 0, or 1 for NULL or a parity error; nothing is stored then. */
BSP_API uint32_t CPLDDRV_GetBackBoardInfo(uint8_t *pucBackPlanVer);
BSP_API uint32_t CPLDDRV_GetBackBoardId(uint8_t *pucBackPlanId);

/* Reset bookkeeping. */

/** @return an enRESETTYPE; UNKNOWN_RESET after a message. */
BSP_API uint32_t CPLDDRV_GetRstReason(void);

/** Does nothing: the CPLD records the reason itself. */
BSP_API void CPLDDRV_SaveRstReason(void);

/** Write and read the reset log byte. */
BSP_API void CPLDDRV_SetResetLog(uint8_t ucData);
BSP_API uint8_t CPLDDRV_GetResetLog(void);

/* Clocks. */

/** Copies the board's 8 clock ids. @return 0, or 1 for NULL. */
BSP_API uint32_t CPLDCLK_Cfg(const uint32_t *aulCpldClkMap);

/** Stores a clock's first index in the map. @return 0, or 1 for NULL or an unknown clock. */
BSP_API uint32_t CPLDCLK_GetMapid(uint32_t ulClkNum, uint32_t *pMapId);

/** @return the clock's detect flag for type 0, the flag above it for other types; 1 for an unknown clock. */
BSP_API uint32_t CPLDCLK_TestClk(uint32_t ulClkNum, uint32_t ulType);

/** @return all clock-detect flags. */
BSP_API uint8_t CPLDDRV_GetClockState(void);

/** Choose the first (0) or the second (any other value) source of a clock. @return 0. */
BSP_API uint32_t CPLDDRV_SelectPllClk(uint32_t ulClk);
BSP_API uint32_t CPLDDRV_SelectBackplanClk(uint32_t ulBpClk);

/** @return 1 while the PLL is locked, else 0. */
BSP_API uint8_t CPLDDRV_GetPllLocked(void);

/* Master election, slots and cards. */

/** Take part in the election, and claim to be master, for any value but 0. @return 0. */
BSP_API uint32_t CPLDDRV_SetBoardMastEnalbe(uint32_t ulEnable);
BSP_API uint32_t CPLDDRV_SetBoardMaster(uint32_t ulIsMaster);

/** @return the master state, 0 or 1, of this board and of its peer. */
BSP_API uint32_t CPLDDRV_GetBoardMaster(void);
BSP_API uint32_t CPLDDRV_GetPeerBoardMasterState(void);

/** Writes the low six bits of the slot id. @return 0. */
BSP_API uint32_t CPLDDRV_SetSlotID(uint32_t ulSlotID);

/** @return one bit for each of the first eight entries of the board's slot map; 0 means present. */
BSP_API uint32_t CPLDDRV_GetCardOnline(void);

/** Stores that bit for a board-slot key. @return 0, or 1 for NULL or a key that is not in the slot map. */
BSP_API uint32_t CPLDDRV_GetCardOnlineStatus(uint32_t ulCardNum, uint8_t *pucStatus);

/** Stores the active flag of DSP 0 to 2 and acknowledges it. @return 0, or 1 for NULL or another DSP. */
BSP_API uint32_t CPLDDRV_GetDSPActiveState(uint32_t ulDimmNum, uint8_t *pucDetectData);

/* Power and ports. */

/** Stores both power-check bytes. @return 0, or 1 for NULL. */
BSP_API uint32_t CPLDDRV_GetPowerCheck(uint16_t *pu16CheckVal);

/** @return 0 when power input 0 to 3 is present; 1 when it is not, and for another index. */
BSP_API uint32_t CPLDDRV_GetPowerState(uint32_t ulPowerIndex);

/** @return the "PoE power in" signal, 0 or 1. */
BSP_API uint32_t CPLDDRV_GetPoePowerState(void);

/** Switches USB power on for exactly 1, otherwise off. @return 0. */
BSP_API uint32_t CPLDDRV_SetUSBPowerON(uint32_t ulPowerOn);

/** @return 1 while USB power is on, else 0. */
BSP_API uint32_t CPLDDRV_GetUSBPowerState(void);

/** Stores input 0 or 1 of the AUX port. @return 0, or 1 for NULL or another index. */
BSP_API uint32_t CPLDDRV_GetAUXInputState(uint32_t ulCmdIndex, uint8_t *pucVal);

/** Raise the AUX port's DTR, and enable the WAN UART, for any value but 0. @return 0. */
BSP_API uint32_t CPLDDRV_SetAUXDtr(uint32_t ulReady);
BSP_API uint32_t CPLDDRV_SetWanUART(uint32_t ulEnable);

/* LEDs. */

/** Copies the board's 32 LED ids. @return 0, or 1 for NULL. */
BSP_API uint32_t CPLDLED_Cfg(const uint32_t *pu32CpldLedMap);

/** Stores an LED's first index in the map. @return 0, or 1 for NULL or an unknown LED. */
BSP_API uint32_t CPLDLED_GetMapid(uint32_t u32LedNum, uint32_t *pMapId);

/** Sets an LED's bit for any `u32Light` but 0, else clears it. @return 0, or 1 for an unknown LED. */
BSP_API uint32_t CPLDLED_CtrlLed(uint32_t u32LedNum, uint32_t u32Light);

/** Does nothing on this board. */
BSP_API void CPLDLED_SetActLEDAuto(uint32_t u32LedNum, uint32_t u32ActLEDAuto);

/** Sets the run/alarm LED's mode, 0 to 3. A larger mode also sets the bits of the three LEDs above it. */
BSP_API void CPLDLED_SetRunAlarmLED(uint32_t mode);

/** Light the DSL card's LED and the PoE LED for exactly 1, otherwise put them out. */
BSP_API void CPLDDRV_SetGshdslCardLed(uint32_t ulEnable);
BSP_API void CPLDDRV_SetPOELedCtrl(uint32_t ulEnable);

/* I2C bus recovery. */

/** Half a period of the recovery clock, in microseconds; 5 at load. */
BSP_API extern uint32_t g_ulI2cUnlockDelay;

/** Frees the processor's I2C bus 0 or 1 with ten clock pulses and a stop condition. Sleeps for 20 ms.
 *  @return 0, or 1 when the board has no CPLD bits for that bus. */
BSP_API uint32_t CPLDDRV_I2cUnlock(uint32_t u32I2cBusId);

BSP_END_DECLS

#endif
