/** @file
 *  The steps of the diagnostics snapshot, in the order in which CLK_AUX_GetDFxInfo() runs them.
 *
 *  They take no lock: the caller holds the engine mutex. Unless a function says otherwise, its result is an
 *  engine code: 0, or 1 for a NULL pointer or a T0 index above 2. Failures print at level 512. */
#ifndef BSP_CLK_DFX_STEPS_H
#define BSP_CLK_DFX_STEPS_H

#include "bsp/clk/dfx.h"

BSP_BEGIN_DECLS

/** Opens all switch windows when the board has changed between master and slave. */
BSP_API void CLK_DFX_DataPretreatment(void);

/* Time stamps */

/** Adds this second's T1 to T4 to their histories and counts how long each has stood still. */
BSP_API uint32_t CLK_DFx_RefreshStamps(void);

/** @return which stamps the configuration lets us judge: 0 all, 1 none, 2 T1 and T2, 3 T3 and T4. */
BSP_API uint32_t CLK_DFx_GetStampAlmInhibit(void);

/** Judges the stamps that the inhibit code allows; the other alarms are 0. 7 for a code above 3. */
BSP_API uint32_t CLK_DFx_GetStampAbn(uint32_t ulIsInhibit, CLK_DFX_STAMP_ABN_S *pstStampAbn);

/** Raises the sync alarm after 2 s of standstill. An alarm passed in is cleared by the 9th quiet call. */
BSP_API uint32_t CLK_DFx_GetT1T2NoChange(uint32_t *pulSyncAlmOut);

/** Raises the delay alarm after 16 s of standstill. An alarm passed in is cleared by the 51st quiet call.
 *  Delay mode 1 (P2P) knows only 0 and 4, the latter for a T3 that stands still without nanoseconds. */
BSP_API uint32_t CLK_DFx_GetT3T4NoChange(uint32_t ulDelayMode, uint32_t *pulDelayAlmOut);

/** Sets or withdraws the packet T0's rough frequency code for stamps frozen for 9 s (1588) or 300 s (ACR). */
BSP_API void CLK_DFx_GetRudeStampAbn(void);

/* Graphs */

/** Computes all of this second's values. 7 for an unknown source type on a tracing T0. */
BSP_API uint32_t CLK_DFx_GetClockDraw(CLK_DFX_CLOCK_DRAW_S *pstClockDraw);

/** Each fills slPhaseSub and slFreqOffset of one T0 that traces its kind of source. */
BSP_API uint32_t CLK_DFx_GetDrawPhy(uint32_t ulT0Index, CLK_DFX_CLOCK_DRAW_S *pstClockDraw);
BSP_API uint32_t CLK_DFx_GetDraw1588(uint32_t ulT0Index, CLK_DFX_CLOCK_DRAW_S *pstClockDraw);
BSP_API uint32_t CLK_DFx_GetDrawAcr(uint32_t ulT0Index, CLK_DFX_CLOCK_DRAW_S *pstClockDraw);

/** Sets the values that mean nothing in this configuration to 0x7FFFFFFF. */
BSP_API uint32_t CLK_DFx_DrawInhibit(uint32_t ulTimeSourceType, uint32_t ulTimeEnable,
                                     uint32_t ulPTPSourceType, CLK_DFX_CLOCK_DRAW_S *pstClockDraw);

/* Sync-bad flags and statistics */

/** Updates the flags in place; each needs three seconds in a row to rise or to fall. */
BSP_API uint32_t CLK_DFx_GetSynBadFlag(uint32_t ulSynBadFlag[3]);

/** Marks a T0 as not locked once its frequency difference has been too large for 30 calls, an ACR T0 at
 *  once. The snapshot does not run this. */
BSP_API void CLK_DFx_SyncbadFlagProc(void);

/** Fills a cleared record, prints events and sends DA steps to the dark log. 2 when that text cannot be made.
 */
BSP_API uint32_t CLK_DFx_GetClockStat(CLK_DFX_CLOCK_STAT_S *pstDFxClockStat);

/* Frequency and time lock */

/** Gives the debounced frequency codes. 7 for an unknown source type on a tracing T0. */
BSP_API uint32_t CLK_DFx_GetFreqLockFlag(uint32_t ulFreqLockFlag[3]);

/** Judges a physical source by its phase drift over 39 s and updates the rough code.
 *  @return the raw frequency code; 1 (not tracing) for an index above 2. */
