// The board's clock in seconds.
#include <ctime>

#include "bsp/factory_flag.h"
#include "bsp/support/console.hpp"

using namespace bsp;

P_GET_TIME_HOOK g_pfnGetTime = nullptr;

uint32_t RTC_ConvertSt85ToTm(const St85TimeBIN *pSt, struct tm *pTm)
{
    constexpr int kSunday = 7;
    if (pSt == nullptr || pTm == nullptr) return kFailed;

    const int year = 2000 + pSt->cYear;
    *pTm = {.tm_sec = pSt->cSecond,
            .tm_min = pSt->cMin,
            .tm_hour = pSt->cHour,
            .tm_mday = pSt->cDayOfMonth,
            .tm_mon = pSt->cMonth - 1,
            .tm_year = year - 1900,
            .tm_wday = pSt->cDayOfWeek == kSunday ? 0 : pSt->cDayOfWeek,
            .tm_yday = pSt->cDayOfMonth - 1,
            .tm_isdst = 0};
    for (int month = 1; month < pSt->cMonth; ++month) pTm->tm_yday += DayOfMonth(month, year);
    return kOk;
}

void BSP_Set_GetTimeHook(P_GET_TIME_HOOK hook)
{
    g_pfnGetTime = hook;
}

uint32_t BSP_RTC_GetTime()
{
    St85TimeBIN time{};
    if ((g_pfnGetTime != nullptr ? g_pfnGetTime : RTC_GetTime)(&time) != kOk) {
        printf("\r\n--+--BSP_RTC_GetTime Fail!");
        return kUnreadable;
    }
    tm calendar{};
    RTC_ConvertSt85ToTm(&time, &calendar);
    return static_cast<uint32_t>(mktime(&calendar));
}

int isLeapYear(int year)
{
    return RTC_LeapYear(year);
}

int DayOfMonth(int month, int year)
{
    return RTC_DayOfMonth(month, year);
}
