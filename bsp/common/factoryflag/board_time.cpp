// The board's clock in seconds.
#include <ctime>

#include "bsp/factory_flag.h"
#include "bsp/support/console.hpp"

using namespace bsp;

P_GET_TIME_HOOK g_pfnGetTime = nullptr;

namespace {

/// Leaves out the days of the week and of the year, which mktime() does not read.
tm RTC_ConvertSt85ToTm(const St85TimeBIN &time)
{
    return {.tm_sec = time.cSecond,
            .tm_min = time.cMin,
            .tm_hour = time.cHour,
            .tm_mday = time.cDayOfMonth,
            .tm_mon = time.cMonth - 1,
            .tm_year = time.cYear + 100,
            .tm_isdst = 0};
}

}  // namespace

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
    tm calendar = RTC_ConvertSt85ToTm(time);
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
