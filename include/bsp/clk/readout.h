/** @file
 *  Reads the clock-recovery engine without changing it.
 *
 *  Results are engine codes: 0; 1 for a bad argument; 8, 9 or 10 for the mutex. Arrays of 3 are indexed by
 *  T0 channel. */
#ifndef BSP_CLK_READOUT_H
#define BSP_CLK_READOUT_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** The engine's configuration. */
typedef struct {
    uint32_t ulVerion;
    uint32_t ulDate;              /**< BCD year, month, day */
    uint32_t ulFreqSourceType[3]; /**< 0 physical, 1 1588, 2 ACR */
    uint32_t ulTimeSourceType;    /**< TIME_SRC_TYPE */
    uint32_t ulTimeEnable;
    uint32_t ulPTPSourceType;      /**< 0 1588, 1 local, 2 1PPS */
    uint32_t ulLockSuccessflag[3]; /**< 1 locked */
    uint32_t ulPllWorkMode[3];     /**< 1 trace, 2 hold, 3 free */
    uint32_t ulKeepMode;           /**< holdover: 1 for ever, 0 for 24 hours */
    uint32_t ulKeepCounter[3];     /**< holdover samples kept */
    uint32_t ulDelayMode;          /**< 0 E2E, 1 P2P */
    uint32_t ulMsState;            /**< 0 master, 1 slave */
    uint32_t ulOscType;            /**< 1 38.88 MHz, 2 10 MHz, 3 19.2 MHz */
    uint32_t ulRTCFrequcy;         /**< RTC_FREQ */
} CLKCBB_DEBUG_CONFIG;

/** This second's measurements. */
typedef struct {
    int32_t slDleayP; /**< current path delays, ns */
    int32_t slDleayN;
    int32_t slMin_DleayP; /**< smallest path delays, ns */
    int32_t slMin_DleayN;
    int32_t slOffset_Sec;        /**< the offset computed from the delays, in ns despite its name */
    uint32_t ulOffset_Send_Sign; /**< the recorded time offset: 0 positive, 1 negative */
    uint32_t ulOffset_Send_Sec;
    uint32_t ulOffset_Send_Nan;
    int32_t slDA[3]; /**< the DA that the DSP applied */
} CLKCBB_DEBUG_DATA;

/** The records of the raw read-out, with their lengths in words. */
typedef enum {
    VARIABLE_G_ST_STATE = 0,             /**< 50 */
    VARIABLE_G_ST_3EACRSTATE = 1,        /**< 53 */
    VARIABLE_G_ST_DATA = 2,              /**< 3093 */
    VARIABLE_G_ST_OLDOSC = 3,            /**< 261 */
    VARIABLE_G_ST_SECONDINFOTODSP = 4,   /**< 34 */
    VARIABLE_G_ST_SECONDINFOFROMDSP = 5, /**< 50 */
    VARIABLE_G_ST_DFXINFO = 6,           /**< 118 */
    VARIABLE_G_ST_DFXSTATEOLD = 7,       /**< 7806 */
    VARIABLE_G_ST_DFXDATA = 8,           /**< 2851 */
    VARIABLE_NUM = 20
} VARIABLE_INDEX;

/** Reads the configuration. */
BSP_API uint32_t CLK_AUX_GetClockConfig(CLKCBB_DEBUG_CONFIG *pstOut);

/** Reads this second's delays, offsets and DA values. */
BSP_API uint32_t CLK_AUX_GetClockData(CLKCBB_DEBUG_DATA *pstOut);

/** Reads T1 to T4 as of the last snapshot into eight words: seconds, then nanoseconds, of each. */
BSP_API uint32_t CLK_AUX_GetTimeStamp(uint32_t *pOut);

/** Reads the DSP's own 1588 offset (sign 0 positive, 1 negative) and, into *pOffsetSec, the bits of the
 *  signed offset in ns that was computed from the delays. Takes no lock. @return 0, or 1 for any NULL. */
BSP_API uint32_t CLK_AUX_GetSyncOffset(uint32_t *pSign, uint32_t *pSec, uint32_t *pNs, uint32_t *pOffsetSec);

/** Copies ulDataNum words, at least one, of a VARIABLE_INDEX record from word ulStartAddr on; the range must
 *  lie inside the record. Two 16-bit members share a word, the first in its upper half. The indexes 9 to
 *  VARIABLE_NUM succeed and copy nothing. */
BSP_API uint32_t CLK_AUX_GetClkCbbData(uint32_t ulVariableIndex, uint32_t ulStartAddr, uint32_t ulDataNum,
                                       int32_t *pslData);

BSP_END_DECLS

#endif
