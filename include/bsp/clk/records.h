/** @file
 *  The engine's process-wide state. Everything is zero at load unless it says otherwise, and is touched only
 *  under the engine mutex. The host reads these records by word position: their layout is fixed. */
#ifndef BSP_CLK_RECORDS_H
#define BSP_CLK_RECORDS_H

#include "bsp/clk/numerics.h"
#include "bsp/clk/types.h"

BSP_BEGIN_DECLS

/** Configuration and status; 50 words. */
typedef struct {
    uint32_t ulLockSuccess[3];    /**< 1 locked */
    uint32_t ulPllWorkMode[3];    /**< 1 trace, 2 hold, 3 free */
    uint32_t ulFreqSourceType[3]; /**< 0 physical, 1 1588, 2 ACR */
    uint32_t ulTimeSourceType;    /**< a TIME_SRC_TYPE */
    uint32_t ulTimeEnable;
    uint32_t ulDelayMode;        /**< 0 E2E, 1 P2P */
    uint32_t ulATRTime;          /**< seconds since ATR last restarted */
    uint32_t ulATRIgnore;        /**< seconds left of ATR's pause */
    uint32_t ulKeepDataCount[3]; /**< 30-second holdover means recorded, up to 2880 */
    uint32_t ulBoardClass;       /**< 0 master, 1 slave */
    uint32_t ulKeepMode;         /**< holdover lasts 1 for ever, 0 up to 24 hours */
    uint32_t ulWorkMode1588;     /**< NE mode, 1 to 5 */
    uint32_t ulAcrIntoFastFllReason;
    uint32_t ulACRNormalToFastCnt;
    uint32_t ulAcrEnable;
    uint32_t ulOscType;       /**< 1 38.88 MHz, 2 10 MHz, 3 19.2 MHz */
    uint32_t ulRTCFre;        /**< an RTC_FREQ */
    uint32_t ulPTPSourceType; /**< 0 1588, 1 local, 2 1PPS */
    uint32_t ulAcrOperationMode;
    uint32_t ulPtpTransport;
    uint32_t ulAcrSpecifyDirection;
    int32_t slKeepDataMeanHalfNew[3]; /**< mean of the 20 newest holdover means */
    uint32_t ulAcrAlgorithm;          /**< 0 old-oscillator ACR, 1 new ACR */
    uint32_t ulUniformSecFlag;        /**< 1 in a second that stepped the time by whole seconds */
    uint32_t ulRudeSynBadFlag[3];
    uint32_t ulRudeFreqFailFlag[3];
    uint32_t ulRudeTimeFailFlag;
    uint32_t ulModeSwitchFlag[3]; /**< 1 after a change of mode, source or board class */
    uint32_t ulIgnoreCnt[3];      /**< seconds to ignore after a switch or a time step */
    uint32_t ulOffsetIgnoreCnt;   /**< seconds in which the time diagnostics ignore the offset */
    uint32_t ulPhaseToNs;         /**< ns per DSP phase unit */
    uint32_t ulSoftResetFlag;     /**< 1 just after a restart of the CPU side */
} CLK_STATE_STRUCT_S;

/** Measurements and DA values; 3093 words. Histories hold the newest first; delays and offsets are in ns. */
typedef struct {
    int32_t slPhaseData[3][2];
    int32_t slDelayDataP;
    int32_t slDelayDataN;
    int32_t slDacData[3];
    int32_t slDelayRule[2];
    uint32_t ulSelMethod[2];
    uint32_t ulSelMethodNew[2];
    int32_t slOriginalOffset[8]; /**< time offsets computed from the delays */
    int32_t slPDVPostive;
    int32_t slPDVNegative;
    /* ATR's quietest window: [0] of the current day, [1] the reference. */
    int32_t slMinPDVPostive[2];
    int32_t slMinPDVNegative[2];
    int32_t slAtrMinDelayP[2];
    int32_t slAtrMinDelayN[2];
    /* The new ACR, by direction. */
    uint32_t ulBigPDVJitterThres[2];
    int32_t slAcrPllAdjustRes[2];
    int32_t slDelayJitterOld[2];
    int32_t slProportionMul[2];
    int32_t slProportionDiv[2];
    int32_t slIntegralMul[2];
    int32_t slIntegralDiv[2];
    int32_t slAcrFir[2][1];
    int32_t slKeepData[3][46];              /**< 30-second means of the DA */
    CLKCBB_STAMP_STRUCT_S strTimeStamp[12]; /**< three each of T1, T2, T3 and T4 */
    CLKCBB_OFFSET_STRUCT_S strAdjustedOffset[40];
    CLKCBB_PKT_SELECT_RESULT_STRUCT_S strPktSelectResult[120]; /**< one per ACR window */
    CLKCBB_DSP_DELAY_DATA_STRUCT_S strDspDelayData[300];       /**< one per second */
} CLK_DATA_STRUCT_S;

