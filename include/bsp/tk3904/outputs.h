/** @file
 *  The clock chip's frame pulses and analogue clock outputs. `ulSwitch` is 1 for on and 0 for off.
 *  Results are 0, 5 for a channel or switch out of range, or 0xFFFFFFFF, also for a value that is too wide.
 */
#ifndef BSP_TK3904_OUTPUTS_H
#define BSP_TK3904_OUTPUTS_H

#include "bsp/tk3904/access.h"

BSP_BEGIN_DECLS

typedef enum { TK3904_MS_WORK_MODE_MASTER = 1, TK3904_MS_WORK_MODE_SLAVE = 3 } TK3904_MS_WORK_MODE;

/** The frame-pulse outputs. */
typedef enum { FP0, FP1, FP2, FP3, FP4, FP5, FP6, FP7, FP8, FP_NUM } SYSCLKFP_NUM;

/** Fixed set-ups: all nine pulses, their master/slave lock, the delay of pulse 0, the 2 kHz / 1 PPS mode. */
BSP_API uint32_t TK3904_FP_ModeSet(uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_FP_MsLockSet(uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_FP_DlyValueSet(uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_FP_2K1ppsSet(uint32_t ulTk3904Type);

/** Switches frame pulse 0-8. */
BSP_API uint32_t TK3904_FP_Output(uint32_t ulFPChn, uint32_t ulSwitch, uint32_t ulTk3904Type);

/** Put the master/slave second head into mode 1, and load its 8-bit delay. */
BSP_API uint32_t TK3904_FP_MsBisentModeSet(uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_FP_MsDlyCompSet(uint32_t ulDlyValue, uint32_t ulTk3904Type);

/** Put the down-line second head into mode 1, and load its 32-bit delay. */
BSP_API uint32_t TK3904_FP_DownLineModeSet(uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_FP_DownLineDlyCompSet(uint32_t ulDlyValue, uint32_t ulTk3904Type);

/** Sets the 9-bit clock delay compensation of T0A (0) or T0B (1). */
BSP_API uint32_t TK3904_MS_ClkDlyCompSet(uint32_t ulT0Index, uint32_t ulCompVal, uint32_t ulTk3904Type);

/** Sets the TK3904_MS_WORK_MODE. */
BSP_API uint32_t TK3904_MS_SetWorkMode(uint32_t ulMsWorkMode, uint32_t ulTk3904Type);

/** Switch T0A's single-ended output, and its differential output 0 or 1. */
BSP_API uint32_t TK3904_T0A_AnaSingleOutput(uint32_t ulSwitch, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_T0A_AnaDiffOutput(uint32_t ulT0AAnaDiffChn, uint32_t ulSwitch, uint32_t ulTk3904Type);

/** Switch T0B's single-ended (that name has the letter O) and differential outputs 0-3. */
BSP_API uint32_t TK3904_TOB_AnaSingleOutput(uint32_t ulT0BAnaSingChn, uint32_t ulSwitch,
                                            uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_T0B_AnaDiffOutput(uint32_t ulT0BAnaDiffChn, uint32_t ulSwitch, uint32_t ulTk3904Type);

BSP_END_DECLS

#endif
