// The clock of the chip's time counter.
#include "bsp/clk/sources.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/operations/common.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

// Sets the frequency of the time counter in three places that have to agree: the chip's count
// registers, the DSP and the engine's state. A request is range-checked, then under the lock the
// count is written in two halves, the DSP is told, and last the engine records the choice. Reading
// the frequency back asks the DSP instead of the engine's record.
constexpr ChipField kCountHigh{0x5168, {0, 11}};
constexpr ChipField kCountLow{0x5169, {0, 15}};

/// The counter is loaded with its frequency in Hz less this.
constexpr uint32_t kCountShortfall = 7;

struct RtcClock {
    uint32_t hertz;
    const char *high_failure_line;
    const char *low_failure_line;
};

/// By RTC_FREQ.
constexpr RtcClock kClocks[] = {
    {155'520'000, "CLK AUX SetRTCFre: CLK DRV WriteTK3904REG 155M H return is %d\n",
     "CLK AUX SetRTCFre: CLK DRV WriteTK3904REG 155M L return is %d\n"},
    {125'000'000, "CLK AUX SetRTCFre: CLK DRV WriteTK3904REG 125M H return is %d\n",
     "CLK AUX SetRTCFre: CLK DRV WriteTK3904REG 125M L return is %d\n"},
    {194'400'000, "CLK AUX SetRTCFre: CLK DRV WriteTK3904REG 194M H return is %d\n",
     "CLK AUX SetRTCFre: CLK DRV WriteTK3904REG 194M L return is %d\n"},
};

// For 155'520'000 Hz the count is 155'519'993, or 0x09450BF9, so 0x0945 goes to the high field and
// 0x0BF9 to the low one. The two fields hold 28 bits, and even the count for 194.4 MHz fits, so
// the twelve-bit high field loses nothing. If the high write fails, the low one is not tried.
uint32_t load_count(const RtcClock &clock)
{
    const uint32_t count = clock.hertz - kCountShortfall;
    if (const uint32_t code = write_field(kCountHigh, high_half(count), clock.high_failure_line)) return code;
    return write_field(kCountLow, low_half(count), clock.low_failure_line);
}

// The frequency indexes kClocks directly, so the caller must have checked it. ulRTCFre changes
// only after both register writes and the DSP command have succeeded.
uint32_t set_frequency(uint32_t frequency)
{
    if (const uint32_t code = load_count(kClocks[frequency])) return code;
    const uint32_t code = send_command(Command::kSetRtcFrequency, words(frequency),
                                       "CLK AUX SetRTCFre: CLK DRV SendDspCmd return is %d\n");
    if (code != kOk) return code;
    g_stState.ulRTCFre = frequency;
    print(kChanges, "CLK AUX SetRTCFre, ulRTCFre is 0x%x (0-155.52M, 1-125M, 2-194.4M)\n", frequency);
    return kOk;
}

}  // namespace

uint32_t CLK_AUX_SetRTCFre(uint32_t ulRTCFre)
{
    if (!kRtcFrequencies.has(ulRTCFre)) return bad_argument("CLK AUX SetRTCFre: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX SetRTCFre:CLKCBB SEM DRV NOT INSTALL \n",
                              [&] { return set_frequency(ulRTCFre); });
}

// The locking happens inside ask_dsp, which is why the line for a missing semaphore is passed to
// it.
uint32_t CLK_AUX_GetRTCFre(uint32_t *ulRTCFre)
{
    if (ulRTCFre == nullptr) return bad_argument("CLK AUX GetRTCFre: CLKCBB ERR PARA\n");
    return ask_dsp(Command::kGetRtcFrequency, words(), *ulRTCFre,
                   "CLK AUX GetRTCFre: CLKCBB SEM DRV NOT INSTALL \n",
                   "CLK AUX GetRTCFre: CLK DRV SendDspCmd return is %d\n");
}
