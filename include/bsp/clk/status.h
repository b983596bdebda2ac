/** @file
 *  The engine's version, self-check and single status values. The results are listed in bsp/clk/types.h; a
 *  NULL pointer or an index out of range gives 1. */
#ifndef BSP_CLK_STATUS_H
#define BSP_CLK_STATUS_H

#include "bsp/clk/types.h"

BSP_BEGIN_DECLS

/** The engine's version, which is also printed at level 1. */
BSP_API uint32_t CLK_AUX_GetVersion(uint32_t *ulVersion);

/** Checks the way to the chip and the engine's state. Each bit of the output is a fault: 1 the DSP program
 *  has shown no life since the last check, 2 the register test failed, 4 the mailbox is or was busy or
 *  silent, 8 the DSP's memory port was not ready, 16 a state value is out of range. Past trouble is reported
 *  once.
 *  @return the result of the last DSP read; earlier failures show only in the output. */
BSP_API uint32_t CLK_AUX_CheckClkCBB(uint32_t *pulChekCLKCBB);

/** 0 on the master board, 1 on the slave. */
BSP_API uint32_t CLK_AUX_GetBoardClass(uint32_t *pulBoardClass);

/** 1 when the master crystal oscillator is lost. */
BSP_API uint32_t CLK_AUX_GetMainOSCState(uint32_t *pulMainOSCState);

/** 1 when a T0's frequency is locked. */
BSP_API uint32_t CLK_AUX_GetFreLcokSuccess(uint32_t ulT0Index, uint32_t *pulIsLocked);

/** A T0's sync-bad flag in the last diagnostics snapshot. */
BSP_API uint32_t CLK_AUX_GetSyncBadFlag(uint32_t ulT0Index, uint32_t *pulSyncBad);

/** The oscillator given to the start: 1 38.88 MHz, 2 10 MHz, 3 19.2 MHz. */
BSP_API uint32_t CLK_AUX_GetOscType(uint32_t *ulOscType);

/** The chip's raw lock bit of PLL 0 to 5, numbered as in bsp/clk/outputs.h. */
BSP_API uint32_t CLK_AUX_GetPllStatus(uint32_t ulIndex, uint32_t *ulPllStatus);

BSP_END_DECLS

#endif
