/** @file
 *  The clock-recovery engine's ACR for old oscillators, which runs once a second. */
#ifndef BSP_CLK_OLD_OSC_H
#define BSP_CLK_OLD_OSC_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** What one packet direction is doing. */
typedef enum {
    ACR_STATE_NONACR = 0, /**< the T0 is not on ACR */
    ACR_STATE_QUICK_LOCK = 1,
    ACR_STATE_STUDY = 2,
    ACR_STATE_FILL_FILTER = 3,
    ACR_STATE_NORMAL = 4
} OLDOSC_ACR_STATE;

/** The algorithm's state: 261 words, which the host reads by position. A first dimension of 2 is the
 *  packet direction (0 P, 1 N) unless the member says otherwise. */
typedef struct {
    uint32_t ModeChangeFlag;      /**< 1: the ACR, of either algorithm, is to restart */
    uint32_t g_ucFlagMsfirst;     /**< 1 in the first second after a restart */
    uint32_t IgnoreFlag;          /**< seconds still to hold off */
    uint32_t needKeepFlag;        /**< 1: no direction is usable, so the holdover DA applies */
    uint32_t QuickLockEndFlag;    /**< 1: tracking */
    uint32_t QuickLockStartFlag;  /**< 1: quick lock is to start */
    uint32_t QuickLockL1Cnt;      /**< seconds in the current group */
    uint32_t QuickLockL2Cnt;      /**< groups collected, 0 to 19 */
    uint32_t QuickLockL3Cnt;      /**< coarse corrections in this quick lock, 0 or 1 */
    uint32_t QuickLockL1CntLimit; /**< group length in seconds */
    uint32_t QuickLockTime;       /**< reserved */
    uint32_t isFreqOffsetFlag;    /**< 1: tracking found a lasting frequency offset */
    uint32_t LockCount;           /**< this second's evidence of lock, 0 or 1000 */
    uint32_t UnlockCount;         /**< this second's evidence against it, 0 or 100 */
    uint32_t SampleInterval;      /**< seconds per filter sample */
    int32_t KiT;                  /**< divisor of the integral term */
    uint32_t AcrRuntimeMethod;    /**< 1: DirectionSelected steers; 2: both directions do */
    uint32_t DirectionSelected;
    uint32_t DFXFreqACRLockCnt;         /**< entries in AcrLockModeFrequencyOffset */
    uint32_t SumWindowPdvCnt;           /**< valid seconds in the current PDV window */
    int32_t DFXFreqACRLockOffset;       /**< mean of AcrLockModeFrequencyOffset */
    int32_t PhaseD1588;                 /**< this second's DA correction */
    uint32_t PdvMulti;                  /**< base gain of the proportional term */
    uint32_t DelayRuleChangeJudgeTimes; /**< abnormal step windows that force a study */
    uint32_t isFreqOffsetCnt;           /**< frequency offsets found in tracking */
    uint32_t isFreqOffsetConfirmCnt[2]; /**< offsets in a row: [0] above +15, [1] below -15 */

    int32_t QuickLockPhaseD[2];            /**< the last delay-trend sum */
    uint32_t FirstFilterFlag[2];           /**< 1: restart the filter at the next valid second */
    uint32_t ACR_state[2];                 /**< OLDOSC_ACR_STATE */
    uint32_t PdvBeyondLimitCheckCnt[2];    /**< seconds outside ACR_STATE_NORMAL */
    uint32_t needKeepCnt[2];               /**< seconds left unusable after a forced study */
    uint32_t studyEndFlag[2];              /**< 0: the study is still to be set up */
    uint32_t DirectionValidFlag[2];        /**< 1: may steer this second */
    int32_t SkipData[2];                   /**< delay less the delay rule and the last filter output */
    int32_t DelayRule[2];                  /**< learnt floor of the delay */
    int32_t FirDelayDiffOld[2];            /**< last filter output */
    uint32_t needFullFirCnt[2];            /**< seconds of filter filling left */
    uint32_t needStudyCnt[2];              /**< seconds of study left */
    int32_t PDVPhaseFIRData_Min[2];        /**< the study's estimate of the floor */
    uint32_t SampleFlagNs[2];              /**< seconds since the last filter sample */
    uint32_t delayPDVuselessCnt[2];        /**< seconds in which a step invalidates the oldest delay */
    uint32_t ACR_AllFIRCnt[2];             /**< seconds spent filtering */
    uint32_t DelayStepDtctIndct[2];        /**< abnormal step windows since it was last cleared */
    int32_t PD1588Min[2];                  /**< minimum delay / 20; 0x7FFFFFFF while the stamps stand still */
    int32_t PD1588MinOld[2];               /**< that of the last valid second */
    uint32_t ACR_AvailFIRCnt[2];           /**< filter samples accepted */
    uint32_t ACR_AvailFIRFlag[2];          /**< 1: the last sample was accepted */
    int32_t FirInMax[2];                   /**< upper bound of an accepted input step */
    int32_t FirInMin[2];                   /**< FirInMax, negated */
    int32_t FirOutputRmd[2];               /**< remainder of the filter's division */
    int32_t Kkn[2];                        /**< reference output of the integral term */
    int32_t KiRmd[2];                      /**< remainder of the integral's division */
    int32_t SumWindowPdv[2];               /**< sum of the absolute changes of PD1588Min in the PDV window */
    uint32_t PdvMultiAdd[2];               /**< gain added by the PDV class */
    int32_t DelayStep[2];                  /**< step threshold of the PDV class */
    uint32_t DelayStepNumAllow[2];         /**< allowed change of the step counts per window */
    uint32_t DelayStepDtctIndctClcFlag[2]; /**< 1: the next normal window may update the learnt counts */
    int32_t AqRatio[2];                    /**< PDV weight, at least 1 */
    int32_t PDVStudyMean[2];               /**< the study's sum */
    uint32_t PDVStudyMeanCnt[2];           /**< the study's count */
    uint32_t DelayStepDtctCnt[2];          /**< seconds in the current step window */
    uint32_t ExceedLimtError50sCnt[2];     /**< abnormal step windows in all */
    uint32_t StudyCnt[2];                  /**< studies forced by a step */

    uint32_t DirectionWindow[3];           /**< votes, 0 to 4: for direction 1, for direction 0, for both */
    int32_t AcrLockModeFrequencyOffset[3]; /**< accepted tracking offsets, oldest first */
    uint32_t DelayStepDtct[2][2];          /**< seconds with SkipData at most [0] 2 x step, [1] -step */
    uint32_t DelayStepDtctOld[2][2];       /**< learnt values of those counts */
    int32_t delayPDV[2][30];               /**< PD1588Min, newest last */
    int32_t PDVPhaseFIRData[2][23];        /**< filter input, newest last */
    int32_t FFO_Group[2][20];              /**< group minima; groups 1 to 19 relative to group 0 */
} CLK_OLDOSC_STRUCT_S;

