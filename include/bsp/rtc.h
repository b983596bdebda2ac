/** @file
 *  The M41ST85 real-time clock. Every transfer fails before RTC_Init(), which only the main root calls.
 *  A NULL pointer gives 1. */
#ifndef BSP_RTC_H
#define BSP_RTC_H

#include <time.h>

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** A time in plain numbers. Any day from 1 to 31 is valid in any month. */
typedef struct {
    int8_t cMs; /**< HUNDREDTHS of a second */
    int8_t cSecond;
    int8_t cMin;
    int8_t cHour;
    int8_t cDayOfWeek; /**< 1 Monday to 7 Sunday */
    int8_t cDayOfMonth;
    int8_t cMonth;
    int8_t cYear; /**< since 2000 */
} St85TimeBIN;

/** The same as the clock's registers 0 to 7 hold it, in BCD. */
typedef struct {
    uint8_t ucMs;
    uint8_t ucSecond;
    uint8_t ucMin;
    uint8_t ucHour;
    uint8_t ucDayOfWeek;
    uint8_t ucDayOfMonth;
    uint8_t ucMonth;
    uint8_t ucYear;
} St85Time;

/** The clock's I2C device id; 0xFFFFFFFF before RTC_Init(). */
BSP_API extern uint32_t g_u32RtcDevId;

/** The time that the clock showed at start-up, which it had held since the power went. */
BSP_API extern St85TimeBIN rtc_LastPowerDownTime;

/** While not 0, failed reads are reported. */
BSP_API extern uint32_t g_bspRtcDebug;

/** How often the default time was written. */
BSP_API extern uint32_t g_uiRtcSetDefaultTimeCounter;

/** Notes the power-down time and lets the clock's registers run again. A clock without a valid time gets
 *  the default time. @return 0, or 1 when no time can be read even then. */
BSP_API uint32_t RTC_Init(uint32_t u32DevId);

/** Reads the time. @return 0, or 1 after a bus error or for an invalid time, which is stored all the same. */
BSP_API uint32_t RTC_GetTime(St85TimeBIN *pTime);

/** Sets the time. @return 0, or 1 for an invalid time or after a bus error. */
BSP_API uint32_t RTC_SetTime(const St85TimeBIN *pTime);

/** Sets the time from unchecked BCD values. @return 0, or 1 after a bus error. */
BSP_API uint32_t RTC_SetDateAndTime(uint8_t ucYear, uint8_t ucMonth, uint8_t ucDay, uint8_t ucHour,
                                    uint8_t ucMinute, uint8_t ucSecond, uint8_t ucDayOfWeek);

/** Sets 2007-08-13 17:00 and prints the outcome. */
BSP_API void RTC_SetDefaultTime(void);

/** Stores 1 when the battery is low, else 0. @return 0, or 1 after a bus error. */
BSP_API uint32_t RTC_GetBatteryVoltage(uint32_t *pulStatus);

/** Print the time with the flag and halt registers, and the power-down time. */
BSP_API void RTC_ShowTime(void);
BSP_API void RTC_ShowShutdownTime(void);

/** Sets g_bspRtcDebug to 1 for any value but 0, else to 0. */
BSP_API void RTC_Debug(uint32_t ulSwitch);

/** Transfer registers. @return 0, or 1 after a bus error. */
BSP_API uint32_t RTC_ReadI2C(uint32_t u32Reg, uint8_t *pucData, uint32_t u32Len);
BSP_API uint32_t RTC_WriteI2C(uint32_t u32Reg, const uint8_t *pucData, uint32_t u32Len);

/** @return 0 when every field is in its range, else 1. */
BSP_API uint32_t RTC_CheckTime(const St85TimeBIN *pTime);

/** Convert two digits. @return -1 for a digit above 9, and 0xFF for a value outside 0 to 99. */
BSP_API int8_t RTC_BcdToBin(uint8_t ucBcd);
BSP_API uint8_t RTC_BinToBcd(int8_t cBin);

/** Convert a time; the first drops the registers' control bits. @return 0, or 1 for an invalid time. */
BSP_API uint32_t RTC_TimeBcdToBin(const St85Time *pBcd, St85TimeBIN *pBin);
BSP_API uint32_t RTC_TimeBinToBcd(const St85TimeBIN *pBin, St85Time *pBcd);

/** Converts a calendar time without checking it. @return 0. */
BSP_API uint32_t RTC_ConvertTmToSt85(const struct tm *pTm, St85TimeBIN *pSt);

/** @return 1 for a leap year of the Gregorian calendar, else 0. */
BSP_API int RTC_LeapYear(int year);

/** @return the days of a month, 1 to 12, of a full year. */
BSP_API int RTC_DayOfMonth(int month, int year);

BSP_END_DECLS

#endif
