/** @file
 *  The clock-recovery engine's diagnostics (DFx): the snapshot, and the state that it keeps between seconds.
 *
 *  The host reads these records by word position, so their layout is fixed. Arrays of 3 are indexed by T0
 *  channel, and element 0 of a history is its newest. Results are engine codes. */
#ifndef BSP_CLK_DFX_H
#define BSP_CLK_DFX_H

#include "bsp/clk/numerics.h"
#include "bsp/types.h"

BSP_BEGIN_DECLS

/** Stuck-stamp alarms: 0 none, 2 the pair's first stamp is stuck, 3 its second, 4 both. */
typedef struct {
    uint32_t ulDFxSyncNoChangeFlag;  /**< T1 and T2 */
    uint32_t ulDFxDelayNoChangeFlag; /**< T3 and T4 */
} CLK_DFX_STAMP_ABN_S;

/** The values that the host draws as graphs. 0x7FFFFFFF is not to be shown. */
typedef struct {
    int32_t slPhaseSub[3];   /**< phase sample, or forward delay for a 1588 source */
    int32_t slFreqOffset[3]; /**< ns per second, without short spikes */
    int32_t slMeanPathDelay; /**< ns */
    int32_t slTimeOffset;    /**< ns, without whole seconds */
    int32_t slMinPathDelayP; /**< this and the following: in units of 20 ns */
    int32_t slMaxPathDelayP;
    int32_t slMeanPathDelayP;
    int32_t slMinPathDelayN;
    int32_t slMaxPathDelayN;
    int32_t slMeanPathDelayN;
} CLK_DFX_CLOCK_DRAW_S;

/** Statistics. The members marked ACR are 0 for any other packet source. */
typedef struct {
    int32_t slDFxDacDataStep[3];     /**< the largest DA step that the DSP saw */
    uint32_t ulDFxDacDataStepCNT[3]; /**< its count of steps above 200 ppb */
    int32_t slDFxMaxPD1588;          /**< the hour's largest 1588 delay difference, divided by 620 */
    int32_t slDFxMinPD1588;          /**< the hour's smallest */
    uint32_t ulDFxOffsetSign;        /**< this second's time offset: 0 positive, 1 negative */
    uint32_t ulDFxOffsetSec;
    uint32_t ulDFxOffsetNan;
    uint32_t ulNormalToFastCnt; /**< ACR: returns to fast mode */
    uint32_t ulAcquiringCntPos; /**< ACR: acquisitions or studies */
    uint32_t ulAcquiringCntNeg;
    uint32_t ulSelMethodUpdateCntPos; /**< ACR: changes of the packet-selection method */
    uint32_t ulSelMethodUpdateCntNeg;
    uint32_t ulNewSelMethodPos; /**< ACR: the newest method */
    uint32_t ulNewSelMethodNeg;
    int32_t slDfxDacData[3];        /**< the engine's DA */
    uint32_t ulIsDelayAvailablePos; /**< ACR: 1 when the direction's delay is usable */
    uint32_t ulIsDelayAvailableNeg;
} CLK_DFX_CLOCK_STAT_S;

/** The log. "Offset" is the DSP's own 1588 time offset; names are those of g_stOldOsc, for direction P.
 *  Words that are not listed are 0. */
typedef struct {
    /** - 0 ACR_state, 2 ExceedLimtError50sCnt, 6 needStudyCnt
     *  - 7 to 10: seconds with an offset above 250, 500, 800, 1000 ns (highest band only; at most 65535)
     *  - 11: the longest standstill, up to 250 s, of T1 (bits 8-15) and T2 (bits 0-7)
     *  - 13 isFreqOffsetCnt, 14 ACR_AvailFIRCnt, 15 ACR_AllFIRCnt
     *  - 16, 17: seconds with an offset above 31 ns, and with one of 6 to 31 ns
     *  - 18 to 21: seconds for which T1 to T4 have not changed
     *  - 22 to 24 rough sync-bad flags, 25 to 27 rough frequency codes, 28 the rough time code */
    uint32_t ulLogInfo[30];
    /** - 0 FirDelayDiffOld, 1 SkipData, 2 newest delayPDV, 3 newest PDVPhaseFIRData, 4 QuickLockPhaseD
     *  - 5: the offset in ns when it is beyond 250 ns; 0x7FFFFFFF from one second on
     *  - 6 DelayRule */
    int32_t slLogInfo[20];
} CLK_DFX_LOG_S;

