/** @file
 *  The clock chip's monitors: loss of clock (LOC), frequency offset and lock, each live ("Ind") and latched
 *  ("His"). `ulRefSrc` is a REF_SRC_INDEX. Results are 0, 1 for NULL, 5 for an argument out of range, or
 *  0xFFFFFFFF. For "status only" see access.h. */
#ifndef BSP_TK3904_ALARMS_H
#define BSP_TK3904_ALARMS_H

#include "bsp/tk3904/pll.h"

BSP_BEGIN_DECLS

/** The monitors whose number differs from that of their reference. */
typedef enum {
    MAPPING_T0A_FB_CLK = 11,
    MAPPING_T0B_FB_CLK,
    MAPPING_OSC_MASTER_CLK,
    MAPPING_OSC_SLAVE_CLK
} REFSRS_INDEX_MAPPING_LOC_INDEX;

/** Arm the monitors. That of the 1 PPS inputs' offset needs no set-up. */
BSP_API uint32_t TK3904_REFSRC_LocDetectEnable(uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_1PPS_LocDetectEnable(uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_FP_LocDetectEnable(uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_REFSRC_FreqOfstDetectEnable(uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_1HZ1PPS_FreqOfstDetectEnable(uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_PLL_LockStatusDetectEnable(uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_I2C_LosHisEnable(uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_I2C_ErrCntEnable(uint32_t ulTk3904Type);

/** Reads and so clears the loss of the master's and the slave's crystal. */
BSP_API uint32_t TK3904_MS_CrysLocGet(uint32_t *pulMastCrysLoc, uint32_t *pulSlvCrysLoc,
                                      uint32_t ulTk3904Type);

/** The loss of a 1 PPS input (references 15-18), and of the frame-pulse input. */
BSP_API uint32_t TK3904_1PPS_LocGet(uint32_t ulRefSrc, uint32_t *pulLocInd, uint32_t *pulLocHis,
                                    uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_FP_LocGet(uint16_t *pusLocInd, uint16_t *pusLocHis, uint32_t ulTk3904Type);

/** The offset alarm of reference 0-14 but 11, and the offset without a sign, in units of 200 counts. */
BSP_API uint32_t TK3904_REFSRC_FreqOfstGet(uint32_t ulRefSrc, uint32_t *pulOfstMInd, uint32_t *pulOfstMHis,
                                           uint32_t *pulFreqOfst, uint32_t ulTk3904Type);

/** The same for references 2, 3 and 15-18; the offset is always 0. */
BSP_API uint32_t TK3904_1HZ1PPS_FreqOfstGet(uint32_t ulRefSrc, uint32_t *pulOfstMInd, uint32_t *pulOfstMHis,
                                            uint32_t *pulFreqOfst, uint32_t ulTk3904Type);

/** Grades the offset: 0 below 170, 2 up to 178, 1 (the worst) from 179.
 *  @return 0, or 0xFFFFFFFF for every failure, also for NULL and for references 11 and 19 and above. */
BSP_API uint32_t TK3904_REFSRC_FrOfstStatusGet(uint32_t ulRefSrc, uint32_t *pulStatus, uint32_t ulTk3904Type);

/** Gives PLL_LOCK or PLL_UNLOCK for a PLL_TYPE. T0C has no detector and always counts as locked. */
BSP_API uint32_t TK3904_PLLX_LockStatusGet(uint32_t ulPllIndex, uint32_t *pulLockInd, uint32_t *pulLockHis,
                                           uint32_t ulTk3904Type);

/** Status only: the time-stamp interface's errors and loss. */
BSP_API uint32_t TK3904_I2C_CrcErrCntGet(uint32_t ulCount, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_I2C_AckErrCntGet(uint32_t ulCount, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_I2C_LocGet(uint32_t ulLocInd, uint32_t ulLocHis, uint32_t ulTk3904Type);

/** Status only: references 0-19 but 11 and 12; references 4 and 5; references 0-9; time channels 0-3. */
BSP_API uint32_t TK3904_REFSRC_LocGet(uint32_t ulRefSrc, uint32_t ulLocInd, uint32_t ulLocHis,
                                      uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_MODE_MismatchGet(uint32_t ulRefSrc, uint32_t ulMismatch, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_REFSRC_FreqGet(uint32_t ulRefSrc, uint32_t ulOfstMInd, uint32_t ulFreqOfst,
                                       uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_EXTTIME_LocGet(uint32_t ulExttimeChnNum, uint32_t ulPpsLoc, uint32_t ulTodLoc,
                                       uint32_t ulTk3904Type);

/** Status only: the DSP memories' loss and parity history (cleared by this), and the time link's errors. */
BSP_API uint32_t TK3904_ZSP_RamLocGet(uint32_t ulImemLoc, uint32_t ulDmemLoc, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_ZSP_RamHisGet(uint32_t ulImemHis, uint32_t ulDmemHis, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_TOD_ErrHisGet(uint32_t ulLosHis, uint32_t ulCrcHis, uint32_t ulTk3904Type);

BSP_END_DECLS

#endif