/** Guarded by the engine mutex. */
BSP_API extern CLK_OLDOSC_STRUCT_S g_stOldOsc;

/** One second of the algorithm, for a packet-source T0 that traces an ACR source. @return an engine status.
 */
BSP_API uint32_t CLK_FUNC_OldOscAcrPll(void);

/* Its steps work on g_stOldOsc, under the engine mutex. `ulMode` is 0 in quick lock and 1 in tracking, and
 * `ulDir` is a packet direction. Another value or a NULL pointer gives 1, or does nothing where there is no
 * result. */

/** Sets PD1588Min from this second's minimum delays. */
BSP_API void CLK_FUNC_OldOscPD1588MinGenerate(void);

/** Returns to quick lock when tracking has found a lasting frequency offset. */
BSP_API void CLK_FUNC_OldOscMode(void);

/** Adds this second to the PDV window; every 90th valid second runs the next three functions. @return 0. */
BSP_API uint32_t CLK_FUNC_OldOscComparePDV(void);

/** Sets a direction's gain, acceptance width and step threshold by its PDV class. */
BSP_API void CLK_FUNC_OldOscThreshGenerate(uint32_t ulDir);

/** Votes on whether one direction steers, and which, or both. */
BSP_API void CLK_FUNC_OldOscDirectionSelect(void);

/** Sets the PDV weights, about 20 for the noisier direction. @return 0. */
BSP_API uint32_t CLK_FUNC_OldOscAqRatioCalc(void);

/** Sets the group length. A pending quick-lock start clears the measurement, the lock and holdover data. */
BSP_API uint32_t CLK_FUNC_OldOscQuickLockInit(uint32_t ulMode);

/** Adds this second to the group minima and acts on the frequency offset after 20 groups. A measurement in
 *  which no usable direction has a delay for every group is dropped. */
BSP_API uint32_t CLK_FUNC_OldOscQuickLock(uint32_t ulMode);

/** The frequency offset of the group minima, in ppb for groups of 15 s; 0 when no usable direction is
 *  complete. @return 0, 1, or 2 when the PDV weights add up to 0. */
BSP_API uint32_t CLK_FUNC_OldOscFFOCalc(int32_t *pslFFOResult);

/** Quick lock corrects the DA by such an offset; tracking watches whether it lasts. */
BSP_API uint32_t CLK_FUNC_OldOscFFOResOperate(int32_t slOffset, uint32_t ulMode);

/** One tracking second of a direction: its study, or step detection and the filter. Element `ulDir` of the
 *  arrays receives the proportional input and the integral term when there is a new filter output. */
BSP_API uint32_t CLK_FUNC_OldOscAcrFir(uint32_t ulDir, int32_t *tempPhaseD1588, int32_t *nKkn);

/** One second of learning the delay floor; needStudyCnt runs from 148 down to 0. */
BSP_API void CLK_FUNC_OldOscStudy(uint32_t ulDir);

/** Looks for a delay step in windows of 30 s, and orders a new study when one lasts. */
BSP_API void CLK_FUNC_OldOscStepDetect(uint32_t ulDir, int32_t tempSkipData);

/** Moves the delay window on; the least of SampleInterval delays that leave it enters the filter. */
BSP_API uint32_t CLK_FUNC_OldOscFirUpdate(uint32_t ulDir);

/** In a sample second, computes the filter's output and, once it is filled, the direction's two terms. */
BSP_API uint32_t CLK_FUNC_OldOscFirCalc(uint32_t ulDir, int32_t *tempPhaseD1588, int32_t *nKkn);

/** Combines the steering directions' terms into PhaseD1588, or sets needKeepFlag when none is usable. */
BSP_API uint32_t CLK_FUNC_OldOscGetFinalPhaseD1588(const int32_t *tempPhaseD1588, const int32_t *nKkn);

/** Ends a tracking second: holds off after a restart or while sync is bad, else runs the next function. */
BSP_API void CLK_FUNC_OldOscLock(void);

/** Judges the lock from the stamps and the mean frequency offset, then runs the next function. */
BSP_API void CLK_FUNC_OldOscNewLock(void);

/** Adds PhaseD1588 to the DA, or puts the holdover DA in place while needKeepFlag is 1. */
BSP_API void CLK_FUNC_OldOscNewAdjust(void);

BSP_END_DECLS

#endif