/** The DSP's alarm counts for each external time port. */
typedef struct {
    uint32_t ulAlarmPpsClass[4];
    uint32_t ulAlarmUbxCrc[4];
    uint32_t ulAlarmTodFormatErr[4];
    uint32_t ulAlarmSecAbn[4];
    uint32_t ulAlarmProErr[4];
} CLK_DFX_EXTIME_ALARM_S;

/** The snapshot: 118 words. A lock code changes after four equal verdicts in a row, and reads 0 for the
 *  first 300 seconds after a start or a switch. */
typedef struct {
    CLK_DFX_STAMP_ABN_S stDFxStampAbn;
    CLK_DFX_CLOCK_DRAW_S stDFxClockDraw;
    /** 0 good, 1 frequency difference too large, 2 DA near the end of its range. */
    uint32_t ulDFxSynBadFlag[3];
    CLK_DFX_CLOCK_STAT_S stDFxClockStat;
    /** 0 locked, 1 not tracing, 2 sync stamps frozen, 3 not locked, 4 ACR in fast mode, 5 delay stamps
     *  frozen, 6 both frozen. */
    uint32_t ulDFxFreqLockFlag[3];
    /** 0 locked, 1 not judged, 2 frequency not locked, 5 time offset too large. */
    uint32_t ulDFxTimeLockFlag;
    /** 1 while the ACR's last 150 verdicts all found direction P unusable. */
    uint32_t ulAcrPerfAlarmPos;
    /** The same for direction N. */
    uint32_t ulAcrPerfAlarmNeg;
    CLK_DFX_LOG_S stDFxLog;
    CLK_DFX_EXTIME_ALARM_S stDFxExTimeAlarm;
} CLK_DFX_INFO_S;

/** What the diagnostics keep from one second to the next: 7806 words. */
typedef struct {
    uint32_t ulSyncAlm; /**< copies of this second's stuck-stamp alarms */
    uint32_t ulDelayAlm;
    uint32_t ulT1NoChgCnt; /**< seconds without a change of the stamp, 0 to 301 */
    uint32_t ulT2NoChgCnt;
    uint32_t ulT3NoChgCnt;
    uint32_t ulT4NoChgCnt;
    uint32_t ulT1NoChgCntOldMax; /**< the largest such count since the last snapshot, at most 250 */
    uint32_t ulT2NoChgCntOldMax;
    uint32_t ulT1ChgCnt; /**< seconds in a row with a change of the stamp, 0 to 301 */
    uint32_t ulT2ChgCnt;
    uint32_t ulT3ChgCnt;
    uint32_t ulT4ChgCnt;
    uint32_t ulPllWorkModeOld[3];
    uint32_t ulFreqSourceTypeOld[3];
    int32_t slPhaseSubOld[3];      /**< last second's phase or delay sample */
    uint32_t ulDrawFilterCnt[3];   /**< seconds of tracing the same source */
    int32_t slFreqOffsetOld[3][2]; /**< raw frequency offsets */
    int32_t slMeanPathDelayOld;    /**< last drawn values */
    int32_t slTimeOffsetOld;
    int32_t slPhaseDataOld[3][40];
    CLKCBB_OFFSET_STRUCT_S strDelayDataPOld[40]; /**< forward delays T2 - T1 */
    int32_t slDelayPosMinOld;                    /**< last drawn path delays */
    int32_t slDelayPosMaxOld;
    int32_t slDelayPosMeanOld;
    int32_t slDelayNegMinOld;
    int32_t slDelayNegMaxOld;
    int32_t slDelayNegMeanOld;
    uint32_t ulSynbadTk3900TrueCnt[3]; /**< confirmation counters of the frequency-difference rule */
    uint32_t ulSynbadTk3900FalseCnt[3];
    uint32_t ulSynbadDaTrueCnt[3]; /**< confirmation counters of the DA rule */
    uint32_t ulSynbadDaFalseCnt[3];
    uint32_t ulACRNormalToFastCntOld; /**< the ACR's event counts as last seen */
    uint32_t ulAcquiringCntOld[2];
    uint32_t ulSelMethodUpdateCntOld[2];
    uint32_t ulMSSwitchSrcChgCnt[3]; /**< switch window: counts down from 1000 after a change */
    uint32_t ulLockSynFlagOld[3][3]; /**< raw frequency verdicts */
    uint32_t ulSecond1000Cnt;        /**< reserved */
    uint32_t ulTimeSynEnableOld;
    uint32_t ulTimeLockFlagOld[3]; /**< a history of raw time verdicts */
    uint32_t ulRange30_240Cnt;     /**< reserved */
    int32_t slDacDataOld[3];
    uint32_t ulDelayModeOld[2]; /**< a history */
    CLKCBB_OFFSET_STRUCT_S strTimeOffsetArr[96];
    int32_t slMaxPD1588[3600]; /**< an hour of the largest 1588 delay difference of each second */
    int32_t slMinPD1588[3600]; /**< and of the smallest */
} CLK_DFX_STATE_OLD_STRUCT_S;

