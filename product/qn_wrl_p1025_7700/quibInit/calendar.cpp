// The host's calendar bytes and the real-time clock's record.
#include "bsp/board_stubs.h"
#include "bsp/rtc.h"
#include "bsp/support/status.hpp"

using namespace bsp;

namespace {

constexpr uint8_t kHostSunday = 0;
// Only Sunday differs between the two numberings; the other days pass through unchanged in both
// directions.
constexpr uint8_t kClockSunday = 7;

// Reads the whole record, lets the caller alter some fields and writes everything back, so a date
// change keeps the time of day as read and a time change keeps the date. If the read fails,
// nothing is written.
template <typename Change>
uint32_t change_time(Change change)
{
    St85TimeBIN time{};
    if (RTC_GetTime(&time) != kOk) return kFailed;
    change(time);
    return RTC_SetTime(&time);
}

}  // namespace

uint32_t QUIB_StubRtcDateGet(uint8_t *pusYear, uint8_t *pucMonth, uint8_t *pucDate, uint8_t *pucDay)
{
    if (pusYear == nullptr || pucMonth == nullptr || pucDate == nullptr || pucDay == nullptr) return kFailed;
    St85TimeBIN time{};
    // The outputs are filled only after a successful read, so a failure leaves the caller's values
    // alone.
    if (RTC_GetTime(&time) != kOk) return kFailed;

    *pusYear = time.cYear;
    *pucMonth = time.cMonth;
    *pucDate = time.cDayOfMonth;
    *pucDay = time.cDayOfWeek == kClockSunday ? kHostSunday : time.cDayOfWeek;
    return kOk;
}

uint32_t QUIB_StubRtcTimeGet(uint8_t *pucHour, uint8_t *pucMinute, uint8_t *pucSecond)
{
    if (pucHour == nullptr || pucMinute == nullptr || pucSecond == nullptr) return kFailed;
    St85TimeBIN time{};
    if (RTC_GetTime(&time) != kOk) return kFailed;

    *pucHour = time.cHour;
    *pucMinute = time.cMin;
    *pucSecond = time.cSecond;
    return kOk;
}

uint32_t QUIB_StubRtcDateSet(uint8_t ucYear, uint8_t ucMonth, uint8_t ucDate, uint8_t ucDay)
{
    return change_time([&](St85TimeBIN &time) {
        time.cYear = static_cast<int8_t>(ucYear);
        time.cMonth = static_cast<int8_t>(ucMonth);
        time.cDayOfMonth = static_cast<int8_t>(ucDate);
        // Reverses the mapping of QUIB_StubRtcDateGet: 0 is stored as 7, while 3 stays 3. Both
        // places must change together or Sunday will not survive a round trip.
        time.cDayOfWeek = static_cast<int8_t>(ucDay == kHostSunday ? kClockSunday : ucDay);
    });
}

uint32_t QUIB_StubRtcTimeSet(uint8_t ucHour, uint8_t ucMinute, uint8_t ucSecond)
{
    return change_time([&](St85TimeBIN &time) {
        time.cHour = static_cast<int8_t>(ucHour);
        time.cMin = static_cast<int8_t>(ucMinute);
        time.cSecond = static_cast<int8_t>(ucSecond);
    });
}
