/** @file
 *  The selection of the board's clocks. */
#ifndef BSP_SMS_CLOCK_H
#define BSP_SMS_CLOCK_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** CPLD_SelectPllClk() and CPLD_GetPllLocked(). */
BSP_API uint32_t BSPSMS_SelectPllClk(uint32_t ulClk);
BSP_API uint8_t BSPSMS_GetPllLocked(void);

/** Selects the reference of the board's PLL. @return the driver's result, or 1 when there is no driver. */
BSP_API uint32_t BSPSMS_SelectBackplanClk(uint32_t ulBpClk);

/** Switches output 0 of the ZL30321's PLL 0 and then, if that succeeded, of PLL 1. */
BSP_API uint32_t BSPSMS_SetOutputClkEn(uint32_t ulEnable);

/** Starts the board's PLL. @return 0 even when that fails; 1 when the board has no PllConfig. */
BSP_API uint32_t BSPSMS_InitHookBeforApp(void);

BSP_END_DECLS

#endif
