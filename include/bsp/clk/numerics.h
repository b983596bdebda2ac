/** @file
 *  The clock-recovery engine's histories, statistics and time-offset arithmetic.
 *
 *  A history is a plain array whose element 0 is the newest sample. These functions keep no state and take
 *  no lock. They return an engine status: 0, or 1 for a NULL pointer or a length of 0 unless they say
 *  otherwise. A function that fails writes nothing. Direction 0 is P, direction 1 is N. */
#ifndef BSP_CLK_NUMERICS_H
#define BSP_CLK_NUMERICS_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

typedef double DB;

typedef enum { SIGN_POSITIVE = 0, SIGN_NEGATIVE = 1 } DATA_SIGN;

/** One second's path delays, in ns. */
typedef struct {
    int32_t slMinDelayDataP;
    int32_t slMeanDelayDataP;
    int32_t slMinDelayDataN;
    int32_t slMeanDelayDataN;
    int32_t slMaxDelayDataP;
    int32_t slMaxDelayDataN;
} CLKCBB_DSP_DELAY_DATA_STRUCT_S;

/** One ACR window's delay per direction, in ns. A member's position is its selection method. */
typedef struct {
    int32_t slMidMin[2]; /**< mean of the minimum delays without their lowest and highest fifth */
    int32_t slMin30s[2]; /**< smallest minimum delay */
    int32_t slMin10s[2]; /**< mean of the smallest minimum delay of each third of the window */
    int32_t slMean[2];   /**< mean of the mean delays */
} CLKCBB_PKT_SELECT_RESULT_STRUCT_S;

/** A time offset in sign and magnitude. */
typedef struct {
    uint32_t ulSign; /**< a DATA_SIGN */
    uint32_t ulSec;
    uint32_t ulNan; /**< 0 to 999,999,999 */
} CLKCBB_OFFSET_STRUCT_S;

typedef struct {
    uint32_t ulSec;
    uint32_t ulNan;
} CLKCBB_STAMP_STRUCT_S;

/* Histories */

/** These push a sample at the front of a history of `ulSize` elements and drop the oldest. */
BSP_API uint32_t CLK_FUNC_SaveS32ToArry(int32_t *slArry, int32_t slData, uint32_t ulSize);
BSP_API uint32_t CLK_FUNC_SaveU32ToArry(uint32_t *ulArry, uint32_t ulData, uint32_t ulSize);
BSP_API uint32_t CLK_FUNC_SaveStrDspDelayToArry(CLKCBB_DSP_DELAY_DATA_STRUCT_S *strArry,
                                                CLKCBB_DSP_DELAY_DATA_STRUCT_S strData, uint32_t ulSize);
BSP_API uint32_t CLK_FUNC_SaveStrPktSelToArry(CLKCBB_PKT_SELECT_RESULT_STRUCT_S *strArry,
                                              CLKCBB_PKT_SELECT_RESULT_STRUCT_S strData, uint32_t ulSize);
BSP_API uint32_t CLK_FUNC_SaveStrOffsetToArry(CLKCBB_OFFSET_STRUCT_S *strArry, CLKCBB_OFFSET_STRUCT_S strData,
                                              uint32_t ulSize);
BSP_API uint32_t CLK_FUNC_SaveStampToArry(CLKCBB_STAMP_STRUCT_S *strStamp, CLKCBB_STAMP_STRUCT_S strData,
                                          uint32_t ulSize);

/** Drops element 0. The last element keeps its value, which then stands in the last two places. */
BSP_API uint32_t CLK_FUNC_DelS32FromArry(int32_t *slArry, uint32_t ulSize);

/** Sets every element to `slData`. */
BSP_API uint32_t CLK_FUNC_FillOneS32ToArry(int32_t *slArry, int32_t slData, uint32_t ulSize);

/** Subtracts `slData` from every element, with 32-bit wrap-around. */
BSP_API uint32_t CLK_FUNC_S32ArryMinusOneValue(int32_t *slArry, int32_t slData, uint32_t ulSize);

/** Copies member `ulMemIndex` (0 to 5, in the record's order) of each record. 7 for another index. */
BSP_API uint32_t CLK_FUNC_GetStrDspDelayArryMem(const CLKCBB_DSP_DELAY_DATA_STRUCT_S *strArry,
                                                uint32_t ulSize, uint32_t ulMemIndex, int32_t *slArryOut);

/** Copies the result of method `ulMemIndex` (0 to 3) for one direction of each record.
 *  1 for a direction above 1, 7 for another method. */
BSP_API uint32_t CLK_FUNC_GetStrPktSelArryMem(const CLKCBB_PKT_SELECT_RESULT_STRUCT_S *strArry,
                                              uint32_t ulSize, uint32_t ulMemIndex, uint32_t ulDirection,
                                              int32_t *slArryOut);

/* Reductions */

/** The exact sum. */
BSP_API uint32_t CLK_FUNC_Sum(const int32_t *slArry, uint32_t ulSize, int64_t *psllOut);

/** The largest and the smallest value. */
BSP_API uint32_t CLK_FUNC_FindMax(const int32_t *slArry, uint32_t ulSize, int32_t *pslOut);
BSP_API uint32_t CLK_FUNC_FindMin(const int32_t *slArry, uint32_t ulSize, int32_t *pslOut);

/** The mean, truncated towards zero. 7 for more than 2000 values. */
BSP_API uint32_t CLK_FUNC_FindMean(const int32_t *slArry, uint32_t ulSize, int32_t *pslOut);

