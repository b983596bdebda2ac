/*
 * Models the clock as an offset: at_power_on_ plus virtual time is the current time. read() puts
 * that time into the registers as BCD unless updates are halted, and write() decodes the registers
 * back into a new offset.
 */
#include "sim/devices/m41st85.hpp"

#include <algorithm>

namespace sim {
namespace {

using namespace std::chrono;

constexpr size_t kTimeRegisters = 8;

int from_bcd(uint8_t digits)
{
    return digits / 16 * 10 + digits % 16;
}

}  // namespace

M41st85::M41st85(Board &board)
    : I2cByteRegisters(64), time_(board.time), at_power_on_(seconds(board.wall_clock_at_power_on))
{
    show(at_power_on_ - 1h);
    registers[kAlarmHour] = kHaltUpdates;
    board.device<I2c>().buses[0].attach(0x68, *this);
}

void M41st85::show(Duration since_1970)
{
    const sys_days day{floor<days>(since_1970)};
    const year_month_day date{day};
    const hh_mm_ss clock{since_1970 - day.time_since_epoch()};
    const int64_t fields[kTimeRegisters] = {
        clock.subseconds() / 10ms,
        clock.seconds().count(),
        clock.minutes().count(),
        clock.hours().count(),
        (weekday{day} + days{weekday_shift_}).iso_encoding(),
        unsigned{date.day()},
        unsigned{date.month()},
        int{date.year()} % 100,
    };
    // Packs two decimal digits into a byte: 59 becomes 0x59.
    std::ranges::transform(fields, registers.begin(),
                           [](int64_t n) { return static_cast<uint8_t>(n / 10 * 16 + n % 10); });
}

bool M41st85::read(uint32_t reg, std::span<uint8_t> bytes)
{
    if ((registers[kAlarmHour] & kHaltUpdates) == 0) show(at_power_on_ + time_.now());
    return I2cByteRegisters::read(reg, bytes);
}

bool M41st85::write(uint32_t reg, std::span<const uint8_t> bytes)
{
    I2cByteRegisters::write(reg, bytes);
    if (reg >= kTimeRegisters) return true;

    // The masks drop the bits above a field's digits. Fields outside this transfer count with what
    // their registers hold.
    const auto field = [&](size_t index, uint8_t mask) { return from_bcd(registers[index] & mask); };
    const sys_days day{year{2000 + field(7, 0xFF)} / field(6, 0x1F) / field(5, 0x3F)};
    const Duration set = day.time_since_epoch() + hours{field(3, 0x3F)} + minutes{field(2, 0x7F)} +
                         seconds{field(1, 0x7F)} + field(0, 0xFF) * 10ms;
    // Taking off the time elapsed makes read() arrive at the set moment when it adds that time
    // again.
    at_power_on_ = set - time_.now();
    // With 5 written on a Wednesday, ISO day 3, the shift is 2, and show() adds it to later dates.
    weekday_shift_ = field(4, 0x07) - static_cast<int>(weekday{day}.iso_encoding());
    return true;
}

}  // namespace sim
