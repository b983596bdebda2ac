/*
 * Exchanges commands and replies with the DSP program through fixed words of its memory, reached
 * by the installed driver functions. A control word says whose turn it is: the CPU waits for the
 * DSP's mark, writes the command and its input, leaves its own mark, then waits for the DSP's mark
 * again and reads the output. Port failures and time-outs also set flags in g_strClkCbbCheck,
 * which nothing here clears. No lock is taken, so callers must let one exchange finish before the
 * next begins.
 */
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/mailbox.hpp"

#include <span>

#include "bsp/clk/steps.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"

namespace bsp::clk {
namespace {

constexpr uint32_t kCommandWord = 0x2BD11;
// The 70 input words fill 0x2BD13 to 0x2BD58, and the 100 output words 0x2BD79 to 0x2BDDC, so the
// two areas do not overlap.
constexpr uint32_t kFirstInputWord = 0x2BD13;
constexpr uint32_t kFirstOutputWord = 0x2BD79;

// Few polls suffice here because the mailbox should already be idle; the long limit is for a
// command being carried out. Both count reads, not time, so the real wait depends on the speed of
// the port.
constexpr uint32_t kIdlePolls = 3;
constexpr uint32_t kReplyPolls = 10000;

constexpr uint32_t kChipType = 0;
constexpr uint32_t kPortNotReadyBefore = 6;
constexpr uint32_t kPortNotReadyAfter = 7;

constexpr char kReadFailed[] = "CLK DRV SendDspCmd: pdrv dsp read error, the ret value is:%d.\n";
constexpr char kWriteFailed[] = "CLK DRV SendDspCmd: pdrv dsp write error, the ret value is:%d.\n";

// Every port access ends here, so these two driver codes are noted for the self-check whichever
// caller met them.
uint32_t port_result(uint32_t code, const char *failure_line)
{
    if (code == kPortNotReadyBefore || code == kPortNotReadyAfter) g_strClkCbbCheck.ulHpiAbnFlag = 1;
    return checked(code, failure_line);
}

/// The driver has a code 4 of its own, so a time-out is told apart by a flag.
struct Wait {
    uint32_t code;
    bool timed_out;
};

/// Polls until the DSP hands the mailbox over.
Wait await_dsp(uint32_t polls)
{
    for (uint32_t poll = 0; poll < polls; ++poll) {
        uint16_t control = 0;
        // A failed read ends the wait at once and is not a time-out, so collect() leaves the
        // control word alone.
        if (const uint32_t code = read_port(kControlWord, control, kReadFailed)) return {code, false};
        // The same mark means idle before a command and reply ready after one.
        if (control == kDspMark) return {kOk, false};
    }
    g_strClkCbbCheck.ulMailBoxAbnFlag = 1;
    return {fail(kMailboxNotIdle, "CLK DRV SendDspCmd: ACCESS DSP ERRO \n", kEvents), true};
}

// Sends all 70 words, unused zeros included, so nothing of an earlier request remains in the input
// area.
uint32_t post(uint16_t command, std::span<const uint16_t> request)
{
    if (const uint32_t code = write_port(kCommandWord, command, kWriteFailed)) return code;
    uint32_t address = kFirstInputWord;
    for (const uint16_t word : request) {
        if (const uint32_t code = write_port(address++, word, kWriteFailed)) return code;
    }
    // Must be the last write: it hands the mailbox over, and the DSP could otherwise act on a
    // half-written request.
    return write_port(kControlWord, kCpuMark, kWriteFailed);
}

uint32_t collect(std::span<uint16_t> reply)
{
    const Wait wait = await_dsp(kReplyPolls);
    if (wait.timed_out) {
        // Free the mailbox, or every later command would find it busy.
        if (const uint32_t code = write_port(kControlWord, kDspMark, kWriteFailed)) return code;
    }
    // After a time-out this still returns kMailboxNotIdle; the freed mailbox does not turn the
    // lost command into a success.
    if (wait.code != kOk) return wait.code;

    uint32_t address = kFirstOutputWord;
    for (uint16_t &word : reply) {
        if (const uint32_t code = read_port(address++, word, kReadFailed)) return code;
    }
    return kOk;
}

}  // namespace

bool dsp_words_installed()
{
    return g_stCLKCBBDspDrvFunc.pdrv_dsp_read != nullptr && g_stCLKCBBDspDrvFunc.pdrv_dsp_write != nullptr;
}

uint32_t read_port(uint32_t address, uint16_t &value, const char *failure_line)
{
    return port_result(g_stCLKCBBDspDrvFunc.pdrv_dsp_read(address, &value, kChipType), failure_line);
}

uint32_t write_port(uint32_t address, uint16_t value, const char *failure_line)
{
    return port_result(g_stCLKCBBDspDrvFunc.pdrv_dsp_write(address, value, kChipType), failure_line);
}

// Adds the caller's own failure line to the one printed inside the exchange. After a failure the
// reply may be only partly filled.
uint32_t send_command(Command command, const Request &request, Reply &reply, const char *failure_line)
{
    return checked(CLK_DRV_SendDspCmd(static_cast<uint16_t>(command), request.data(), reply.data()),
                   failure_line);
}

uint32_t send_command(Command command, const Request &request, const char *failure_line)
{
    Reply unused{};
    return send_command(command, request, unused, failure_line);
}

}  // namespace bsp::clk

using namespace bsp::clk;

// The sizes in the parameter list are not enforced by C++, yet 70 words are read and up to 100
// written, so both buffers must be that long.
uint32_t CLK_DRV_SendDspCmd(uint16_t usCmdID, const uint16_t usParaIn[70], uint16_t usParaOut[100])
{
    if (usParaIn == nullptr || usParaOut == nullptr)
        return bad_argument("CLK DRV SendDspCmd:CLKCBB ERR PARA \n");
    if (!dsp_words_installed()) return fail(kNoDspTable, "CLK DRV SendDspCmd:CLKCBB DSP DRV NOT INSTALL \n");

    // If the mailbox is still busy after the short wait, nothing is written, so an exchange under
    // way is not disturbed.
    if (const uint32_t code = await_dsp(kIdlePolls).code) return code;
    if (const uint32_t code = post(usCmdID, {usParaIn, std::tuple_size_v<Request>})) return code;
    return collect({usParaOut, std::tuple_size_v<Reply>});
}
