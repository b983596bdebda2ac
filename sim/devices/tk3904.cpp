#include "sim/devices/tk3904.hpp"

#include <algorithm>
#include <string>

#include "bsp/support/bits.hpp"
#include "sim/devices/cpld.hpp"
#include "sim/devices/uio.hpp"

namespace sim {
namespace {

constexpr uint32_t kRegisters = 0x7000;
constexpr unsigned kResetLine = 6;

constexpr uint32_t kDspControl = 4;
constexpr uint32_t kIdentityRegister = 0x200;
constexpr uint32_t kComplemented[] = {2, 0x202};
constexpr uint32_t kClearedByRead[] = {0x210, 0x255, 0x258, 0x277, 0x1223, 0x1363};

// The values run on from 0x20 to 0x25; is_port() relies on the first and last names staying at the
// ends.
enum PortRegister : uint32_t { kStatus = 0x20, kCommand, kAddressHigh, kAddressLow, kReadData, kWriteData };
enum PortCommand : uint16_t { kRead = 1, kWrite };

bool is_port(uint32_t reg)
{
    return reg >= kStatus && reg <= kWriteData;
}

bool is_among(std::span<const uint32_t> list, uint32_t reg)
{
    return std::ranges::find(list, reg) != list.end();
}

/// Bytes without a short period, so that a misplaced word shows.
std::string generated_image(size_t size, uint32_t seed)
{
    std::string image(size, '\0');
    // The first bytes are 0x9E and 0x3C. A seed of 2048 carries on where a 2048-byte image from
    // seed 0 ended.
    for (char &byte : image) byte = static_cast<char>(++seed * 0x9E3779B1U >> 24);
    return image;
}

}  // namespace

Tk3904::Tk3904(Board &board) : dsp(board.device<Dsp>())
{
    Window &window = board.device<Uio>().tk3904;
    // A view of the window's own bytes, not a copy, so the window has to outlive this object.
    registers_ = {static_cast<uint16_t *>(static_cast<void *>(window.bytes().data())), kRegisters};
    registers_[kIdentityRegister] = kIdentity;
    window.attach(0, 2 * kRegisters, *this);
    board.device<Cpld>().watch_reset(kResetLine, [this](bool asserted) {
        if (asserted) reset();
    });

    board.files.add_plain(kProgramImage, generated_image(2048, 0));
    board.files.add_plain(kDataImage, generated_image(513, 2048));
}

void Tk3904::reset()
{
    std::ranges::fill(registers_, 0);
    // The fill has wiped the identity too, so it is put back. Register 4 is now 0: the DSP boots
    // only after bit 0 is set and cleared again.
    registers_[kIdentityRegister] = kIdentity;
    dsp.running = false;
}

uint32_t Tk3904::load(uint32_t offset, size_t /*width*/)
{
    const uint32_t reg = offset / 2;
    // Answered ahead of the log and the stored value: 1 means ready, 0 busy.
    if (reg == kStatus) return port_busy.strikes() ? 0 : 1;
    uint16_t value = registers_[reg];
    if (is_port(reg)) return value;

    if (logging) reads.push_back(reg);
    if (is_among(kComplemented, reg)) value = static_cast<uint16_t>(~value);
    // The value was copied before, so this read still reports the alarm and the next finds 0.
    if (is_among(kClearedByRead, reg)) registers_[reg] = 0;
    // Merged last, so that neither the complement nor the clearing hides a raised bit.
    if (const auto found = raised.find(reg); found != raised.end()) value |= found->second;
    return value;
}

void Tk3904::store(uint32_t offset, size_t /*width*/, uint32_t value)
{
    const uint32_t reg = offset / 2;
    const uint16_t word = bsp::low_half(value);
    const uint16_t previous = std::exchange(registers_[reg], word);
    if (logging && !is_port(reg)) writes.emplace_back(reg, word);

    if (reg == kCommand) run_port_command(word);
    // Acts on a change of bit 0 only; writing the same level again does not reboot the DSP.
    if (reg == kDspControl && bsp::has_bit(previous ^ word, 0)) hold_dsp(bsp::has_bit(word, 0));
}

void Tk3904::run_port_command(uint16_t command)
{
    if (command != kRead && command != kWrite) return;
    // Four high bits and sixteen low ones make a 20-bit address: halves 1 and 0x0010 give 0x10010,
    // halved to 0x8008.
    const uint32_t address = bsp::join_halves(registers_[kAddressHigh] & 0xF, registers_[kAddressLow]) / 2;
    if (command == kRead) {
        registers_[kReadData] = dsp.load(address);
    } else if (!lost_words.strikes()) {
        dsp.store(address, registers_[kWriteData]);
    }
}

void Tk3904::hold_dsp(bool held)
{
    dsp.running = false;
    if (held) return;
    dsp.boot();
    if (on_dsp_start) on_dsp_start();
}

}  // namespace sim
