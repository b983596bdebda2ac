/** @file
 *  The new ACR algorithm: adaptive clock recovery from 1588 packet delays, in windows of
 *  CLKCBB_PKTSELECT_LEN engine seconds, with one control path per direction (0 = P, 1 = N).
 *
 *  These are steps of the engine: they take no lock and run under the engine mutex. Delays are in ns,
 *  histories are newest first, and 0x7FFFFFFF of either sign marks an invalid delay. Unless a function says
 *  otherwise it returns 0; 1 for a NULL pointer, a direction above 1 or a length beyond its arrays; or the
 *  code of the first step that failed. Parameters named ulAcquireSize are 1 to 60 windows. */
#ifndef BSP_CLK_ACR_H
#define BSP_CLK_ACR_H

#include "bsp/clk/numerics.h"
#include "bsp/types.h"

BSP_BEGIN_DECLS

/** The algorithm's state, 53 words that the host reads by position. Pairs are indexed by direction. */
typedef struct {
    uint32_t ulACRMode[2];                /**< 1 acquiring, 2 fast FLL, 3 normal */
    uint32_t ulACRModeOld[2];             /**< the mode that follows the running acquisition: 2 or 3 */
    uint32_t ulAcquiringCnt[2];           /**< acquisitions started */
    uint32_t ulSelMethodUpdateCnt[2];     /**< changes of the selection method */
    uint32_t ulPktSelectTime;             /**< seconds counted in this window */
    uint32_t ulAcquiringTime[2];          /**< windows counted in this acquisition */
    uint32_t ulFastFllTime[2];            /**< windows counted in fast FLL */
    uint32_t ulAcquireEndFlag[2];         /**< the acquisition ended in this window */
    uint32_t ulFastFllEndFlag[2];         /**< fast FLL has ended */
    uint32_t ulDelayRuleStepFlag[2];      /**< the path delay stepped: acquire again */
    uint32_t ulSelectMethodChangeFlag[2]; /**< ulSelMethodNew is chosen but not yet in use */
    uint32_t ulFreqOffsetGreatFlag;       /**< a large frequency offset was detected */
    uint32_t ulPdvJitterExceedFlag[2];    /**< this window's delay was invalid */
    uint32_t ulDirectionUsefulFlag[2];    /**< the direction steers the DA */
    uint32_t ulFreqOffsetCntClrFlag[2];   /**< unused */
    uint32_t ulAcrPllBandWidth[2];        /**< bandwidth code, 10 (narrow) to 720 (wide) */
    uint32_t ulTwoWayThres;               /**< the jitter ratio from which one direction steers alone */
    uint32_t ulPktSelMethodSetMode[2];    /**< a host setting that no step reads */
    uint32_t ulDelayRuleStepThres[2];     /**< a host setting that no step reads */
    uint32_t ulJitterValue[2];            /**< PDV of the selection method in use, ns */
    uint32_t ulDaNoKeepFlag[3];           /**< per T0: the DA jumped, so holdover averaging restarts */
    uint32_t ulPeriodicFlag;              /**< the delays show a periodic disturbance */
    uint32_t ulFilterCnt[2];              /**< only ever cleared */
    uint32_t ulCompAcquireFlag[2];        /**< the compensation after an acquisition is pending */
    uint32_t ulDirChangeFlag[2];          /**< re-base the delay histories at the next refresh */
    uint32_t ulDelayRuleShiftFlag[2];     /**< the delay histories were shifted in this window */
    uint32_t ulBWChangeFlag[2];           /**< restart the PLL's proportional memory */
    uint32_t ulFastFLLAjustFlag[2];       /**< a one-shot DA correction is pending */
} CLK_3EACR_STATE_STRUCT_S;

BSP_API extern CLK_3EACR_STATE_STRUCT_S g_st3eAcrState;

/* Tunables, with their values at load and after CLK_FUNC_InitAcrParaByAlgType(1). */

