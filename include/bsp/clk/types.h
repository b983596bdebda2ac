/** @file
 *  The clock-recovery engine's enumerations and the tables through which it reaches the clock chip.
 *
 *  Engine functions return 0 for success, 1 for a bad argument, 2 when memory ran out or a computation
 *  failed, 3 when another T0 holds the packet source, 4 for a busy or silent DSP, 5 without a DSP table,
 *  6 for a DSP program of another version, 7 for a value out of range, 8 without a semaphore table, 9 when
 *  taking the engine mutex failed and 10 when giving it back failed. The codes of the installed driver
 *  functions pass up unchanged.
 *
 *  Arrays of three are indexed by T0 channel; arrays of two by packet direction, 0 being P (master to
 *  slave) and 1 being N. A DA is a DDS tuning word divided by 100,000. */
#ifndef BSP_CLK_TYPES_H
#define BSP_CLK_TYPES_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

typedef enum { CHN_T0A, CHN_T0B, CHN_T0C } CHANNEL_NUM_T0;

typedef enum {
    CLKCBB_TIME_SOURCE_TYPE_1588,
    CLKCBB_TIME_SOURCE_TYPE_ATR,
    CLKCBB_TIME_SOURCE_TYPE_EXT,
    CLKCBB_TIME_SOURCE_TYPE_CHAIN,
    CLKCBB_TIME_SOURCE_TYPE_R520,
    CLKCBB_TIME_SOURCE_TYPE_LOCAL
} TIME_SRC_TYPE;

/** The clock of the chip's time counter: 155.52, 125 or 194.4 MHz. */
typedef enum { RTC_FREQ_155M, RTC_FREQ_125M, RTC_FREQ_194M } RTC_FREQ;

/** One DSP word, by word address. The engine passes chip type 0.
 *  @return 0; 6 or 7 when the memory port was not ready before or after the access; or another failure. */
typedef uint32_t (*PFUNCTK3904_DSP_Read)(uint32_t ulAddr, uint16_t *pusData, uint32_t ulChipType);
typedef uint32_t (*PFUNCTK3904_DSP_Write)(uint32_t ulAddr, uint16_t usData, uint32_t ulChipType);

/** A bit field of a chip register, right-aligned. @return 0 for success. */
typedef uint32_t (*PFUNCTK3904_REG_Read)(uint32_t ulAddr, uint16_t *pusData, uint8_t ucFirstBit,
                                         uint8_t ucLastBit);
typedef uint32_t (*PFUNCTK3904_REG_Write)(uint32_t ulAddr, uint16_t usData, uint8_t ucFirstBit,
                                          uint8_t ucLastBit);

typedef struct {
    PFUNCTK3904_DSP_Read pdrv_dsp_read;
    PFUNCTK3904_DSP_Write pdrv_dsp_write;
    PFUNCTK3904_REG_Read pdrv_tk3904_reg_read;
    PFUNCTK3904_REG_Write pdrv_tk3904_reg_write;
} CLK_DSP_DRV_FUNC_S;

/** Take (waiting without limit) and give back the engine mutex. @return 0 for success. */
typedef uint32_t (*PFUNCTK3904_CLKCBB_TakeSem)(void);
typedef uint32_t (*PFUNCTK3904_CLKCBB_GiveSem)(void);

typedef struct {
    PFUNCTK3904_CLKCBB_TakeSem pdrv_take_sem;
    PFUNCTK3904_CLKCBB_GiveSem pdrv_give_sem;
} CLK_SEM_DRV_FUNC_S;

/** A log sink. It runs under the engine mutex and must not change or keep the text. */
typedef void (*CLKCBB_DARKLOG_FUNC)(char *pcText, void *pThis);
typedef void (*CLKCBB_CFLOG_FUNC)(char *pcText, void *pThis);

typedef struct {
    CLKCBB_DARKLOG_FUNC pdrv_dark_log;
    CLKCBB_CFLOG_FUNC pdrv_cf_log; /**< never called */
    void *pThis;                   /**< handed back to the sinks */
} CLK_DFX_DRV_FUNC_S;

BSP_END_DECLS

#endif
