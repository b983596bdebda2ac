/*
 * Keeps the board's time in an M41ST85 clock chip and reports its state. RTC_Init has to run
 * first, because it stores the device id from which chip() builds its handle for the other calls.
 * Times travel as a block of BCD registers, which RTC_GetTime and RTC_SetTime convert and check
 * with the calendar functions. Setting the time also clears the halt bit, so that the registers
 * follow the clock again.
 */
#include "bsp/drv/i2c_bus/i2c_chip.hpp"
#include "bsp/rtc.h"
#include "bsp/support/console.hpp"

using namespace bsp;

uint32_t g_u32RtcDevId = I2cChip::kNone;
// Zeros until RTC_Init fills it in, before it lets the time registers run on.
St85TimeBIN rtc_LastPowerDownTime = {};
uint32_t g_bspRtcDebug = 0;
uint32_t g_uiRtcSetDefaultTimeCounter = 0;

namespace {

constexpr uint32_t kTimeRegisters = 0x00;
constexpr uint32_t kAlarmHour = 0x0C;  // holds the bit that halts the time registers at power-down
constexpr uint32_t kFlags = 0x0F;
constexpr uint32_t kBatteryLowBit = 4;

constexpr St85TimeBIN kDefaultTime{.cHour = 17, .cDayOfWeek = 1, .cDayOfMonth = 13, .cMonth = 8, .cYear = 7};
constexpr const char *kDayNames[] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};

I2cChip chip()
{
    return I2cChip(g_u32RtcDevId);
}

// Writes the whole alarm-hour register, so its other bits become zero together with the halt bit.
uint32_t resume_updates()
{
    return chip().write_byte(kAlarmHour, 0);
}

uint32_t write_time(const St85Time &time)
{
    // One transfer covers all the time registers, so the members of St85Time must lie in register
    // order without gaps.
    const uint32_t result = chip().write(kTimeRegisters, &time, sizeof time);
    return result | resume_updates();
}

void print_time(const St85TimeBIN &time)
{
    printf("\r\n20%02d-%d-%d %d:%d:%d.%d\r\n", time.cYear, time.cMonth, time.cDayOfMonth, time.cHour,
           time.cMin, time.cSecond, time.cMs);
}

}  // namespace

uint32_t RTC_ReadI2C(uint32_t u32Reg, uint8_t *pucData, uint32_t u32Len)
{
    return chip().read(u32Reg, pucData, u32Len);
}

uint32_t RTC_WriteI2C(uint32_t u32Reg, const uint8_t *pucData, uint32_t u32Len)
{
    return chip().write(u32Reg, pucData, u32Len);
}

// The time is read before updates resume, because the halted registers still hold the moment of
// power-down and would jump to the present once released. A failed read is tried once more. After
// that the default time is set and read back, and init fails only if this last read fails too.
uint32_t RTC_Init(uint32_t u32DevId)
{
    g_u32RtcDevId = u32DevId;

    const auto note_time = [] { return RTC_GetTime(&rtc_LastPowerDownTime) == kOk; };
    bool noted = note_time();
    if (!noted) noted = note_time();
    if (!noted) {
        RTC_SetDefaultTime();
        if (!note_time()) return kFailed;
    }
    resume_updates();
    return kOk;
}

uint32_t RTC_GetTime(St85TimeBIN *pTime)
{
    if (pTime == nullptr) return kFailed;

    St85Time registers{};
    if (chip().read(kTimeRegisters, &registers, sizeof registers) != kOk) {
        if (g_bspRtcDebug != 0) puts("\r\nFail to get time from RTC\r");
        return kFailed;
    }
    // The conversion also checks ranges, so kFailed can mean nonsense in the registers as well as
    // a bus error. In the first case *pTime has already been overwritten.
    return RTC_TimeBcdToBin(&registers, pTime);
}

uint32_t RTC_SetTime(const St85TimeBIN *pTime)
{
    if (pTime == nullptr) return kFailed;

    St85Time registers{};
    // A value out of range stops here, before anything is written to the chip.
    if (RTC_TimeBinToBcd(pTime, &registers) != kOk) return fail_with_line("\r\nFail to set time from RTC\r");
    return write_time(registers);
}

uint32_t RTC_SetDateAndTime(uint8_t ucYear, uint8_t ucMonth, uint8_t ucDay, uint8_t ucHour, uint8_t ucMinute,
                            uint8_t ucSecond, uint8_t ucDayOfWeek)
{
    // The arguments reach the registers unconverted and so must be BCD already: minute 59 is
    // passed as 0x59. RTC_SetTime is the one that takes plain numbers.
    return write_time({0, ucSecond, ucMinute, ucHour, ucDayOfWeek, ucDay, ucMonth, ucYear});
}

void RTC_SetDefaultTime()
{
    ++g_uiRtcSetDefaultTimeCounter;
    puts(RTC_SetTime(&kDefaultTime) == kOk ? "\r\nSet Default time Successful\r"
                                           : "\r\nSet Default time FAIL\r");
}

// Despite the name the result is no voltage but a flag: 1 while bit 4 (0x10) of the flags register
// is set, otherwise 0.
uint32_t RTC_GetBatteryVoltage(uint32_t *pulStatus)
{
    if (pulStatus == nullptr) return kFailed;
    const auto flags = chip().read_byte(kFlags);
    return flags ? deliver(pulStatus, has_bit(*flags, kBatteryLowBit)) : kFailed;
}

void RTC_ShowTime()
{
    St85TimeBIN time{};
    if (RTC_GetTime(&time) == kOk) {
        print_time(time);
        // A successful RTC_GetTime guarantees a day from 1 to 7, which keeps the index within the
        // seven names.
        printf("Week: %s\r\n", kDayNames[time.cDayOfWeek - 1]);
    } else {
        printf("\r\nRead RTC FAIL");
    }

    if (const auto flags = chip().read_byte(kFlags)) {
        printf("\r\nThe FLAG = 0x%02x", *flags);
    } else {
        printf("\r\nRead RTC Flag FAIL");
    }
    if (const auto alarm_hour = chip().read_byte(kAlarmHour)) {
        printf("\r\nThe AI Hour 0x%02x\r\n", *alarm_hour);
    } else {
        puts("\r\nThe AI Hour Read FAIL\r");
    }
    puts("\r");
}

void RTC_ShowShutdownTime()
{
    print_time(rtc_LastPowerDownTime);
}

void RTC_Debug(uint32_t ulSwitch)
{
    g_bspRtcDebug = ulSwitch != 0 ? 1 : 0;
}
