/** @file
 *  The building blocks of the new ACR: its mode machine, packet selection, acquisition and detectors.
 *
 *  They run under the engine mutex, which the caller holds. Delays and PDVs (packet delay variation) are in
 *  ns, and a series has its newest value first unless said otherwise. Each function returns an engine
 *  status: 0, 1 for a NULL pointer, a direction above 1 or a length above the stated range, or the status of
 *  a failed numeric function. */
#ifndef BSP_CLK_ACR_CHECKS_H
#define BSP_CLK_ACR_CHECKS_H

#include "bsp/clk/numerics.h"
#include "bsp/types.h"

BSP_BEGIN_DECLS

/** The work area of the periodic check. */
typedef struct {
    int32_t slFlattenPDVInd[480]; /**< x values of the fit */
    int32_t slFlattenPDVBuf[480]; /**< the analysed series without its trend and mean */
    int32_t slB2BDiff[480];       /**< differences of its successive values */
    uint32_t ulSortedInd[480];    /**< not used */
    int32_t slSortedVal[480];     /**< not used */
    DB dbMagnitude[480];          /**< its spectrum */
} CLK_PERIOD_STRUCT_S;

/** Allocated by the engine's start. */
BSP_API extern CLK_PERIOD_STRUCT_S *g_pTk3904CLKCBB_Period;

/** Element 0 is the periodic check's long series of 480 values, oldest first, allocated by the engine's
 *  start. Element 1 stays NULL. */
BSP_API extern int32_t *g_pslTk3904PDVWarpBuf[2];

/* Modes: 1 acquiring, 2 fast FLL, 3 normal. Work modes: 1 trace, 2 hold, 3 free. */

/** Advances the modes of both directions, and the modes that follow their acquisitions, by one second.
 *  Each pointer leads to two words. */
BSP_API uint32_t CLK_FUNC_AcrMode(uint32_t *ulAcrModeOut, uint32_t *ulAcrModeOldOut, uint32_t ulPllWorkMode);

/** Sets *pulOut to 1 in normal tracking and in an acquisition that returns to it, and to 0 outside the
 *  work mode trace; otherwise leaves it alone. */
BSP_API uint32_t CLK_FUNC_IsLockedAcr(uint32_t ulAcrMode, uint32_t ulAcrModeOld, uint32_t ulPllWorkMode,
                                      uint32_t *pulOut);

/* Packet selection */

/** Reduces the newest `ulSize` seconds (1 to 120) to one delay per method and direction. */
BSP_API uint32_t CLK_FUNC_PktSelect(const CLKCBB_DSP_DELAY_DATA_STRUCT_S *strDelay, uint32_t ulSize,
                                    CLKCBB_PKT_SELECT_RESULT_STRUCT_S *pstrPktSelectRes);

/** Reduces 1 to 120 values by one method: 0 the mean without the lowest and highest fifth, 1 the minimum,
 *  2 the mean of the minima of three sections, 3 the mean. Another method writes nothing and returns 0. */
BSP_API uint32_t CLK_FUNC_Sample(const int32_t *slOrgPDVArry, uint32_t ulSampleLen, uint32_t ulSelMethod,
                                 int32_t *pslSampleResult);

/* PDV estimators, for 2 to 181 values; 7 for fewer. */

/** The standard deviation of the values, trend included, and the fitted line's prediction of the next. */
BSP_API uint32_t CLK_FUNC_CalcPDVJitter(const int32_t *slPDVArry, uint32_t ulPDVLen, uint32_t *pulPDVJitter,
                                        int32_t *pslEstPDV);

/** The standard deviation around the fitted line, and the line's slope per element. */
BSP_API uint32_t CLK_FUNC_CalcWarpedPDVJitter(const int32_t *slPDVArry, uint32_t ulPDVLen,
                                              uint32_t *pulWarpedPDVJitter, DB *pdbK);

/** The direction's threshold for a delay step: a multiple of the series' PDV, within the direction's
 *  limits. The enlarge ratio widens it and then decays by one, down to 1. */