BSP_API extern uint32_t CLKCBB_PKTSELECT_LEN;                /**< seconds per window: 30 */
BSP_API extern uint32_t CLKCBB_ACQUIRING_LEN;                /**< windows per acquisition: 10 */
BSP_API extern uint32_t CLKCBB_FREOFFSETLEN_PKTSELECTED_USE; /**< windows per frequency-offset estimate: 60 */
BSP_API extern uint32_t CLKCBB_FASTFLL_LEN;                  /**< windows of fast FLL: 120 */
BSP_API extern uint32_t CLKCBB_FAST_FLL_MAXBW_LEN;           /**< windows of its first stage: 40 */
BSP_API extern uint32_t CLKCBB_FAST_FLL_MIDBW_LEN;           /**< windows of its second stage: 40 */
BSP_API extern uint32_t CLKCBB_PDVJITTER_UPLIMIT;         /**< largest outlier threshold, ns: 1,000,000,000 */
BSP_API extern uint32_t CLKCBB_PDVJITTER_LOWLIMIT;        /**< smallest outlier threshold, ns: 200 */
BSP_API extern uint32_t CLKCBB_CURSORY_RATIO_THRES;       /**< outlier threshold over PDV: 4 */
BSP_API extern uint32_t CLKCBB_SAMPLEALG_RATIO_THRES;     /**< PDV ratio that wins a vote, tenths: 12 */
BSP_API extern uint32_t CLKCBB_SAMPLEALG_VOTE_THRES;      /**< votes for a change of method: 6 */
BSP_API extern uint32_t CLKCBB_PLL_MAXGAIN;               /**< a host setting that no step reads: 5 */
BSP_API extern uint32_t CLKCBB_DELAYRULE_STEP_UPLIMIT[2]; /**< largest step threshold, ns: 1,000,000,000 */
BSP_API extern uint32_t CLKCBB_DELAYRULE_STEP_LOWLIMIT[2]; /**< smallest step threshold, ns: 200 */
BSP_API extern double CLKCBB_PRECISE_RATIO_THRES[2];       /**< step threshold over PDV: 2.5 */

/* Parameter sets */

/** Gives the old-oscillator ACR (0) or the new ACR with its tunables (1) their start values.
 *  @return 0, or 1 for another type; the restart flags that both share are reset even then. */
BSP_API uint32_t CLK_FUNC_InitAcrParaByAlgType(uint32_t ulAcrAlgType);

/** Resets a direction for a new acquisition (type 0) or for a restart through fast FLL (type 1).
 *  @return 0, or 1 for another direction or type. */
BSP_API uint32_t CLK_FUNC_AcrParaInit(uint32_t ulDirection, uint32_t ulInitType);

/** Once a second, after the mode machine: applies a chosen selection method and the resets that the last
 *  window asked for. A channel that does not trace an ACR source is held at its start values. */
BSP_API uint32_t CLK_FUNC_AcrParaUpdate(uint32_t ulPllWorkMode, uint32_t ulFreqSourceType);

/** Prepares the packet-source T0 for ACR: a channel whose frequency was good skips fast FLL. */
BSP_API void CLK_FUNC_NotAcrToAcr(void);

/* The main process */

/** Runs one window for both directions on the packet-selection history and leaves each direction's DA
 *  correction in slAcrPllAdjustRes. `ulFreqSize` is 1 to 120 windows. */
BSP_API uint32_t CLK_FUNC_AcrMainProc(const CLKCBB_PKT_SELECT_RESULT_STRUCT_S *strPktSelResArry,
                                      uint32_t ulAcquireSize, uint32_t ulFreqSize);

/** Counts one window of an acquisition; the last one sets the selection method and the delay rule. */
BSP_API uint32_t CLK_FUNC_GetAquireState(const CLKCBB_PKT_SELECT_RESULT_STRUCT_S *strPktSelResArry,
                                         uint32_t ulAcquireSize, uint32_t ulDirection);

/** Counts one window of fast FLL and gives its stage, 1 to 3. From stage 2 on the channel counts as locked.
 */
BSP_API uint32_t CLK_FUNC_GetFastFllState(uint32_t ulDirection, uint32_t *pulFastFllState);

