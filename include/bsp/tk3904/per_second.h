/** @file
 *  The clock chip's two steps that the host runs once a second, from one thread. */
#ifndef BSP_TK3904_PER_SECOND_H
#define BSP_TK3904_PER_SECOND_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** The relay's time-of-day buffer and its size, from the first hand-over on. */
BSP_API extern uint8_t *g_pTodBuffer;
BSP_API extern uint8_t g_pTodBufferSize;

/** The time that is kept for a second with a CRC error. */
BSP_API extern uint32_t g_u32OldNs;
BSP_API extern uint32_t g_u32OldSec_Lo;
BSP_API extern uint16_t g_u16OldSec_Hi;

/** Seconds with a good record, and with a CRC error. */
BSP_API extern uint32_t g_ulTODReadCount;
BSP_API extern uint32_t g_ulTodErrorCount;

/** The PHYs are loaded only while this is 1, as it is at first. */
BSP_API extern uint32_t g_ulLoadTimeFlag;

/** Debug switches. The first makes each hand-over judge the engine's time lock; with the second at 1 as well,
 *  it prints the PHYs' load and capture registers. */
BSP_API extern uint32_t g_ulTodTest;
BSP_API extern uint32_t g_ulLoadCaptureShow;

/** Reads the chip's time of day and puts it into the load registers of both 88E1548P chips. The first good
 *  record is dropped, and a second in which the relay fails is skipped.
 *
 *  A CRC error is bridged from the kept time: after a good second S, the first such second loads S + 2 s less
 *  10 ms, which is 0.99 s ahead, and each further one a second more. Before any good record it loads 1 s. */
BSP_API void TK3904_TOD_SecondProcess(void);

/** Switches off the T0B clock output of each slot whose bit in the CPLD is 1, and the others on. When the
 *  CPLD cannot be read, all four go on. @return the code of TK3904_REG_Write(). */
BSP_API uint32_t TK3904_T0B_SckOut_SecondProcess(void);

BSP_END_DECLS

#endif
