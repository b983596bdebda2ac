// The check of the way to the chip and of the engine's own state.
#include <algorithm>
#include <utility>

#include "bsp/clk/status.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/operations/common.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

// Tests the path to the DSP and the chip, and the engine's own state, and gathers what it finds
// into a mask of fault bits. The DSP is tested by a handshake on a shared word, the chip by
// writing a register and reading it back, and the state by range checks. Trouble flags noted
// between checks are collected and cleared on the way. The mask goes out through the pointer,
// separately from the return code, so a caller must look at both: a silent DSP together with port
// trouble gives 0x9.
constexpr uint32_t kDspNotAlive = bit(0);
constexpr uint32_t kRegisterTestFailed = bit(1);
constexpr uint32_t kMailboxTrouble = bit(2);
constexpr uint32_t kPortTrouble = bit(3);
constexpr uint32_t kStateOutOfRange = bit(4);

constexpr ChipField kTestRegister{2, {0, 15}};
constexpr uint16_t kTestPattern = 0x5555;
// The test register is expected to return the complement of what was written, so 0x5555 must come
// back as 0xAAAA. Reading the pattern back unchanged counts as a failure.
constexpr uint16_t kInvertedPattern = 0xAAAA;

constexpr Range kOscillatorTypes{1, 3};

bool all_within(const uint32_t (&per_t0)[kT0Count], Range range)
{
    return std::ranges::all_of(per_t0, [&](uint32_t value) { return range.has(value); });
}

// One bad value in one T0 is enough to fail. A state that is still all zero fails too, because the
// oscillator type must be 1 to 3.
bool is_in_range(const CLK_STATE_STRUCT_S &state)
{
    return all_within(state.ulLockSuccess, kOffOrOn) && all_within(state.ulPllWorkMode, kPllWorkModes) &&
           all_within(state.ulFreqSourceType, kFreqSources) && kTimeSources.has(state.ulTimeSourceType) &&
           kOffOrOn.has(state.ulTimeEnable) && kDelayModes.has(state.ulDelayMode) &&
           kOffOrOn.has(state.ulAcrEnable) && kOscillatorTypes.has(state.ulOscType) &&
           kRtcFrequencies.has(state.ulRTCFre);
}

uint32_t read_word(uint32_t address, uint16_t &value)
{
    return read_port(address, value, "CLK AUX CheckClkCBB: pdrv dsp read return is %d\n");
}

// Reading the flag also clears it, so an event is reported by one check and not again until it is
// set anew.
bool take_flag(uint32_t &flag)
{
    return std::exchange(flag, 0) == 1;
}

/// Every step runs, whatever became of those before it.
uint32_t check(uint32_t &result)
{
    uint32_t faults = 0;
    uint16_t value = 0;  // a failed read leaves the value of the read before it

    read_word(kLivenessWord, value);
    if (value == kDspMark) {
        // Overwrites the DSP's mark, so the next check finds kDspMark only if the DSP has written
        // it again in between.
        write_port(kLivenessWord, kCpuMark, "CLK AUX CheckClkCBB: pdrv dsp write return is %d\n");
    } else {
        faults |= kDspNotAlive;
    }

    write_field(kTestRegister, kTestPattern, "CLK_AUX CheckClkCBB: CLK DRV WriteTK3904REG return is %d\n");
    read_field(kTestRegister, value, "CLK AUX CheckClkCBB: CLK DRV ReadTK3904REG return is %d\n");
    if (value != kInvertedPattern) faults |= kRegisterTestFailed;

    // This is the only access whose code is returned; failures of the earlier ones show up only
    // through the value compared.
    const uint32_t code = read_word(kControlWord, value);
    // Goes through the shared flag instead of the mask, so a bad control word and mailbox trouble
    // noted earlier end in the same fault bit just below.
    if (value != kDspMark) g_strClkCbbCheck.ulMailBoxAbnFlag = 1;

    if (take_flag(g_strClkCbbCheck.ulMailBoxAbnFlag)) faults |= kMailboxTrouble;
    if (take_flag(g_strClkCbbCheck.ulHpiAbnFlag)) faults |= kPortTrouble;
    if (!is_in_range(g_stState)) faults |= kStateOutOfRange;

    result = faults;
    return code;
}

}  // namespace

// The DSP word table is checked before the pointer and before locking, because the check relies on
// it for the port reads and writes.
uint32_t CLK_AUX_CheckClkCBB(uint32_t *pulChekCLKCBB)
{
    if (!dsp_words_installed())
        return fail(kNoDspTable, "CLK AUX CheckClkCBB: CLKCBB DSP DRV NOT INSTALL \n");
    if (pulChekCLKCBB == nullptr) return bad_argument("CLK AUX CheckClkCBB: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX CheckClkCBB: CLKCBB SEM DRV NOT INSTALL \n",
                              [&] { return check(*pulChekCLKCBB); });
}