/* A direction's delay histories. Every array has one element or row per selection method. */

/** Gives each method's PDV and mean delay over the past windows, then adds this window's delays, less the
 *  delay rule. The window that ends an acquisition refills the histories instead. */
BSP_API uint32_t CLK_FUNC_GetPDVJitterValue(const CLKCBB_PKT_SELECT_RESULT_STRUCT_S *strArry,
                                            int32_t slArryForJitter[4][181], uint32_t ulAcquireSize,
                                            uint32_t ulDirection, uint32_t *ulUsefulDataCnt,
                                            uint32_t *ulArrayForJitterCnt, uint32_t *ulPdvJitter,
                                            int32_t *slEstPD);

/** Gives the newest delays, drops the invalid ones from the histories, and re-bases both by the shift that a
 *  change of method or direction, or the compensation, calls for. Does nothing more than zero the shift while
 *  the direction acquires. */
BSP_API uint32_t CLK_FUNC_RefreshArryForJitter(int32_t slArryForJitter[4][181], uint32_t *ulUsefulDataCnt,
                                               const uint32_t *ulArryForJitterCnt, uint32_t ulAcquireSize,
                                               uint32_t ulDirection, int32_t *slCurDelayData,
                                               const uint32_t *ulPDVJitter, int32_t *pslDelayRuleShiftValue);

/** After a noisy acquisition, waits CLKCBB_ACQUIRING_LEN valid windows and then asks for a quieter method or
 *  gives half the mean delay as the shift. The shift is written in that case only. */
BSP_API uint32_t CLK_FUNC_CompAcquire(int32_t slArryForJitter[4][181], const int32_t *slCurDelayData,
                                      const uint32_t *ulPDVJitter, uint32_t ulDirection,
                                      int32_t *pslDelayRuleShiftValue);

/** Passes the newest delays through lines of `ulAcquireSize` windows and gives the PLL's input, so that a
 *  delay step is found before the PLL sees it. The input is invalid while the direction acquires. */
BSP_API uint32_t CLK_FUNC_PostponeArryUpdate(int32_t slPostponeArry[4][60], int32_t slArryForJitter[4][181],
                                             const int32_t *slCurDelayData, int32_t *pslDelayForFir,
                                             int32_t slDelayRuleShiftValue, uint32_t ulAcquireSize,
                                             uint32_t ulDirection);

/* The PLL */

/** Turns a delay into the direction's slAcrPllAdjustRes, in DA steps; an invalid delay leaves it alone. */
BSP_API uint32_t CLK_FUNC_AcrPll(int32_t slCurDelay, uint32_t ulDirection, uint32_t ulFastFllState);

/** Sets a direction's gains for a bandwidth code (10 to 720) and an adjustment interval in seconds. */
BSP_API uint32_t CLK_FUNC_GetAcrPllPara(uint32_t ulAcrBandWidth, uint32_t ulDirection,
                                        uint32_t ulAcrAdjustTime);

/** Apply the proportional or the integral gain. What the division leaves is carried in the remainder. */
BSP_API uint32_t CLK_FUNC_AcrProportion(int32_t slDiff, int32_t *pslProRemainder, uint32_t ulDirection,
                                        int32_t *pslProportionOut);
BSP_API uint32_t CLK_FUNC_AcrIntegral(int32_t slDelayJitter, int32_t *pslIntRemainder, uint32_t ulDirection,
                                      int32_t *pslIntegralOut);

/** Adds the two paths; the integral one counts in normal mode only. */
BSP_API uint32_t CLK_FUNC_AcrAdjustPart(int32_t slProportionOut, int32_t slIntegralOut, uint32_t ulACRMode,
                                        int32_t *pslAcrPllAdjustRes);

/* Frequency-offset detection */

/** Collects one delay per window, evaluates the newest `ulSize` (at most 120) every `ulSize` / 3 windows, and
 *  marks the channel as locked after an evaluation that leaves the flag 0. */