/** The INDEX of the smallest or largest value, the lowest among equals; 0 for a length of 0. */
BSP_API uint32_t CLK_FUNC_CalcSLMin(const int32_t *slArry, uint32_t ulArrayLen, uint32_t *pulMinInd);
BSP_API uint32_t CLK_FUNC_CalcSLMax(const int32_t *slArry, uint32_t ulArrayLen, uint32_t *pulMaxInd);
BSP_API uint32_t CLK_FUNC_CalcULMin(const uint32_t *ulArry, uint32_t ulArrayLen, uint32_t *pulMinInd);
BSP_API uint32_t CLK_FUNC_CalcULMax(const uint32_t *ulArry, uint32_t ulArrayLen, uint32_t *pulMaxInd);

/** The largest value and its index, the lowest among equals; both 0 for a length of 0. */
BSP_API uint32_t CLK_FUNC_CalcDBMax(const DB *dbArry, uint32_t ulArrayLen, DB *pdbMaxVal,
                                    uint32_t *pulMaxInd);

/** The mean; 0 for a length of 0. The integer forms round halves away from zero. */
BSP_API uint32_t CLK_FUNC_CalcDBMean(const DB *dbArry, uint32_t ulArrayLen, DB *pdbMean);
BSP_API uint32_t CLK_FUNC_CalcSLMean(const int32_t *slArry, uint32_t ulArrayLen, int32_t *pslMean);
BSP_API uint32_t CLK_FUNC_CalcULMean(const uint32_t *ulArry, uint32_t ulArrayLen, uint32_t *pulMean);

/** The sample (n - 1) standard deviation. 7 for fewer than two values. */
BSP_API uint32_t CLK_FUNC_CalcSLSTD(const int32_t *slArry, uint32_t ulArrayLen, DB *pdbSTD);
BSP_API uint32_t CLK_FUNC_CalcDBSTD(const DB *dbArry, uint32_t ulArrayLen, DB *pdbSTD);

/* Transforms */

/** The least-squares line y = K x + B through the points (index, data). Without two distinct x values the
 *  status is still 0, and K and B are not finite. */
BSP_API uint32_t CLK_FUNC_LSFit(const int32_t *slPDVIndexArry, const int32_t *slPDVDataArry,
                                uint32_t ulPDVArryLen, DB *dbK, DB *dbB);

/** A stable ascending sort into a copy, with the input index that each output place came from. */
BSP_API uint32_t CLK_FUNC_SLSort(const int32_t *slArry, uint32_t ulArrayLen, int32_t *slSortedArry,
                                 uint32_t *ulSortedIndexArry);
BSP_API uint32_t CLK_FUNC_ULSort(const uint32_t *ulArry, uint32_t ulArrayLen, uint32_t *ulSortedArry,
                                 uint32_t *ulSortedIndexArry);

/** The unscaled magnitudes of DFT bins 0 to ulLen / 2 - 1; bin 0 is always written. They are exact when
 *  `ulLen` is a multiple of 4. 2 when memory runs out. */
BSP_API uint32_t CLK_FUNC_CalcDFT(const int32_t *Buf, uint32_t ulLen, DB *dbMag);

/** Round each value, halves away from zero, and stop at the ends of the integer's range. NaN gives 0.
 *  A length of 0 does nothing. */
BSP_API uint32_t CLK_FUNC_RoundDB2SL(const DB *dbArry, uint32_t ulArrayLen, int32_t *slArryOut);
BSP_API uint32_t CLK_FUNC_RoundDB2UL(const DB *dbArry, uint32_t ulArrayLen, uint32_t *ulArryOut);

/* Time offsets. A result of zero has the sign of the first operand. */

/** The signed sum. */
BSP_API uint32_t CLK_FUNC_StrOffsetAdd(CLKCBB_OFFSET_STRUCT_S strAugend, CLKCBB_OFFSET_STRUCT_S strAddend,
                                       CLKCBB_OFFSET_STRUCT_S *pstrSum);

/** The signed difference. */
BSP_API uint32_t CLK_FUNC_StrOffsetSub(CLKCBB_OFFSET_STRUCT_S strMinuend,
                                       CLKCBB_OFFSET_STRUCT_S strSubtrahend,
                                       CLKCBB_OFFSET_STRUCT_S *pstrDiff);

/** The difference of operands that are taken to have equal signs, and different signs. */
BSP_API uint32_t CLK_FUNC_StrOffsetSubSignSame(CLKCBB_OFFSET_STRUCT_S strMinuend,
                                               CLKCBB_OFFSET_STRUCT_S strSubtrahend,
                                               CLKCBB_OFFSET_STRUCT_S *pstrDiff);
BSP_API uint32_t CLK_FUNC_StrOffsetSubSignVary(CLKCBB_OFFSET_STRUCT_S strMinuend,
                                               CLKCBB_OFFSET_STRUCT_S strSubtrahend,
                                               CLKCBB_OFFSET_STRUCT_S *pstrDiff);

/** The difference of two magnitudes, with a positive sign. 2 when the first is the smaller. */
BSP_API uint32_t CLK_FUNC_StrOffsetMaxMinusMin(CLKCBB_OFFSET_STRUCT_S strMax, CLKCBB_OFFSET_STRUCT_S strMin,
                                               CLKCBB_OFFSET_STRUCT_S *pstrDiff);

/** Sets the flag to 1 when all stamps are equal (or there are none), else to 0. 1 for more than 2000. */
BSP_API uint32_t CLK_FUNC_IsStampSame(const CLKCBB_STAMP_STRUCT_S *strStamp, uint32_t ulSize,
                                      uint32_t *pulStampSameFlag);

/** Clamps a DA to 0 .. twice the nominal DA of the T0 channel. 1 for a channel above 2. */
BSP_API uint32_t CLK_FUNC_IsDaTooBig(int32_t *pslDacData, uint32_t ulT0Index);

BSP_END_DECLS

#endif
