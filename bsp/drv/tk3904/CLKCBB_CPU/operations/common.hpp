// The bodies that many host operations share. `no_table_line` is printed when the semaphore table is missing,
// `failure_line` with the code of a failed access.
#pragma once

#include <cstdint>

#include "bsp/clk/steps.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/mailbox.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/operation.hpp"
#include "bsp/support/bits.hpp"

namespace bsp::clk {

/// The accepted values of an argument, both ends included.
struct Range {
    uint32_t lowest;
    uint32_t highest;

    [[nodiscard]] constexpr bool has(uint32_t value) const { return value >= lowest && value <= highest; }
};

constexpr Range kOffOrOn{0, 1};
constexpr Range kT0Indexes{CHN_T0A, CHN_T0C};
constexpr Range kFreqSources{kSourcePhysical, kSourceAcr};
constexpr Range kPllWorkModes{kPllTrace, kPllFree};
constexpr Range kTimeSources{CLKCBB_TIME_SOURCE_TYPE_1588, CLKCBB_TIME_SOURCE_TYPE_LOCAL};
constexpr Range kDelayModes{kDelayE2e, kDelayP2p};
constexpr Range kRtcFrequencies{RTC_FREQ_155M, RTC_FREQ_194M};

/// Assigns under the engine mutex. `source` is read only once the mutex is held.
template <typename T>
uint32_t copy_locked(T &target, const T &source, const char *no_table_line)
{
    return with_engine_locked(no_table_line, [&] {
        target = source;
        return kOk;
    });
}

/// Sends one command under the engine mutex.
inline uint32_t tell_dsp(Command command, const Request &request, const char *no_table_line,
                         const char *failure_line)
{
    return with_engine_locked(no_table_line, [&] { return send_command(command, request, failure_line); });
}

/// Sends one command under the engine mutex and, on success, stores the first word of its reply.
inline uint32_t ask_dsp(Command command, const Request &request, uint32_t &answer, const char *no_table_line,
                        const char *failure_line)
{
    return with_engine_locked(no_table_line, [&] {
        Reply reply{};
        const uint32_t code = send_command(command, request, reply, failure_line);
        if (code == kOk) answer = reply[0];
        return code;
    });
}

struct ChipField {
    uint32_t address;
    Bits bits;
};

/// The value is cut to 16 bits; the chip's driver refuses it if it is still too wide for the field.
inline uint32_t write_field(ChipField field, uint32_t value, const char *failure_line)
{
    return checked(CLK_DRV_WriteTK3904REG(field.address, low_half(value), field.bits.first, field.bits.last),
                   failure_line);
}

/// `value` is written only on success.
template <typename Integer>
uint32_t read_field(ChipField field, Integer &value, const char *failure_line)
{
    uint16_t read = 0;
    const uint32_t code = CLK_DRV_ReadTK3904REG(field.address, &read, field.bits.first, field.bits.last);
    if (code == kOk) value = read;
    return checked(code, failure_line);
}

}  // namespace bsp::clk
