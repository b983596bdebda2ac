// Commands to the DSP program, and single words of its memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "bsp/support/bits.hpp"

namespace bsp::clk {

constexpr uint32_t kLivenessWord = 0x2BD00;
constexpr uint32_t kVersionHighWord = 0x2BD03;
constexpr uint32_t kVersionLowWord = 0x2BD04;
constexpr uint32_t kControlWord = 0x2BD10;

// What each side leaves in the control word and the liveness word to hand it to the other.
constexpr uint16_t kDspMark = 0xAA55;
constexpr uint16_t kCpuMark = 0x55AA;

enum class Command : uint16_t {
    kConfigureClocks = 1,
    kSetPllWorkMode = 2,
    kSetFreqSourceType = 4,
    kWriteWord = 6,
    kReadWord = 7,
    kPutSecondInfo = 8,
    kGetSecondInfo = 9,
    kGetStateCopy = 11,
    kSetRtcFrequency = 13,
    kGetRtcFrequency = 14,
    kSelectSystemSource = 15,
    kSetDelayMode = 17,
    kSetTimeSourceType = 19,
    kSetDelayComp = 21,
    kGetDelayComp = 22,
    kSetPacketT0 = 23,
    kSetManualOffsetMode = 26,
    kStepTime = 27,
    kSetPpsOutClass = 28,
    kGetPpsOutClass = 29,
    kSetLeapSecond = 30,
    kGetLeapSecondInUse = 31,
    kSetTodLosIgnore = 32,
    kGetTodLosIgnore = 33,
    kFreqSourceChanged = 34,
    kTimeSourceChanged = 35,
    kSetTimeEnable = 36,
    kSetInputDelay = 37,
    kGetInputDelay = 38,
    kSetExtProtocol = 39,
    kGetExtProtocol = 40,
    kSetTodFormat = 41,
    kGetTodFormat = 42,
    kSetR520Enable = 43,
    kGetR520Enable = 44,
    kGetLeapSecondSet = 45,
};

using Request = std::array<uint16_t, 70>;
using Reply = std::array<uint16_t, 100>;

/// A request of these words, each cut to 16 bits; the rest is 0.
template <typename... Words>
constexpr Request words(Words... values)
{
    return {static_cast<uint16_t>(values)...};
}

/// The 32-bit value whose upper half is word `first`.
constexpr uint32_t joined(const Reply &reply, size_t first)
{
    return join_halves(reply[first], reply[first + 1]);
}

/// The reply's first 32-bit fields.
template <size_t kCount>
constexpr std::array<uint32_t, kCount> fields_of(const Reply &reply)
{
    std::array<uint32_t, kCount> fields{};
    for (size_t i = 0; i < kCount; ++i) fields[i] = joined(reply, 2 * i);
    return fields;
}

/// One exchange. `failure_line` is printed with the code of a failure.
uint32_t send_command(Command command, const Request &request, const char *failure_line);
uint32_t send_command(Command command, const Request &request, Reply &reply, const char *failure_line);

/// Whether the word functions of the DSP table are installed. The two functions below need them.
bool dsp_words_installed();

/// One access through the memory port. A failure prints `failure_line` with the driver's code, and a port
/// that was not ready is noted for the self-check.
uint32_t read_port(uint32_t address, uint16_t &value, const char *failure_line);
uint32_t write_port(uint32_t address, uint16_t value, const char *failure_line);

}  // namespace bsp::clk
