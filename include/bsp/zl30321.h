/** @file
 *  The ZL30321, a two-channel DPLL: the I2C device "pll". Until ZL30321_Init() has found it, every access
 *  fails. A setter reads, changes and writes its registers without a lock. */
#ifndef BSP_ZL30321_H
#define BSP_ZL30321_H

#include "bsp/board_types.h"
#include "bsp/types.h"

BSP_BEGIN_DECLS

/** The chip's I2C device id; 0xFFFFFFFF at load. */
BSP_API extern uint32_t g_u32Zl30321DevNum;

/** Microseconds that ZL30321_Init() waits after the reset; 2000 at load. */
BSP_API extern uint32_t g_ulZl30321RstDelay;

/** Finds and resets the chip, then programs it from `pCfg`, a Zl30321Config, unless that is NULL.
 *  Selecting the default reference comes last and leaves mode 0. Stops at the first failure. */
BSP_API uint32_t ZL30321_Init(void *pCfg);

/** Pulses the chip's reset line. `pCfg` is not used. */
BSP_API uint32_t ZL30321_Reset(void *pCfg);

/** One transfer of `ulLen` bytes, repeated once if it fails. @return the last attempt's result. */
BSP_API uint32_t ZL30321_ReadReg(uint32_t u32DevNum, uint32_t ulRegOffset, uint8_t *pucData, uint32_t ulLen);
BSP_API uint32_t ZL30321_WriteReg(uint32_t u32DevNum, uint32_t ulRegOffset, const uint8_t *pucData,
                                  uint32_t ulLen);

/** Sets the frequency code (bits 0-5 and 8-15) and the divider code (bits 0-5) of PLL 0, or of PLL 1 for
 *  any other index. */
BSP_API uint32_t ZL30321_SetFreq(uint32_t u32PllIndex, uint32_t u32Freq, uint32_t u32Div);

/** Sets the 11-bit code of frame pulse 0, or of frame pulse 1 for any other index. */
BSP_API uint32_t ZL30321_SetFp(uint32_t u32FpIndex, uint32_t u32FpVal);

/** Sets the 2-bit operating mode. */
BSP_API uint32_t ZL30321_SetMode(uint32_t u32Mode);

/** Sets mode 0 and, even if that fails, selects a reference (4 bits). */
BSP_API uint32_t ZL30321_SelectRef(uint32_t ulRefId);

/** Switches an output of a PLL on or off. Any non-zero argument counts as 1. */
BSP_API uint32_t ZL30321_SetOutputClkEn(uint32_t ulPNum, uint32_t ulClkNum, uint32_t ulEnable);

/** Sets the 2-bit out-of-range limit of reference 0-7; any other reference gives 1. */
BSP_API uint32_t ZL30321_SetOutOfRangeLimit(uint32_t ulRefId, uint32_t ulValue);

BSP_END_DECLS

#endif
