/*
 * Serves a driver node on the board's file system: one request fills a time-of-day record and the
 * other loads stamps into a window of the CPLD. The time is not ticked but worked out at each read
 * from a base second and the moment it began. A stamp request and a write of the control
 * register's busy bit both end in send(), which keeps a copy of the window for tests.
 */
#include "sim/devices/time_relay.hpp"

#include <algorithm>
#include <cstring>

namespace sim {
namespace {

constexpr uint32_t kReadTime = 0x80105304;
constexpr uint32_t kWriteStamps = 0x80105305;

constexpr uint32_t kControl = 0x68F;
constexpr uint8_t kBusy = 0x01;
constexpr uint32_t kStampWindow = 0x700;

struct Transfer {
    uint64_t address;
    uint32_t length;
    uint32_t reserved;
};

void put_big_endian(std::span<uint8_t> field, uint64_t value)
{
    // Fills from the last byte back, so high bytes that do not fit are dropped: 0x1234 in four
    // bytes becomes 00 00 12 34.
    for (size_t i = field.size(); i-- > 0; value >>= 8) field[i] = static_cast<uint8_t>(value);
}

/// CRC-16/GENIBUS, as a shift register that takes one bit at a time.
uint16_t crc_of(std::span<const uint8_t> bytes)
{
    unsigned state = 0xFFFF;
    for (size_t bit = 0; bit < 8 * bytes.size(); ++bit) {
        // Takes each byte's top bit first. Bits above 15 pile up in the state unmasked; only bit
        // 15 is tested, and the final cast drops the rest.
        const unsigned feedback = (state >> 15 ^ bytes[bit / 8] >> (7 - bit % 8)) & 1;
        state = state << 1 ^ (feedback << 12 | feedback << 5 | feedback);
    }
    return static_cast<uint16_t>(~state);
}

}  // namespace

TimeRelay::TimeRelay(Board &board) : cpld_(board.device<Cpld>()), clock_(board.time)
{
    board.files.add("/dev/cpldtk3904", *this);
    // The busy bit is stored as clear, so that reads show it only while busy_reads lasts. A start
    // in that time is dropped, not queued.
    cpld_.on_write(kControl, [this](uint8_t value, uint8_t /*previous*/) {
        cpld_[kControl] = static_cast<uint8_t>(value & ~kBusy);
        if ((value & kBusy) != 0 && busy_reads == 0) send();
    });
    cpld_.on_read(kControl, [this]() -> uint8_t {
        if (busy_reads == 0) return cpld_[kControl];
        --busy_reads;
        return cpld_[kControl] | kBusy;
    });
}

void TimeRelay::set_time(uint64_t seconds, uint32_t nanoseconds)
{
    seconds_when_set_ = seconds;
    second_began_ = clock_.now() - Duration(nanoseconds);
}

int TimeRelay::request(uint32_t number, void *argument)
{
    if (number != kReadTime && number != kWriteStamps) return -ENOTTY;
    if (argument == nullptr) return -EFAULT;

    Transfer transfer;
    std::memcpy(&transfer, argument, sizeof transfer);
    const auto address = static_cast<intptr_t>(transfer.address);
    // Refuses an address that a narrower host pointer would cut off, since the widened copy then
    // differs from the request.
    if (address == 0 || address != static_cast<int64_t>(transfer.address)) return -EFAULT;

    const std::span record(reinterpret_cast<uint8_t *>(address), transfer.length);
    return number == kReadTime ? read_time(record) : write_stamps(record);
}

int TimeRelay::read_time(std::span<uint8_t> record)
{
    if (record.size() != 12) return -EINVAL;

    constexpr std::chrono::seconds kSecond{1};
    // After set_time(100, 400'000'000), a read 700 ms later finds 1.1 s elapsed and reports second
    // 101 and 100'000'000 ns.
    const Duration elapsed = clock_.now() - second_began_;
    put_big_endian(record.first(6), seconds_when_set_ + static_cast<uint64_t>(elapsed / kSecond));
    put_big_endian(record.subspan(6, 4), static_cast<uint64_t>((elapsed % kSecond).count()));
    put_big_endian(record.last(2), crc_of(record.first(10)));
    // Byte 3 holds bits 16 to 23 of the seconds, so this moves the time by 1'048'576 s.
    if (crc_errors.strikes()) record[3] ^= 0x10;
    return 0;
}

int TimeRelay::write_stamps(std::span<const uint8_t> record)
{
    // A shorter record is accepted; the rest of the window keeps its earlier bytes and is sent
    // with it.
    if (record.size() > sizeof(Stamps)) return -EINVAL;
    std::ranges::copy(record, &cpld_[kStampWindow]);
    send();
    return 0;
}

void TimeRelay::send()
{
    std::copy_n(&cpld_[kStampWindow], sizeof(Stamps), sent.emplace().begin());
}

}  // namespace sim
