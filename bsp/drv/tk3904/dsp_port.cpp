// The register port through which the processor reaches the DSP's memories, one word at a time.
#include "bsp/drv/tk3904/access.hpp"
#include "bsp/drv/tk3904/fields.hpp"
#include "bsp/support/mutex_guard.hpp"
#include "bsp/tk3904/dsp.h"

using namespace bsp;
using namespace bsp::tk3904;

namespace {

constexpr uint32_t kStatus = 0x20;
constexpr uint32_t kCommand = 0x21;
constexpr uint32_t kAddressHigh = 0x22;
constexpr uint32_t kAddressLow = 0x23;
constexpr uint32_t kReadData = 0x24;
constexpr uint32_t kWriteData = 0x25;

constexpr uint32_t kReadyBit = 0;
constexpr Bits kUpperAddressBits{16, 19};
enum PortCommand : uint16_t { kIdle, kRead, kWrite };

constexpr uint32_t kNotReadyBefore = 6;
constexpr uint32_t kNotReadyAfter = 7;

// Gives up after 10,000 polls of 500 ns, about 5 ms plus the reads. The delay sits between the
// read and the test, so even a ready port costs one delay.
bool becomes_ready(const RawRegisters &chip)
{
    constexpr int kPolls = 10'000;
    for (int poll = 0; poll < kPolls; ++poll) {
        const uint16_t status = chip.load(kStatus);
        TK3904_Delay_1ns(500);
        if (has_bit(status, kReadyBit)) return true;
    }
    return false;
}

// The lock covers the whole exchange because address, data and command share one set of registers,
// and a transfer in between would change the address. The result tells which step failed, and word
// changes only after a successful read.
uint32_t transfer(PortCommand command, uint32_t word_address, uint16_t &word, uint32_t chip_type)
{
    const RawRegisters chip;
    if (!chip) return kNoWindow;
    const MutexGuard lock(register_mutex(chip_type));
    if (!lock) return kLockFailed;
    if (!becomes_ready(chip)) return kNotReadyBefore;

    // Word 0x20000 is byte 0x40000: the high register gets 4 and the low one 0.
    const uint32_t byte_address = 2 * word_address;
    chip.store(kAddressHigh, low_half(kUpperAddressBits.of(byte_address)));
    chip.store(kAddressLow, low_half(byte_address));
    // The data must be in place before the command starts the write. Idle is stored ahead of the
    // command so that equal commands in a row remain separate.
    if (command == kWrite) chip.store(kWriteData, word);
    chip.store(kCommand, kIdle);
    chip.store(kCommand, command);

    const bool done = becomes_ready(chip);
    if (done && command == kRead) word = chip.load(kReadData);
    // Done after a timeout as well, so the next transfer starts from idle.
    chip.store(kCommand, kIdle);
    return done ? kOk : kNotReadyAfter;
}

}  // namespace

uint32_t TK3904_ZSP_MpiReady(uint32_t /*ulTk3904Type*/)
{
    const RawRegisters chip;
    return status_of(chip && becomes_ready(chip));
}

uint32_t TK3904_ZSP_SocRead(uint32_t ulAddrOffset, uint16_t *pusData, uint32_t ulTk3904Type)
{
    if (pusData == nullptr) return kNullPointer;
    return transfer(kRead, ulAddrOffset, *pusData, ulTk3904Type);
}

uint32_t TK3904_ZSP_SocWrite(uint32_t ulAddrOffset, uint16_t data, uint32_t ulTk3904Type)
{
    return transfer(kWrite, ulAddrOffset, data, ulTk3904Type);
}