BSP_API uint32_t CLK_FUNC_CalcPreciseThresh(uint32_t ulDirection, const int32_t *slArry, uint32_t ulArryLen,
                                            uint32_t *pulEnlargeRatio, uint32_t *pulThresh);

/* Acquisition. A verdict is 1 for normal and 0 for abnormal. */

/** Judges 1 to 60 values: abnormal when they span 1 ms or when up to three lie far from the rest. */
BSP_API uint32_t CLK_FUNC_CheckAbnormalPDV_Simple(const int32_t *slPDV, uint32_t ulSize,
                                                  uint32_t *pulCheckResult);

/** Judges 2 to 60 values and their successive differences in that way. */
BSP_API uint32_t CLK_FUNC_PDVInitialCheck(const int32_t *slAcquireBuf, uint32_t ulAcquireSize,
                                          uint32_t *pulCheckResult);

/** Chooses the quietest of methods 0 to 2 over the newest `ulSize` windows (5 to 60) and sets the delay
 *  rule, the reference delay, from it; after a frequency restart also a first correction from its slope.
 *  Up to three abnormal series in a row leave the delay rule alone, with status 0. */
BSP_API uint32_t CLK_FUNC_AcrAcquire(const CLKCBB_PKT_SELECT_RESULT_STRUCT_S *strArry, uint32_t ulSize,
                                     uint32_t ulDirection, uint32_t *pulSelMethod, int32_t *pslDelayRule);

/* Detectors, run once per window and direction. Their arrays have one row or word per method. */

/** Replaces a newest value that is far from its estimate by +-0x7FFFFFFF. Three minutes of such outliers
 *  raise ulDelayRuleStepFlag. */
BSP_API uint32_t CLK_FUNC_PdvJitterGreatDetect(int32_t slArryForJitter[][181], uint32_t ulDirection,
                                               const uint32_t *ulPDVJitter, const int32_t *slEstPD,
                                               uint32_t ulFastPLLState);

/** Every `ulAcquireSize` windows gives a vote to the methods that are clearly quieter than the one in use.
 *  Enough votes set ulSelMethodNew and ulSelectMethodChangeFlag. */
BSP_API uint32_t CLK_FUNC_SelMethodDetect(uint32_t ulAcquireSize, uint32_t ulDirection,
                                          const uint32_t *ulPDVJitter);

/** Raises ulDelayRuleStepFlag for a lasting one-sided jump of the delay, and moves the delay rule by the
 *  shift value when the histories were shifted. A fine-detection flag of 0 only re-seeds the detector. */
BSP_API uint32_t CLK_FUNC_DelayRuleDetect(int32_t slArryForJitter[][181],
                                          const uint32_t *ulUsefulDataForJitterCnt, uint32_t ulAcquireSize,
                                          uint32_t ulDirection, uint32_t ulFineDetectFlag,
                                          int32_t slDelayRuleShiftValue);

/* Periodic PDV */

/** Adds one window to the long series and, every two hours, looks in it for a slow oscillation. The flag
 *  becomes 1 at a detection and 0 after 24 analyses without one. `slDacData` is the DA in use.
 *  2 while the work area or the series is not allocated. */
BSP_API uint32_t CLK_FUNC_PeriodicCheck(const CLKCBB_DSP_DELAY_DATA_STRUCT_S *strDelay, int32_t slDacData,
                                        uint32_t *ulPeriodicFlag);

/** Appends to an oldest-first buffer of `ulLen` places (at least 1) that holds *pulCnt values; a full one
 *  drops its oldest. */
BSP_API uint32_t CLK_FUNC_SLStuffAndCnt(int32_t *slBuf, uint32_t *pulCnt, uint32_t ulLen, int32_t slNewData);

/** Splits the range of the values into `ulSegNum` zones (1 to 9), lowest first, and counts and sums the
 *  values of each. The last zone takes the remainder of the range. */
BSP_API uint32_t CLK_FUNC_SegAndCount(const int32_t *slDiffBuf, uint32_t ulDiffLen, uint32_t ulSegNum,
                                      uint32_t *ulZoneCnt, int32_t *slZoneSum);

BSP_END_DECLS

#endif
