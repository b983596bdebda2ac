/** @file
 *  The inputs of the clock chip's PLLs, its frame pulses and its clock outputs, set through the engine. The
 *  results are listed in bsp/clk/types.h; a value outside its range gives 1.
 *
 *  PLL numbers: 0 PLL2M_T4A, 1 PLL2M_T4B, 2 PLLXO, 3 T0APLL, 4 T0BPLL, 5 RPLL. They are not those of the
 *  chip driver's PLL_TYPE. */
#ifndef BSP_CLK_OUTPUTS_H
#define BSP_CLK_OUTPUTS_H

#include "bsp/clk/types.h"

BSP_BEGIN_DECLS

typedef enum { CHN_T4A, CHN_T4B } CHANNEL_NUM_T4;
typedef enum { T0A, T0B, T0C, T4A, T4B } CHANNEL_NUM_T0T4;

/** The single-ended (SCK) and the differential (DCK) clock outputs. */
typedef enum {
    CHN_OUT_T0A_SCK,
    CHN_OUT_T0B_SCK0,
    CHN_OUT_T0B_SCK1,
    CHN_OUT_T0B_SCK2,
    CHN_OUT_T0B_SCK3,
    CHN_OUT_T0A_DCK0,
    CHN_OUT_T0A_DCK1,
    CHN_OUT_T0B_DCK0,
    CHN_OUT_T0B_DCK1,
    CHN_OUT_T0B_DCK2,
    CHN_OUT_T0B_DCK3
} CHANNEL_OUTPUT_T0AT0B;

/** The states of a single-ended output, despite the name. */
typedef enum { DCK_NOMAL, HIGH_VOLT, LOW_VOLT, HIGH_R } T0AT0B_OUTPUT_MODEL_DCK;

/** The states of a differential output, despite the name. */
typedef enum { SCK_NOMAL, POWER_DOWN } T0AT0B_OUTPUT_MODEL_SCK;

/** Selects a T0's reference, 0 to 19 as the chip driver's REF_SRC_INDEX, and tells the DSP. */
BSP_API uint32_t CLK_AUX_SelectSystemSource(uint32_t ulT0Index, uint32_t ulSource);

/** Selects the reference, 0 to 19, of a CHANNEL_NUM_T4. */
BSP_API uint32_t CLK_AUX_SelectExtPllSource(uint32_t ulT4Index, uint32_t ulSource);

/** Selects source frequency 0 or 1. PLLs 0 to 4 share the one setting. */
BSP_API uint32_t CLK_AUX_SelectSourceFre(uint32_t ulPllIndex, uint32_t ulSourceFre);

/** Sets the 9-bit delay compensation of T0A or T0B. @return 7 for any other T0. */
BSP_API uint32_t CLK_AUX_SetCompensate(uint32_t ulT0Index, uint32_t ulDelayDiff);

/** Set the phase, 0 to 3, and the frequency, 0 or 1, of 8 kHz frame 0 to 18. Frames 14 to 17 have settings of
 *  their own; all the others share one. */
BSP_API uint32_t CLK_AUX_Set8kFramePhase(uint32_t ulIndex, uint32_t ulPhase);
BSP_API uint32_t CLK_AUX_SetFrameFre(uint32_t ulIndex, uint32_t ulFrameFre);

/** Sets the further phase, -1 to 2, that frames 14 to 17 have. */
BSP_API uint32_t CLK_AUX_Set8kFramePhaseFP8K14TO17(uint32_t ulIndex, int32_t slPhase);

/** Sets and strobes the phase of the master-to-slave frame. The chip's driver takes 0 to 255. */
BSP_API uint32_t CLK_AUX_Set8kFramePhaseMasterToSlave(int32_t ulPhase);

/** Puts a CHANNEL_OUTPUT_T0AT0B into one of the states of its kind; 0 drives the clock. */
BSP_API uint32_t CLK_AUX_SetClockOutEnable(uint32_t ulIndex, uint32_t ulModel);

/** Switches frame-pulse output 0 to 8 off (0) or on (1). */
BSP_API uint32_t CLK_AUX_SetFrameOutEnable(uint32_t ulIndex, uint32_t ulEnable);

BSP_END_DECLS

#endif
