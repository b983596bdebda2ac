/** @file
 *  The factory flag and its bookkeeping, kept in the piece file "Factory_Flag_Para". The flag is set for good
 *  once a delay has run out after the last success. The host runs one setter at a time.
 *  A NULL output, or running out of memory, gives 1. */
#ifndef BSP_FACTORY_FLAG_H
#define BSP_FACTORY_FLAG_H

#include <time.h>

#include "bsp/rtc.h"

BSP_BEGIN_DECLS

/** The record. Its words are big-endian on flash and in the processor's order here. */
typedef struct tag_FactoryFlagPara {
    uint32_t ulSuccessCount;
    uint32_t ulFailCount;
    uint32_t ulLastStatus;
    uint32_t ulCurrStatus;   /**< 1 after a success, 2 after a failure */
    uint32_t ulSetDelayTime; /**< seconds; 0xFFFFFFFF when not set */
    uint32_t ulSuccessTime;  /**< seconds since 1970; 0xFFFFFFFF for none */
    uint32_t ulSuccessFlag;  /**< 0xABCDABCD when set */
} FACTORY_FLAG_PARA;

typedef int (*P_SET_FACTORY_FLAG_HOOK)(void);
typedef uint32_t (*P_GET_TIME_HOOK)(St85TimeBIN *pTime);

/** Called once the flag is stored, and used in place of RTC_GetTime(). */
BSP_API extern P_SET_FACTORY_FLAG_HOOK g_pfnSetFactoryFlag;
BSP_API extern P_GET_TIME_HOOK g_pfnGetTime;

/** Set the two hooks; NULL removes one. */
BSP_API void BSP_SET_FACTORY_FLAG_HOOK(void *hook);
BSP_API void BSP_Set_GetTimeHook(P_GET_TIME_HOOK hook);

/** Fills the record as a new one and stores it. @return 0 or 1. */
BSP_API uint32_t BSP_InitFactFlagPara(FACTORY_FLAG_PARA *pFactFlagInfo);

/** Reads the record; it is all zero after a failure. @return 0, or the pieces store's code. */
BSP_API uint32_t BSP_GetFactFlagPara(FACTORY_FLAG_PARA *pFactFlagInfo);

/** Store a field, or 0 when there is no record. @return 0. */
BSP_API uint32_t BSP_GetSuccessCount(uint32_t *pulCount);
BSP_API uint32_t BSP_GetFailCount(uint32_t *pulCount);
BSP_API uint32_t BSP_GetLastStatus(uint32_t *pulStatus);

/** Stores the delay in whole hours, or 0xFFFFFFFF when there is none. @return 0. */
BSP_API uint32_t BSP_GetDelayTime(uint32_t *pulDelayTime);

/** Report a success, which starts the delay now, or a failure, which stops it. Like the other setters they
 *  create a record that is missing. @return 0, or 1 when the clock or the store fails. */
BSP_API uint32_t BSP_SetSuccessCount(uint32_t ulCount);
BSP_API uint32_t BSP_SetFailCount(uint32_t pulCount);

/** Sets the delay, up to 1193046 hours. @return 0 or 1. */
BSP_API uint32_t BSP_SetDelayTime(uint32_t ulDelayTime);

/** Sets the flag at once and calls its hook. @return 0 or 1. */
BSP_API uint32_t BSP_SetSuccessFlag(void);

/** @return 0 when the flag IS set, else 1. */
BSP_API uint32_t BSP_GetSuccessFlag(void);

/** Stores the seconds left of the delay; 0 too when the clock was set back before the success.
 *  @return 0, or 1 without a delay, a success or a clock. */
BSP_API uint32_t BSP_GetSpareTime(uint32_t *pSpareTime);

/** @return 0 when the flag is set or the delay has run out, else 1. */
BSP_API uint32_t BSP_GetHideFlag(void);

/** Sets the flag if the delay has run out. */
BSP_API void BSP_SetFactoryFlag(void);

/** @return the board's clock, taken as local standard time, in seconds since 1970; or 0xFFFFFFFF. */
BSP_API uint32_t BSP_RTC_GetTime(void);

/** Converts a time of the clock, with its days of the week and of the year, as standard time.
 *  @return 0, or 1 for NULL. */
BSP_API uint32_t RTC_ConvertSt85ToTm(const St85TimeBIN *pSt, struct tm *pTm);

/** As RTC_LeapYear() and RTC_DayOfMonth(). */
BSP_API int isLeapYear(int year);
BSP_API int DayOfMonth(int month, int year);

/** Does nothing. @return 0. */
BSP_API uint32_t EmtestFileErase(uint32_t ulDeleteType);

BSP_END_DECLS

#endif
