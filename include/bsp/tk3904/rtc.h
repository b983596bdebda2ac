/** @file
 *  The clock chip's time-of-day counter, its second heads and its master/slave ("bilock") link.
 *  A function with a chip type reports a failed access as 0xFFFFFFFF; one without works on type A and returns
 *  the OR of its accesses' codes. A mode, channel or switch out of range gives 5. */
#ifndef BSP_TK3904_RTC_H
#define BSP_TK3904_RTC_H

#include "bsp/tk3904/access.h"

BSP_BEGIN_DECLS

/** 155.52, 125 and 194.4 MHz. */
typedef enum { TK3904_RTC_FREQ_155M, TK3904_RTC_FREQ_125M, TK3904_RTC_FREQ_194M } RTC_WORK_FREQ;

enum { MS_MODE_I2C = 1, MS_MODE_UART = 2, MS_MODE_SL = 4 };

typedef enum {
    TIMESTAMP_UP_MODE_NONE,
    TIMESTAMP_UP_MODE_I2C,
    TIMESTAMP_UP_MODE_M5M,
    TIMESTAMP_UP_MODE_RGMII
} RECEIVE_TIMESTAM_MODE;

typedef enum {
    TIMESTAMP_DOWN_MODE_NONE,
    TIMESTAMP_DOWN_MODE_I2C,
    TIMESTAMP_DOWN_MODE_M38M,
    TIMESTAMP_DOWN_MODE_PPSTOD
} SEND_TIMESTAM_MODE;

/** Sets the counter's RTC_WORK_FREQ and enables its clock and stamps. */
BSP_API uint32_t TK3904_RTC_WorkFreqSet(uint32_t ulRTCWorkFreq, uint32_t ulTk3904Type);

/** Reads it back; 0xFFFFFFFF when the chip holds none of the three. */
BSP_API uint32_t TK3904_RTC_WorkFreqGet(uint32_t *pulRTCWorkFreq);

/** Programs the pulse counts for the work frequency in force, always on type A. @return the OR of the codes.
 */
BSP_API uint32_t TK3904_RTC_KeyTimepointSet(uint32_t ulTk3904Type);

/** Loads the low 48 bits as the time. */
BSP_API uint32_t TK3904_RTC_PtpTimeSet(uint64_t u64TimeValue, uint32_t ulTk3904Type);

/** Steps the time of type A; the sign is 0 or 1. @return 0 or 0xFFFFFFFF. */
BSP_API uint32_t TK3904_RTC_TimeAdj(uint32_t ulSecAdj, uint32_t ulNsAdj, uint32_t ulSignFlag);

/** Pulses the 1588 update strobe. */
BSP_API uint32_t TK3904_RTC_U1588Update(uint32_t ulTk3904Type);

/** Both switch the counter's clock, which also enables adjustment. The first fails above 1 with 0xFFFFFFFF.
 */
BSP_API uint32_t TK3904_RTC_AdjuctSet(uint8_t ucEnable, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_RTC_ClkEn(uint16_t usRtcClkEn);

/** Status only: the time, and the adjust enable. */
BSP_API uint32_t TK3904_RTC_PtpTimeGet(uint64_t u64TimeValue, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_RTC_AdjustGet(uint8_t ucEnable, uint32_t ulTk3904Type);

/** The down-line second head's mode (0-2) and delay. */
BSP_API uint32_t TK3904_RTC_SecheadDownLineModeSet(uint16_t usLinSecHeadMode);
BSP_API uint32_t TK3904_RTC_SecheadDownLineDlySet(uint32_t ulDlyValue);

/** The bilock second head's mode (0-2; mode 2 has no identification) and delay (8 bits). */
BSP_API uint32_t TK3904_RTC_MsBilockSecheadModeSet(uint16_t usSecHeadMode, uint16_t usSecHeadIdentiMode,
                                                   uint16_t usSecHeadAvaiMode);
BSP_API uint32_t TK3904_RTC_MsBilockSecheadDlySet(uint16_t usDlyValue);

/** The bilock link's reset (1 holds it) and its MS_MODE_. */
BSP_API uint32_t TK3904_RTC_MsBilockIntfRst(uint16_t usRstCtrl);
BSP_API uint32_t TK3904_RTC_MsBilockIntfModeSet(uint16_t usMsMode);

/** The link over I2C: switches, the 8-bit speed and the 7-bit addresses, singly or all under reset. */
BSP_API uint32_t TK3904_RTC_MsBilockI2CIntfRxEn(uint16_t usEnable);
BSP_API uint32_t TK3904_RTC_MsBilockI2CIntfTxEn(uint16_t usEnable);
BSP_API uint32_t TK3904_RTC_MsBilockI2CIntfTsEn(uint16_t usEnable);
BSP_API uint32_t TK3904_RTC_MsBilockI2CIntfSpeedSet(uint16_t usI2cSpeed);
BSP_API uint32_t TK3904_RTC_MsBilockI2CIntfAddrSet(uint16_t usMsI2cSlaveAddr, uint16_t usMsI2cSendAddr);
BSP_API uint32_t TK3904_RTC_MsBilockI2CIntfInit(uint16_t usI2cSpeed, uint16_t usMsI2cSlaveAddr,
                                                uint16_t usMsI2cSendAddr);

/** Sets the 7-bit address of time-stamp channel 0-6. */
BSP_API uint32_t TK3904_RTC_I2CChnAddrSet(uint16_t usI2cChn, uint16_t usI2Addr);

/** Resets all time-stamp channels and selects none. */
BSP_API uint32_t TK3904_RTC_I2CChnInit(void);

/** The time-stamp interface's 8-bit speed, its pad (this returns the access's code), and single (0) or
 *  multiple (1) addressing. */
BSP_API uint32_t TK3904_RTC_I2CSpeedSet(uint16_t usI2cSpeed);
BSP_API uint32_t TK3904_RTC_I2CPadEnableSet(uint16_t usI2cPadEnable, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_RTC_I2CCommunitModeSet(uint32_t ulI2cStampMode);

/** How stamps go down the line (SEND_TIMESTAM_MODE) and come up (RECEIVE_TIMESTAM_MODE). */
BSP_API uint32_t TK3904_RTC_TsDownModeSet(uint32_t ulMode);
BSP_API uint32_t TK3904_RTC_TsUpModeSet(uint32_t ulMode);
BSP_API uint32_t TK3904_RTC_TsDownLineModeSet(uint32_t ulMode, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_RTC_TsUpLineModeSet(uint32_t ulMode, uint32_t ulTk3904Type);

BSP_END_DECLS

#endif
