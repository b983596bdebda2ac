/** @file
 *  Reset pulses for the board's chips.
 *
 *  The top byte of a chip id is its reset method: 0x00 a CPLD line, 0x01 a GPIO pin, 0x02 a registered
 *  function. Pulse lengths are in units of 10 ms, and the calling thread sleeps meanwhile. No lock is
 *  taken, so reset chips from one thread. */
#ifndef BSP_CHIP_RESET_H
#define BSP_CHIP_RESET_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

typedef uint32_t (*pFuncChipReset)(uint32_t u32ChipId, uint32_t u32Delay);

/** The pulse lengths of BSPRST_ChipReset(), CPLDRST_ResetChip() and BSPRST_GpioResetChip(); 20 at load. */
BSP_API extern uint32_t g_iResetChipTaskdelay;
BSP_API extern uint32_t g_iCPLDResetChipWidth;
BSP_API extern uint32_t g_iGpioResetChipWidth;

/** Resets a chip by its method; a method without a function falls back to the highest that has one.
 *  @return the method's result, or 1 for the top byte 0xFF. */
BSP_API uint32_t BSPRST_ChipReset(uint32_t u32ChipId);

/** Sets the pulse length of BSPRST_ChipReset(). @return 0. */
BSP_API uint32_t BSPRST_SetChipResetDelay(uint32_t u32TaskDelay);

/** Registers the function of a method that has none, which is only 0x02000000. @return 0, else 1. */
BSP_API uint32_t BSPRST_RegRstFunc(uint32_t u32RstChipFlag, pFuncChipReset pChipCtrl);

/** Copies the ids of the chips on the CPLD's 16 reset lines. @return 0, or 1 for NULL. */
BSP_API uint32_t CPLDRST_Cfg(const uint32_t *pu32ChipBitMap);

/** Pulse a chip's CPLD line. @return 0, or 1 for a chip that has none. */
BSP_API uint32_t CPLDRST_ResetChip(uint32_t u32ChipId);
BSP_API uint32_t CPLDRST_ResetChipWithDelay(uint32_t u32ChipId, uint32_t u32Delay);

/** Pulse a chip's GPIO pin low. @return 0, or 1 after a message for a chip that has none. */
BSP_API uint32_t BSPRST_GpioResetChip(uint32_t u32ChipId);
BSP_API uint32_t BSPRST_GpioResetChipWithDelay(uint32_t u32ChipId, uint32_t u32Delay);

BSP_END_DECLS

#endif
