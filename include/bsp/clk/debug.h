/** @file
 *  Looking into the DSP and retuning the ACR while the engine runs. The results are listed in
 *  bsp/clk/types.h; a NULL pointer or a value outside its range gives 1 and changes nothing.
 *
 *  A direction is 0 (P) or 1 (N). The operation mode and the direction choice last until the next start; the
 *  other settings also end with a switch back to the new algorithm. */
#ifndef BSP_CLK_DEBUG_H
#define BSP_CLK_DEBUG_H

#include "bsp/clk/types.h"

BSP_BEGIN_DECLS

/** Read and write one DSP word, by word address. */
BSP_API uint32_t CLK_AUX_Debug_ReadDsp(uint32_t ulAdrr, uint16_t *usOut);
BSP_API uint32_t CLK_AUX_Debug_WriteDsp(uint32_t ulAdrr, uint16_t usData);

/** Whether the ACR is one-way (0) or two-way (1). */
BSP_API uint32_t CLK_AUX_SetAcrOperationMode(uint32_t ulAcrOperationMode);
BSP_API uint32_t CLK_AUX_GetAcrOperationMode(uint32_t *pulAcrOperationMode);

/** Fixes the direction that steers or, with 2, lets the jitter choose. One-way operation gives 1.
 *  @param ulTwoWayThres the jitter ratio from which one direction steers alone; 1 to 10 even when unused */
BSP_API uint32_t CLK_AUX_Debug_SetAcrDirection(uint32_t ulAcrSpecifyDirection, uint32_t ulTwoWayThres);

/** The PLL's bandwidth code, 12 to 720, until the ACR next adapts it. The getter averages the directions. */
BSP_API uint32_t CLK_AUX_Debug_SetAcrPllBandWidth(uint32_t ulAcrPllBandWidth);
BSP_API uint32_t CLK_AUX_Debug_GetAcrPllBandWidth(uint32_t *pulAcrPllBandWidth);

/** The length of fast FLL, 60 to 240 windows, and the largest PLL gain: 2, 5 or 10. */
BSP_API uint32_t CLK_AUX_Debug_SetAcrPllPara(uint32_t ulFastFllTime, uint32_t ulMaxGain);

/** The length of a window, 10 to 120 seconds. */
BSP_API uint32_t CLK_AUX_Debug_SetAcrPktSelectLen(uint32_t ulAcrPktSelectLen);

/** The length of an acquisition, 5 to 60 windows. */
BSP_API uint32_t CLK_AUX_Debug_SetAcrAcquiringLen(uint32_t ulAcrAcquiringLen);

/** The length of a frequency-offset estimate, 40 to 120 windows. */
BSP_API uint32_t CLK_AUX_Debug_SetAcrFreqOffsetLen(uint32_t ulWinLen);

/** Set mode 1 gives a direction the packet-selection method 0 to 3; set mode 0 ignores the method. */
BSP_API uint32_t CLK_AUX_Debug_SetAcrPktSelAcquirePara(uint32_t ulPktSelMethodSetMode,
                                                       uint32_t ulPktSelMethod, uint32_t ulDirection);

/** What changes the selection method: a PDV ratio of 10 to 40 tenths, and 1 to 10 votes. */
BSP_API uint32_t CLK_AUX_Debug_SetAcrSelMethodDetectPara(uint32_t ulThreshold, uint32_t ulFilterCnt);

/** A direction's delay-step threshold. Set mode 0 makes it 1 to 4 times the PDV, between a lower limit of 200
 *  to 1000 ns and an upper one of 1000 ns to 1 s. Set mode 1 only stores `ulStepThres`, 500 to 20,000. The
 *  arguments of the other mode are ignored. */
BSP_API uint32_t CLK_AUX_Debug_SetAcrDelayRuleStepPara(uint32_t ulParaSetMode, uint32_t ulUpLimit,
                                                       uint32_t ulLowLimit, uint32_t ulMultipleValue,
                                                       uint32_t ulStepThres, uint32_t ulDirection);

/** The large-jitter threshold: 1 to 15 times the PDV, between limits with the ranges above. */
BSP_API uint32_t CLK_AUX_Debug_SetAcrJitterGreatPara(uint32_t ulUpLimit, uint32_t ulLowLimit,
                                                     uint32_t ulMultipleValue);

/** These check the T0 index, take and give back the engine mutex, and change nothing. */
BSP_API uint32_t CLK_AUX_Debug_SetDa(uint32_t ulT0Index, int32_t slDA);
BSP_API uint32_t CLK_AUX_Debug_SetCBBDebugMode(uint32_t ulT0Index, uint32_t ulDebugMode);
BSP_API uint32_t CLK_AUX_Debug_SetExtPllType(uint32_t ulExtPllType);
BSP_API uint32_t CLK_AUX_Debug_SetKeepCounter(uint32_t ulT0Index, uint32_t ulKeepCounter);

BSP_END_DECLS

#endif
