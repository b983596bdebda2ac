#include "bsp/i2c.h"
#include "bsp/rtc.h"
#include "bsp/support/bits.hpp"
#include "bsp/support/console.hpp"

using namespace bsp;

uint32_t g_u32RtcDevId = 0xFFFFFFFF;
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

bool resume_updates()
{
    constexpr uint8_t kCleared = 0;
    return RTC_WriteI2C(kAlarmHour, &kCleared, 1) == kOk;
}

uint32_t write_time(const St85Time &time)
{
    const bool written = I2CBUS_ApiWrite(g_u32RtcDevId, kTimeRegisters, &time, sizeof time) == kOk;
    return status_of(resume_updates() && written);
}

void print_time(const St85TimeBIN &time)
{
    printf("\r\n20%02d-%d-%d %d:%d:%d.%d\r\n", time.cYear, time.cMonth, time.cDayOfMonth, time.cHour,
           time.cMin, time.cSecond, time.cMs);
}

}  // namespace

uint32_t RTC_ReadI2C(uint32_t u32Reg, uint8_t *pucData, uint32_t u32Len)
{
    return pucData == nullptr ? kFailed : I2CBUS_ApiRead(g_u32RtcDevId, u32Reg, pucData, u32Len);
}

uint32_t RTC_WriteI2C(uint32_t u32Reg, const uint8_t *pucData, uint32_t u32Len)
{
    return pucData == nullptr ? kFailed : I2CBUS_ApiWrite(g_u32RtcDevId, u32Reg, pucData, u32Len);
}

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
    if (I2CBUS_ApiRead(g_u32RtcDevId, kTimeRegisters, &registers, sizeof registers) != kOk) {
        if (g_bspRtcDebug != 0) puts("\r\nFail to get time from RTC\r");
        return kFailed;
    }
    return RTC_TimeBcdToBin(&registers, pTime);
}

uint32_t RTC_SetTime(const St85TimeBIN *pTime)
{
    if (pTime == nullptr) return kFailed;

    St85Time registers{};
    if (RTC_TimeBinToBcd(pTime, &registers) != kOk) return fail_with_line("\r\nFail to set time from RTC\r");
    return write_time(registers);
}

uint32_t RTC_SetDateAndTime(uint8_t ucYear, uint8_t ucMonth, uint8_t ucDay, uint8_t ucHour, uint8_t ucMinute,
                            uint8_t ucSecond, uint8_t ucDayOfWeek)
{
    return write_time({0, ucSecond, ucMinute, ucHour, ucDayOfWeek, ucDay, ucMonth, ucYear});
}

void RTC_SetDefaultTime()
{
    ++g_uiRtcSetDefaultTimeCounter;
    puts(RTC_SetTime(&kDefaultTime) == kOk ? "\r\nSet Default time Successful\r"
                                           : "\r\nSet Default time FAIL\r");
}

uint32_t RTC_GetBatteryVoltage(uint32_t *pulStatus)
{
    uint8_t flags = 0;
    if (pulStatus == nullptr || RTC_ReadI2C(kFlags, &flags, 1) != kOk) return kFailed;
    *pulStatus = has_bit(flags, kBatteryLowBit) ? 1 : 0;
    return kOk;
}

void RTC_ShowTime()
{
    St85TimeBIN time{};
    if (RTC_GetTime(&time) == kOk) {
        print_time(time);
        printf("Week: %s\r\n", kDayNames[time.cDayOfWeek - 1]);
    } else {
        printf("\r\nRead RTC FAIL");
    }

    uint8_t value = 0;
    if (RTC_ReadI2C(kFlags, &value, 1) == kOk) {
        printf("\r\nThe FLAG = 0x%02x", value);
    } else {
        printf("\r\nRead RTC Flag FAIL");
    }
    if (RTC_ReadI2C(kAlarmHour, &value, 1) == kOk) {
        printf("\r\nThe AI Hour 0x%02x\r\n", value);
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