BSP_API uint32_t CLK_DFx_GetFreqLockPhy(uint32_t ulT0Index);

/** Gives the raw code of a 1588 source, from the drift of its forward delay, and updates the rough code. */
BSP_API uint32_t CLK_DFx_GetFreqLock1588(uint32_t ulT0Index, uint32_t *pulLockSynFlag);

/** Gives the raw code of an ACR source, from the algorithm's state, and updates the rough code. */
BSP_API uint32_t CLK_DFx_GetFreqLockACR(uint32_t ulT0Index, uint32_t *pulLockSynFlag);

/** Gives the magnitude of the sum of slArry[k] x (ulSize - k), divided by the packet T0's DA steps per ppb.
 */
BSP_API uint32_t CLK_DFx_AcrPhaseDriftValueCal(const int32_t *slArry, uint32_t ulSize,
                                               uint32_t *pulPhaseDriftValue);

/** Gives the debounced time code. Every call is one more second of the time histories. 7 for a code above 7.
 */
BSP_API uint32_t CLK_DFx_GetTimeLockFlag(uint32_t *puTimeLockFlag);

/** Adds this second's time offset to its history. After a restart and while offsets are ignored, it sets the
 *  count of seconds for which the rough time code is to be left alone. */
BSP_API uint32_t CLK_DFx_RefreshTimeOffsetArr(uint32_t *pulTimeAlmControlCnt);

/** @return 1 when the configuration leaves no time lock to judge, else 0. */
BSP_API uint32_t CLK_DFx_GetTimeLockAlmInhibit(void);

/* The end of the second */

/** Judges the two ACR performance alarms of g_DFxInfo. */
BSP_API uint32_t CLK_DFx_GetAcrPerfAlm(void);

/** Logs and counts the DSP's 1588 offset; with ulClearFlag 1, only clears the logged offset. */
BSP_API void CLK_DFx_LogInfoFromDsp(uint32_t ulClearFlag);

/** Logs the engine's own values; with ulClearFlag 1, only restarts the stamps' standstill maxima. */
BSP_API void CLK_DFx_LogInfoInCpuAlg(uint32_t ulClearFlag);

/** Remembers this second for the next, counts the ignore counts down and clears the switch flags. */
BSP_API uint32_t CLK_DFx_KeepState(void);

/** Each stores a step's result in g_DFxInfo. */
BSP_API uint32_t CLK_DFx_KeepStampAlm(const CLK_DFX_STAMP_ABN_S *pstStampAbn);
BSP_API uint32_t CLK_DFx_KeepClkDraw(const CLK_DFX_CLOCK_DRAW_S *pstClockDraw);
BSP_API uint32_t CLK_DFx_KeepClkStat(const CLK_DFX_CLOCK_STAT_S *pstDFxClockStat);
BSP_API uint32_t CLK_DFx_KeepFreqLockFlag(const uint32_t ulFreqLockFlag[3]);
BSP_API uint32_t CLK_DFx_KeepTimeLockFlag(const uint32_t *puTimeLockFlag);

/** Only checks the pointer: the sync-bad flags are updated in place. */
BSP_API uint32_t CLK_DFx_KeepSynbadAlm(const uint32_t *pulSynBadFlag);

/* Counters */

/** Counts a call in *pulFlag. *pulFilterOverFlag is 1 from the ulCount-th call on, until the caller clears
 *  the counter. @return 0, or 2 for NULL or a count of 0. */
BSP_API uint32_t CLK_FUNC_FilterTimes(uint32_t *pulFlag, uint32_t ulCount, uint32_t *pulFilterOverFlag);

/** Counts a call in *uFlag. @return 1 at every uCount-th call, else 0; 2 for NULL or a count of 0. */
BSP_API uint32_t CLK_FUNC_CircleTimes(uint32_t *uFlag, uint32_t uCount);

/** Sets *pulOut to 1 when all ulCount words are equal, else to 0. */
BSP_API uint32_t CLK_FUNC_IsArraySame(const uint32_t *pulArray, uint32_t ulCount, uint32_t *pulOut);

/** Counts a second without (flag 1) or with a change, up to 301, and clears the other count. */
BSP_API uint32_t CLK_FUNC_StampChangeCntRefresh(uint32_t *pulStampChangeCnt, uint32_t *pulStampNoChangeCnt,
                                                uint32_t ulCurStampSameFlag);

BSP_END_DECLS

#endif