/** The diagnostics' histories of stamps and ACR verdicts: 2851 words. */
typedef struct {
    CLKCBB_STAMP_STRUCT_S strStampT1[300];
    CLKCBB_STAMP_STRUCT_S strStampT2[300];
    CLKCBB_STAMP_STRUCT_S strStampT3[300];
    CLKCBB_STAMP_STRUCT_S strStampT4[300];
    uint32_t ulAcrBigJumpCNY[2][150];   /**< per direction; 1: the ACR found it unusable */
    uint32_t ulSelMethodChangeCNT[150]; /**< 1: the packet-selection method changed */
    uint32_t ulBoardClass;              /**< as of the last snapshot: 0 master, 1 slave */
} CLK_DFX_DATA_STRUCT_S;

/* Zero at load and guarded by the engine mutex. */
BSP_API extern CLK_DFX_INFO_S g_DFxInfo;
BSP_API extern CLK_DFX_STATE_OLD_STRUCT_S g_DFxStateOld;
BSP_API extern CLK_DFX_DATA_STRUCT_S g_strDFxData;

/** Runs one second of diagnostics and copies the snapshot out. Call it exactly once after each
 *  CLK_AUX_SecondProcess(): switch windows and ignore counts advance only here, and a second call takes the
 *  stamps for stuck.
 *  @return 0; 1 for NULL; 8, 9 or 10 for the mutex; or a failing step's code, with nothing copied. */
BSP_API uint32_t CLK_AUX_GetDFxInfo(CLK_DFX_INFO_S *pstDFxInfo);

/** Clears the offset band counters, ulLogInfo[7] to [10]. @return 0, or 8, 9 or 10 for the mutex. */
BSP_API uint32_t CLK_AUX_DFx_ClearDiffOffsetCnt(void);

/** Clears the offset-adjust counters, ulLogInfo[16] and [17]. @return 0, or 8, 9 or 10 for the mutex. */
BSP_API uint32_t CLK_AUX_DFx_ClearOffsetAdjustCnt(void);

/** Clears the filter counts of direction P behind ulLogInfo[14] and [15].
 *  @return 0, or 8, 9 or 10 for the mutex. */
BSP_API uint32_t CLK_AUX_DFx_ClearAcrAvailCnt(void);

BSP_END_DECLS

#endif
