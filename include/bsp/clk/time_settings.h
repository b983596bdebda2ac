/** @file
 *  The engine's time settings and those of the external time ports. The results are listed in
 *  bsp/clk/types.h; a NULL pointer or a value outside its range gives 1. */
#ifndef BSP_CLK_TIME_SETTINGS_H
#define BSP_CLK_TIME_SETTINGS_H

#include "bsp/clk/types.h"

BSP_BEGIN_DECLS

typedef enum { CHN_EXTIME_C0, CHN_EXTIME_C1, CHN_EXTIME_C2, CHN_EXTIME_C3 } CHANNEL_NUM_EXTIME;

/** 1PPS with a time-of-day message, or the DCLS time code. */
typedef enum { EXT_PROTOCAL_1PPSTOD = 1, EXT_PROTOCAL_DCLS = 2 } EXT_PROTOCAL_TYPE;

typedef enum { TOD_FORMAT_UBX, TOD_FORMAT_NMEA } TOD_FORMAT_TYPE;

/* Kept by the engine */

/** The T0, 0 to 2, that time recovery follows. */
BSP_API uint32_t CLK_AUX_SetRtcT0(uint32_t ulT0Index);
BSP_API uint32_t CLK_AUX_GetRtcT0(uint32_t *pulT0Index);

/** The ACR algorithm: 0 for old oscillators, 1 the new one. A change starts the chosen one afresh. */
BSP_API uint32_t CLK_AUX_SetAcrAlgorithm(uint32_t ulAcrAlgIndex);
BSP_API uint32_t CLK_AUX_GetAcrAlgorithm(uint32_t *pulAcrAlgIndex);

/** The PTP transport, 0 to 3. It is only stored. */
BSP_API uint32_t CLK_AUX_SetPtpTransport(uint32_t ulPtpTransport);
BSP_API uint32_t CLK_AUX_GetPtpTransport(uint32_t *pulPtpTransport);

/* Kept by the DSP program, which gives them their meaning and units. A getter whose command fails leaves its
 * outputs unchanged. */

/** The delay compensation: a DATA_SIGN and a magnitude up to 65535. */
BSP_API uint32_t CLK_AUX_SetDelayComp(uint32_t ulSign, uint32_t ulValue);
BSP_API uint32_t CLK_AUX_GetDelayComp(uint32_t *pulSign, uint32_t *pulValue);

/** The delay of input 0 to 3 of type 0 or 1: a DATA_SIGN and a magnitude. */
BSP_API uint32_t CLK_AUX_SetInputDelay(uint32_t ulType, uint32_t ulIndex, uint32_t ulSign, uint32_t ulValue);
BSP_API uint32_t CLK_AUX_GetInputDelay(uint32_t ulType, uint32_t ulIndex, uint32_t *pulSign,
                                       uint32_t *pulValue);

/** The class of the 1PPS output, 0 to 255. */
BSP_API uint32_t CLK_AUX_Set1PpsOutClass(uint32_t ulClass);
BSP_API uint32_t CLK_AUX_Get1PpsOutClass(uint32_t *pulClass);

/** The leap seconds, 0 to 255: set them, read what was set, read what is in use. */
BSP_API uint32_t CLK_AUX_SetLeapSecond(uint32_t ulLeapSecond);
BSP_API uint32_t CLK_AUX_GetSettedLeapSecond(uint32_t *pulSettedLeapSecond);
BSP_API uint32_t CLK_AUX_GetLeapSecond(uint32_t *pulLeapSecond);

/** Whether a lost time-of-day signal is ignored (1) or not (0). */
BSP_API uint32_t CLK_AUX_SetTodLosIgnore(uint32_t ulIgnoreFlag);
BSP_API uint32_t CLK_AUX_GetTodLosIgnore(uint32_t *pulIgnoreFlag);

/** The EXT_PROTOCAL_TYPE of a CHANNEL_NUM_EXTIME. */
BSP_API uint32_t CLK_AUX_SetExtProtocal(uint32_t ulIndex, uint32_t ulExtProtocal);
BSP_API uint32_t CLK_AUX_GetExtProtocal(uint32_t ulIndex, uint32_t *pulExtProtocal);

/** The TOD_FORMAT_TYPE of a CHANNEL_NUM_EXTIME. */
BSP_API uint32_t CLK_AUX_SetTodFormat(uint32_t ulIndex, uint32_t ulTodFormat);
BSP_API uint32_t CLK_AUX_GetTodFormat(uint32_t ulIndex, uint32_t *pulTodFormat);

/** Whether a slave board's R520 time source is off (0) or on (1). */
BSP_API uint32_t CLK_AUX_SetSlaveBdTimeSrcR520Enable(uint32_t ulEnable);
BSP_API uint32_t CLK_AUX_GetSlaveBdTimeSrcR520Enable(uint32_t *pulEnable);

BSP_END_DECLS

#endif