/** What the DSP measured in one second; 50 words. */
typedef struct {
    int32_t slFromDspMaxDelayP;
    int32_t slFromDspMinDelayP;
    int32_t slFromDspMeanDelayP;
    int32_t slFromDspMaxDelayN;
    int32_t slFromDspMinDelayN;
    int32_t slFromDspMeanDelayN;
    int32_t slFromDspDelayDataP;
    int32_t slFromDspDelayDataN;
    int32_t slFromDspPhaseData[3];
    int32_t slFromDspDA[3]; /**< the DA in use */
    int32_t slFromDspDAStep[3];
    uint32_t ulFromDspDAStepCnt[3];
    int32_t slFromDspFreqDiff[3];
    int32_t slMaxDelayDiff;
    int32_t slMinDelayDiff;
    uint32_t ulBoardClass;
    uint32_t ulLockSuccess[3];
    uint32_t ulFromDspT1Sec;
    uint32_t ulFromDspT1Nan;
    uint32_t ulFromDspT2Sec;
    uint32_t ulFromDspT2Nan;
    uint32_t ulFromDspT3Sec;
    uint32_t ulFromDspT3Nan;
    uint32_t ulFromDspT4Sec;
    uint32_t ulFromDspT4Nan;
    uint32_t ulOffsetSign_1588;
    uint32_t ulOffsetSec_1588;
    uint32_t ulOffsetNan_1588;
    /* By external time port. */
    uint16_t usAlarmPpsClass[4];
    uint16_t usAlarmUbxCrc[4];
    uint16_t usAlarmTodFormatErr[4];
    uint16_t usAlarmSecAbn[4];
    uint16_t usAlarmProErr[4];
} CLK_SECOND_INFO_FROMDSP_STRUCT_S;

/** What the DSP applies in the next second, and the state it keeps for a restart of the CPU; 34 words. */
typedef struct {
    int32_t slToDspDA; /**< of the packet-source T0 */
    int32_t slToDspKeepDA[3];
    uint32_t ulToDspAtrOffsetSign;
    uint32_t ulToDspAtrOffsetSec;
    uint32_t ulToDspAtrOffsetNan;
    uint32_t ulPllWorkMode[3];
    uint32_t ulFreqSourceType[3];
    uint32_t ulTimeSourceType;
    uint32_t ulDelayMode;
    uint32_t ulTimeEnable;
    uint32_t ulKeepMode;
    uint32_t ulRudeFreqFailFlag[3];
    uint32_t ulKeepCounter[3];
    uint32_t ulPTPSourceType;
    uint32_t ulWorkMode1588;
    uint32_t ulAcrAlgorithm;
    uint32_t ulRudeTimeFailFlag;
    uint32_t ulT1NoChgCnt;
    uint32_t ulT2NoChgCnt;
    uint32_t ulT3NoChgCnt;
    uint32_t ulT4NoChgCnt;
    uint32_t ulDFxSynBadFlag[3];
} CLK_SECOND_INFO_TODSP_STRUCT_S;

/** Set to 1 on trouble with the DSP; the self-check reports and clears them. */
typedef struct {
    uint32_t ulMailBoxAbnFlag; /**< the mailbox was busy, or no reply came */
    uint32_t ulHpiAbnFlag;     /**< the memory port was not ready */
} CLK_CBB_CHECK_S;

BSP_API extern CLK_STATE_STRUCT_S g_stState;
BSP_API extern CLK_DATA_STRUCT_S g_stData;
BSP_API extern CLK_SECOND_INFO_FROMDSP_STRUCT_S g_stSecondInfoFromDsp;
BSP_API extern CLK_SECOND_INFO_TODSP_STRUCT_S g_stSecondInfoToDsp;
BSP_API extern CLK_CBB_CHECK_S g_strClkCbbCheck;

/** Engine seconds so far. */
BSP_API extern uint32_t g_ulTk3904SecCnt;

/** The T0 that holds the packet frequency source, and the T0 that time recovery follows. */
BSP_API extern uint32_t CLKCBB_1588_T0;
BSP_API extern uint32_t CLKCBB_RTC_T0;

/** The nominal DA and the DA steps per ppb. They load with the board's values; a start recomputes them. */
BSP_API extern uint32_t CLKCBB_DASYSTEMPLL[3];
BSP_API extern uint32_t ACR_PLLRES_TO_DA[3];

/** T0C's DDS frequency in kHz; 32768 at load. */
BSP_API extern uint32_t CLKCBB_DDS_FREQ_T0C;

/** The version that the DSP program must carry too, and the engine's date in BCD. */
BSP_API extern uint32_t CLKCBB_VERSION;
BSP_API extern uint32_t CLKCBB_DATE;

BSP_END_DECLS

#endif
