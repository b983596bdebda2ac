// Conversions between the forms of a time.
#include "bsp/rtc.h"
#include "bsp/support/status.hpp"

using namespace bsp;

namespace {

// One row per time field; both conversions and the range check loop over this table. A changed
// limit or mask here therefore affects all three.
constexpr struct {
    int8_t St85TimeBIN::*plain;
    uint8_t St85Time::*bcd;
    uint8_t digits;  // the register's other bits control the clock
    int8_t lowest;
    int8_t highest;
} kFields[] = {
    {&St85TimeBIN::cMs, &St85Time::ucMs, 0xFF, 0, 99},
    {&St85TimeBIN::cSecond, &St85Time::ucSecond, 0x7F, 0, 59},
    {&St85TimeBIN::cMin, &St85Time::ucMin, 0x7F, 0, 59},
    {&St85TimeBIN::cHour, &St85Time::ucHour, 0x3F, 0, 23},
    {&St85TimeBIN::cDayOfWeek, &St85Time::ucDayOfWeek, 0x07, 1, 7},
    {&St85TimeBIN::cDayOfMonth, &St85Time::ucDayOfMonth, 0x3F, 1, 31},
    {&St85TimeBIN::cMonth, &St85Time::ucMonth, 0x1F, 1, 12},
    {&St85TimeBIN::cYear, &St85Time::ucYear, 0xFF, 0, 99},
};

}  // namespace

// Gives -1 when either digit is above 9, which is below the lowest value of every field, so
// RTC_CheckTime rejects it. 0x59 becomes 59 and 0x5A becomes -1.
int8_t RTC_BcdToBin(uint8_t ucBcd)
{
    const int tens = ucBcd / 16;
    const int ones = ucBcd % 16;
    return static_cast<int8_t>(tens > 9 || ones > 9 ? -1 : tens * 10 + ones);
}

// Puts the tens in the upper four bits: 59 becomes 5 * 16 + 9, or 0x59. Numbers outside 0 to 99
// give 0xFF, which is not BCD.
uint8_t RTC_BinToBcd(int8_t cBin)
{
    return static_cast<uint8_t>(cBin < 0 || cBin > 99 ? 0xFF : cBin / 10 * 16 + cBin % 10);
}

uint32_t RTC_CheckTime(const St85TimeBIN *pTime)
{
    if (pTime == nullptr) return kFailed;
    for (const auto &field : kFields) {
        if (pTime->*field.plain < field.lowest || pTime->*field.plain > field.highest) return kFailed;
    }
    return kOk;
}

uint32_t RTC_TimeBcdToBin(const St85Time *pBcd, St85TimeBIN *pBin)
{
    if (pBcd == nullptr || pBin == nullptr) return kFailed;
    // The mask must come before the conversion, since a control bit would otherwise count as part
    // of the tens. Seconds of 0xB0 become 0x30 and then 30.
    for (const auto &field : kFields) pBin->*field.plain = RTC_BcdToBin(pBcd->*field.bcd & field.digits);
    return RTC_CheckTime(pBin);
}

uint32_t RTC_TimeBinToBcd(const St85TimeBIN *pBin, St85Time *pBcd)
{
    // RTC_CheckTime also catches a null pBin. On failure *pBcd stays untouched.
    if (pBcd == nullptr || RTC_CheckTime(pBin) != kOk) return kFailed;
    for (const auto &field : kFields) pBcd->*field.bcd = RTC_BinToBcd(pBin->*field.plain);
    return kOk;
}

// Moves from the counting of struct tm to the chip's: Sunday goes from 0 to 7, months start at 1,
// and years count from 2000 instead of 1900, so a tm_year of 107 becomes 7. Ranges are left to
// RTC_CheckTime.
uint32_t RTC_ConvertTmToSt85(const struct tm *pTm, St85TimeBIN *pSt)
{
    if (pTm == nullptr || pSt == nullptr) return kFailed;

    // Taking 64 bits lets the month and year sums be formed without overflowing int.
    const auto narrow = [](int64_t value) { return static_cast<int8_t>(value); };
    *pSt = {
        .cMs = 0,
        .cSecond = narrow(pTm->tm_sec),
        .cMin = narrow(pTm->tm_min),
        .cHour = narrow(pTm->tm_hour),
        .cDayOfWeek = narrow(pTm->tm_wday == 0 ? 7 : pTm->tm_wday),
        .cDayOfMonth = narrow(pTm->tm_mday),
        .cMonth = narrow(int64_t{pTm->tm_mon} + 1),
        .cYear = narrow(int64_t{pTm->tm_year} - 100),
    };
    return kOk;
}

int RTC_LeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 1 : 0;
}

// The month must be 1 to 12, and the year, which matters only for February, is the full one.
int RTC_DayOfMonth(int month, int year)
{
    if (month == 2) return 28 + RTC_LeapYear(year);
    const bool odd = month % 2 != 0;
    // Up to July the odd months have 31 days, from August on the even ones. August is even and
    // past July, so the two sides agree and give 31; for September they differ and give 30.
    return odd == (month <= 7) ? 31 : 30;
}
