/*
 * Checks the clock driver and the host's date and time calls against a simulated M41ST85 on bus 0.
 * Tests either preset the chip's registers and let RTC_Init find them, or set a time through the
 * driver and read it back as registers, console text or seconds. RTC_Init has to come before the
 * calls that set or get the time. Time moves only as the simulated board sleeps, which makes
 * printed fractions of a second exact.
 */
#include "bsp/rtc.h"

#include "bsp/board_stubs.h"
#include "bsp/factory_flag.h"
#include "sim/devices/m41st85.hpp"
#include "tests/support/board_test.hpp"
#include "tests/support/start.hpp"
#include "tests/support/time_zone.hpp"

namespace {

constexpr uint32_t kDeviceId = 8;

class Rtc : public BoardTest {
protected:
    Rtc()
    {
        start_buses();
        console();
    }

    sim::M41st85 &chip = board.device<sim::M41st85>();
    sim::I2cBus &bus = board.device<sim::I2c>().buses[0];
};

TEST_F(Rtc, StartUpNotesThePowerDownTimeAndThenTheClockRuns)
{
    // The registers hold BCD from hundredths up to the year. 0xD9 and 0xE3 carry extra high bits
    // that must be masked off, leaving 59 seconds and 23 hours; hundredths of 05 print as .5
    // because no zero is padded.
    std::ranges::copy(std::array<uint8_t, 8>{0x05, 0xD9, 0x59, 0xE3, 0x07, 0x31, 0x12, 0x99},
                      chip.registers.begin());
    ASSERT_EQ(RTC_Init(kDeviceId), 0U);
    RTC_ShowShutdownTime();
    EXPECT_EQ(console(), "\r\n2099-12-31 23:59:59.5\r\n");

    // The arguments are BCD too, ending with weekday 3, Wednesday. 3.25 s after 23:59:58 is
    // 0:0:1.25 on the next day, which is 29 February in the leap year 2024, a Thursday.
    ASSERT_EQ(RTC_SetDateAndTime(0x24, 0x02, 0x28, 0x23, 0x59, 0x58, 0x03), 0U);
    board.time.sleep(3250ms);
    chip.registers[0x0F] = 0x10;
    RTC_ShowTime();
    EXPECT_EQ(console(),
              "\r\n2024-2-29 0:0:1.25\r\nWeek: THU\r\n\r\nThe FLAG = 0x10\r\nThe AI Hour 0x00\r\n\r\n");
    uint32_t battery_low = 0;
    EXPECT_EQ(RTC_GetBatteryVoltage(&battery_low), 0U);
    EXPECT_EQ(battery_low, 1U);
}

TEST_F(Rtc, AnInvalidTimeIsReplacedAndADeadClockReported)
{
    // The month's low digit A does not exist in BCD, so start-up writes the default time and still
    // succeeds.
    chip.registers[6] = 0x1A;
    EXPECT_EQ(RTC_Init(kDeviceId), 0U);
    RTC_ShowShutdownTime();
    EXPECT_EQ(console(), "\r\nSet Default time Successful\r\n\r\n2007-8-13 17:0:0.0\r\n");

    bus.transfer_fault.fail_always();
    EXPECT_EQ(RTC_Init(kDeviceId), 1U);
    EXPECT_EQ(console(), "\r\nSet Default time FAIL\r\n");
    // The failed attempt counts as well as the successful one.
    EXPECT_EQ(g_uiRtcSetDefaultTimeCounter, 2U);
    uint8_t byte = 0;
    EXPECT_EQ(RTC_ReadI2C(0, &byte, 1), 1U);
    EXPECT_EQ(RTC_WriteI2C(0, &byte, 1), 1U);
}

TEST_F(Rtc, RefusesTimesOutOfRange)
{
    ASSERT_EQ(RTC_Init(kDeviceId), 0U);
    // Logging starts after initialisation, so an empty log proves that a refused time causes no
    // transfer.
    bus.logging = true;
    // The fields run from hundredths to year, and each row breaks one: month 13, weekday 0, year
    // 100, hour 24, hundredths -1, minute 60.
    const St85TimeBIN invalid[] = {{0, 0, 0, 0, 1, 1, 13, 0},  {0, 0, 0, 0, 0, 1, 1, 0},
                                   {0, 0, 0, 0, 1, 1, 1, 100}, {0, 0, 0, 24, 1, 1, 1, 0},
                                   {-1, 0, 0, 0, 1, 1, 1, 0},  {0, 60, 0, 0, 1, 1, 1, 0}};
    for (const St85TimeBIN &time : invalid) EXPECT_EQ(RTC_SetTime(&time), 1U);
    EXPECT_THAT(bus.log, IsEmpty());
}

TEST_F(Rtc, CountsTheSecondsOfTheClockPast2038)
{
    // Unsigned, because 47176 * 86400 = 4076006400 would overflow a signed 32-bit product. The
    // first two cases lie on both sides of 2147483647, the largest signed 32-bit count.
    constexpr uint32_t kDay = 86400;
    struct Case {
        St85TimeBIN time;
        uint32_t seconds;  // since 1970-01-01 UTC, from whole days and the time of day
    };
    const Case cases[] = {
        {{.cSecond = 7, .cMin = 14, .cHour = 3, .cDayOfWeek = 2, .cDayOfMonth = 19, .cMonth = 1, .cYear = 38},
         24855 * kDay + 3 * 3600 + 14 * 60 + 7},
        {{.cSecond = 8, .cMin = 14, .cHour = 3, .cDayOfWeek = 2, .cDayOfMonth = 19, .cMonth = 1, .cYear = 38},
         24855 * kDay + 3 * 3600 + 14 * 60 + 8},
        {{.cDayOfWeek = 7, .cDayOfMonth = 1, .cMonth = 1, .cYear = 40}, 25567 * kDay},
        {{.cHour = 12, .cDayOfWeek = 7, .cDayOfMonth = 1, .cMonth = 3, .cYear = 99},
         47176 * kDay + 12 * 3600},
    };
    const TimeZone utc("UTC");
    ASSERT_EQ(RTC_Init(kDeviceId), 0U);
    for (const Case &each : cases) {
        ASSERT_EQ(RTC_SetTime(&each.time), 0U);
        EXPECT_EQ(BSP_RTC_GetTime(), each.seconds) << "20" << int{each.time.cYear};
    }
    EXPECT_EQ(console(), "");
}

TEST_F(Rtc, KnowsTheCalendar)
{
    // 2000 is a leap year and 2100 is not. July and August both have 31 days, and month 0 falls to
    // the default of 30.
    const std::array<int, 3> months[] = {{2, 2000, 29}, {2, 2100, 28}, {2, 2024, 29}, {7, 1, 31},
                                         {8, 1, 31},    {9, 1, 30},    {0, 1, 30}};
    for (const auto &[month, year, days] : months) EXPECT_EQ(RTC_DayOfMonth(month, year), days) << month;

    const tm sunday{
        .tm_sec = 1, .tm_min = 2, .tm_hour = 3, .tm_mday = 4, .tm_mon = 1, .tm_year = 124, .tm_wday = 0};
    St85TimeBIN time{};
    ASSERT_EQ(RTC_ConvertTmToSt85(&sunday, &time), 0U);
    // The cast also pins the structure's layout of eight bytes. Sunday changes from 0 to 7, month
    // 1 to 2, and year 124 to 24.
    EXPECT_THAT((std::bit_cast<std::array<int8_t, 8>>(time)), ElementsAre(0, 1, 2, 3, 7, 4, 2, 24));
}

TEST_F(Rtc, TheHostSetsDateAndTimeApartAndCountsSundayAsZero)
{
    std::array<uint8_t, 7> got{};
    // The clock is on bus 0; calls made before RTC_Init must fail without reaching bus 9.
    const uint64_t slot_transfers = board.device<sim::I2c>().buses[9].transfer_fault.operations();
    EXPECT_EQ(QUIB_StubRtcTimeSet(1, 2, 3), 1U);
    EXPECT_EQ(QUIB_StubRtcTimeGet(&got[0], &got[1], &got[2]), 1U);
    EXPECT_EQ(board.device<sim::I2c>().buses[9].transfer_fault.operations(), slot_transfers);

    ASSERT_EQ(RTC_Init(kDeviceId), 0U);
    EXPECT_EQ(QUIB_StubRtcTimeSet(12, 34, 56), 0U);
    EXPECT_EQ(QUIB_StubRtcDateSet(25, 6, 1, 0), 0U);
    EXPECT_EQ(QUIB_StubRtcTimeSet(200, 0, 0), 1U);
    // The chip stores Sunday as 7, while the host writes and reads 0. The refused hour 200 leaves
    // 12:34:56 in place.
    EXPECT_EQ(chip.registers[4], 7);
    EXPECT_EQ(QUIB_StubRtcDateGet(&got[0], &got[1], &got[2], &got[3]), 0U);
    EXPECT_EQ(QUIB_StubRtcTimeGet(&got[4], &got[5], &got[6]), 0U);
    EXPECT_THAT(got, ElementsAre(25, 6, 1, 0, 12, 34, 56));
}

}  // namespace
