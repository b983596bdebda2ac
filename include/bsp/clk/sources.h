/** @file
 *  What the engine recovers and from where: frequency sources, PLL work modes and the time source. Changes
 *  take effect in the next engine second. The results are listed in bsp/clk/types.h; a NULL pointer, a T0
 *  index above 2 or a value outside its range gives 1. */
#ifndef BSP_CLK_SOURCES_H
#define BSP_CLK_SOURCES_H

#include "bsp/clk/types.h"

BSP_BEGIN_DECLS

/* Frequency */

/** A T0's frequency source: 0 a physical input, 1 1588, 2 ACR. While ACR is enabled, 1 is taken as 2.
 *  @return 3 when 1 or 2 is asked for while another T0 has either. */
BSP_API uint32_t CLK_AUX_SetFreqSourceType(uint32_t ulT0Index, uint32_t ulFreqSourceType);
BSP_API uint32_t CLK_AUX_GetFreqSourceType(uint32_t ulT0Index, uint32_t *pulFreSourceType);

/** Whether a packet source runs ACR (1) or 1588 (0). A T0 that has one changes over at once. */
BSP_API uint32_t CLK_AUX_SetAcrEnable(uint32_t ulEnable);
BSP_API uint32_t CLK_AUX_GetAcrEnable(uint32_t *pulEnable);

/** A T0's work mode: 1 trace, 2 hold, 3 free. Free run abandons the holdover history, so a request for hold
 *  in free run returns 0 and does nothing. */
BSP_API uint32_t CLK_AUX_SetPllWorkMode(uint32_t ulT0Index, uint32_t ulPllWorkMode);
BSP_API uint32_t CLK_AUX_GetPllWorkMode(uint32_t ulT0Index, uint32_t *pulPllWorkMode);

/** How long holdover lasts: 0 up to 24 hours, 1 for ever. */
BSP_API uint32_t CLK_AUX_SetKeepMode(uint32_t ulKeepMode);
BSP_API uint32_t CLK_AUX_GetKeepMode(uint32_t *ulKeepMode);

/** The number of 30-second holdover means recorded for a T0, up to 2880. */
BSP_API uint32_t CLK_AUX_GetKeepCounter(uint32_t ulT0Index, uint32_t *ulKeepCounter);

/** The DA that the DSP last reported for a T0. */
BSP_API uint32_t CLK_AUX_GetCurrentDA(uint32_t ulT0Index, int32_t *slCurrentDA);

/** The low frequency-difference register of input 0 to 18, as 0 to 65535. Only inputs 0 to 14 have one; for
 *  the others the same register spacing is assumed. */
BSP_API uint32_t CLK_AUX_GetPhyFreqDiff(uint32_t ulIndex, int32_t *plFreqDiff);

/* Time */

/** The time source, a TIME_SRC_TYPE. A change restarts time recovery. */
BSP_API uint32_t CLK_AUX_SetTimeSourceType(uint32_t ulTimeSynType);
BSP_API uint32_t CLK_AUX_GetTimeSourceType(uint32_t *pulTimeSourceType);

/** The PTP source: 0 1588, 1 local, 2 1PPS. */
BSP_API uint32_t CLK_AUX_SetPTPSourceType(uint32_t ulPTPSourceType);
BSP_API uint32_t CLK_AUX_GetPTPSourceType(uint32_t *pulPTPSourceType);

/** Time recovery off (0) or on (1). The diagnostics ignore the offset for 40 s after it comes on. */
BSP_API uint32_t CLK_AUX_SetTimeEnable(uint32_t ulTimeEnable);
BSP_API uint32_t CLK_AUX_GetTimeEnable(uint32_t *pulTimeEnable);

/** The delay mechanism: 0 E2E, 1 P2P. */
BSP_API uint32_t CLK_AUX_SetDelayMode(uint32_t ulDelayMode);
BSP_API uint32_t CLK_AUX_GetDelayMode(uint32_t *ulDelayMode);

/** The NE mode, 1 to 5. */
BSP_API uint32_t CLK_AUX_SetNeMode(uint32_t ulNeMode);
BSP_API uint32_t CLK_AUX_GetNeMode(uint32_t *pNeMode);

/** The clock of the chip's time counter, an RTC_FREQ. The getter asks the DSP. */
BSP_API uint32_t CLK_AUX_SetRTCFre(uint32_t ulRTCFre);
BSP_API uint32_t CLK_AUX_GetRTCFre(uint32_t *ulRTCFre);

/* Notifications. Each makes the diagnostics hold back their verdicts for 1000 s. */

/** With 1: a T0's input has changed, and its last minute of holdover history is dropped. 0 does nothing. */
BSP_API uint32_t CLK_AUX_FreSourceChange(uint32_t ulT0Index, uint32_t ulIsChange);

/** With 1: the time source has changed. Any other value does nothing and returns 0. */
BSP_API uint32_t CLK_AUX_TimeSourceChange(uint32_t ulIsChange);

/** The master and slave boards have changed places. */
BSP_API uint32_t CLK_AUX_MSSwitch(void);

BSP_END_DECLS

#endif
