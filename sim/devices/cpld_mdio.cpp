/*
 * Runs a whole MDIO frame inside the register write that raises the start bit, so the results are
 * in place even while the status still reads busy. Two hooks on Cpld registers are the way in: one
 * calls run_frame(), which hands the frame to each selected channel, and the other answers status
 * reads from the state that run_frame() leaves.
 */
#include "sim/devices/cpld_mdio.hpp"

namespace sim {
namespace {

constexpr uint32_t kStart = 0x280;
constexpr uint32_t kPhyAddress = 0x283;
constexpr uint32_t kMmd = 0x284;
constexpr uint32_t kWriteLow = 0x285;
constexpr uint32_t kWriteHigh = 0x286;
constexpr uint32_t kReadHigh = 0x287;
constexpr uint32_t kReadLow = 0x288;
constexpr uint32_t kCommand = 0x289;
constexpr uint32_t kChannelSelect = 0x28A;
constexpr uint32_t kBusy = 0x28B;

enum Command { kAddress, kWrite, kReadAndIncrement, kRead };

}  // namespace

CpldMdio::CpldMdio(Board &board) : cpld_(board.device<Cpld>())
{
    cpld_.on_write(kStart, [this](uint8_t value, uint8_t previous) {
        if ((value & ~previous & 1) != 0) run_frame();
    });
    cpld_.on_read(kBusy, [this]() -> uint8_t {
        if (polls_left_ == 0) return stuck_;
        --polls_left_;
        return 1;
    });
}

void CpldMdio::run_frame()
{
    polls_left_ = busy_polls;
    stuck_ = false;
    // Selected channels share these two registers and each ANDs its value in, so answers of 0xF0F0
    // and 0xFF00 read back as 0xF000.
    cpld_[kReadHigh] = cpld_[kReadLow] = 0xFF;  // the data line is pulled up
    for (size_t channel = 0; channel < channels.size(); ++channel) {
        if ((cpld_[kChannelSelect] >> channel & 1) != 0 && !run_frame_on(channel)) stuck_ = true;
    }
}

bool CpldMdio::run_frame_on(size_t channel)
{
    MdioBus &bus = channels[channel];
    uint16_t &address = addresses_[channel];
    const auto data = static_cast<uint16_t>(cpld_[kWriteHigh] << 8 | cpld_[kWriteLow]);
    const int command = cpld_[kCommand] & 3;

    if (command == kAddress) {
        address = data;
        return true;
    }
    if (command == kWrite) return bus.write45(cpld_[kPhyAddress], cpld_[kMmd], address, data);

    const auto value = bus.read45(cpld_[kPhyAddress], cpld_[kMmd], address);
    if (!value) return false;
    cpld_[kReadHigh] &= static_cast<uint8_t>(*value >> 8);
    cpld_[kReadLow] &= static_cast<uint8_t>(*value);
    // Only a read that got a value moves the address on; 0xFFFF wraps to 0.
    if (command == kReadAndIncrement) ++address;
    return true;
}

}  // namespace sim