BSP_API uint32_t CLK_FUNC_FreqOffsetDetect(int32_t slPktSelData, uint32_t ulSize, uint32_t ulDirection,
                                           uint32_t *pulFreqOffsetGreatFlag);

/** Evaluates a history. The flag is 1 when every direction in use has shown a steady slope beyond
 *  100 ppb (200 under a periodic disturbance) three times; it is not written while fast FLL is pending or
 *  running. */
BSP_API uint32_t CLK_FUNC_GetFreqOffset(const int32_t *slDataArray, uint32_t ulWholeWinLen,
                                        uint32_t ulDirection, uint32_t *pulFreqOffsetGreatFlag);

/** The least-squares slope of a history of windows in ppb, truncated. @return 7 for fewer than two values. */
BSP_API uint32_t CLK_FUNC_FFOCal(const int32_t *slFFODataArray, uint32_t ulCalaWinLength,
                                 int32_t *pslFFOCalaOut);

/* Bandwidth and direction. Every array has one element per direction. */

/** Chooses ulAcrPllBandWidth from the jitter: at once before normal tracking, by votes in it. A change by
 *  votes is reported in `ulBWChangeFlag`. */
BSP_API uint32_t CLK_FUNC_AdaptiveBW(const uint32_t *ulACRMode, const uint32_t *ulAcquireEndFlag,
                                     const uint32_t *ulJitterValue, uint32_t *ulBWChangeFlag);

/** Updates the flags that say which directions steer the DA. */
BSP_API uint32_t CLK_FUNC_DirectionSelect(const uint32_t *ulACRMode, const uint32_t *ulJitterValue,
                                          uint32_t *ulDirectionUsefulFlag);

/** Sets the first counter to the vote limit, 30 x (30 / CLKCBB_PKTSELECT_LEN), and the others to 0. */
BSP_API uint32_t CLK_FUNC_InitDirectionFilterCnt(uint32_t *pMaxFilterCnt, uint32_t *pZeroFilterCnt0,
                                                 uint32_t *pZeroFilterCnt1);

/** Moves the first counter one towards the vote limit and the others one towards 0. */
BSP_API uint32_t CLK_FUNC_UpdateDirectionFilterCnt(uint32_t *pIncFilterCnt, uint32_t *pDecFilterCnt0,
                                                   uint32_t *pDecFilterCnt1);

/* DA output. Every array has one element per direction. */

/** Applies the PLL results to the DA and clears them. Whenever the DA's basis changes, or the jump detector
 *  refuses the result, the DA falls back to the holdover value instead. */
BSP_API uint32_t CLK_FUNC_PllAdjustResToDA(const uint32_t *ulACRMode, const uint32_t *ulDirectionUsefulFlag,
                                           const uint32_t *ulBWChangeFlag, int32_t *slPllAdjustValue,
                                           int32_t *pslDacData);

/** Applies the pending one-shot correction, the quieter direction's if both have one, and keeps the new DA as
 *  a holdover sample. */
BSP_API uint32_t CLK_FUNC_FastFllAjust(const int32_t *slPllAdjustValue, int32_t *pslDacData);

/** Judges a candidate DA: the normal flag becomes 1 to allow it or 0 to refuse it, and the exception flag 1
 *  after a run of refusals. Neither is written while the history fills or is cleared (`ulClrFlag` 1). */
BSP_API uint32_t CLK_FUNC_DADetect(int32_t slDacData, uint32_t ulClrFlag, uint32_t *pulNormalAdjFlag,
                                   uint32_t *pulExcDAAdjustFlag);

/** Advances the detector's suppression by one step; `ulOperation` 1 reports a run of refusals. Three reports,
 *  each within 900 s of the one before, raise the flag for two hours of windows. */
BSP_API uint32_t CLK_FUNC_DADetectSuppress(uint32_t ulOperation, uint32_t *pulSuppressFlag);

/** Restarts the window while a time stamp of a direction in use has stood still for half a window. */
BSP_API void CLK_FUNC_JudgeTSNoChg(void);

BSP_END_DECLS

#endif
