// One simulated day of each ACR on the engine's own code, as two digests of the DAs that it delivered.
// The digests are there to be the same on every target. That the loop holds the frequency is checked on the
// way, with the limits that the engine is built for, so that a digest is never that of a broken loop.
#include <cstdint>
#include <cstdio>

#include "bsp/clk/dfx.h"
#include "bsp/clk/engine.h"
#include "bsp/clk/sources.h"
#include "bsp/clk/time_settings.h"
#include "bsp/host.h"
#include "tests/engine_day/plant.hpp"
#include "tests/engine_day/runtime/system.hpp"

namespace {

constexpr uint32_t kDaySeconds = 86'400;
constexpr uint32_t kStepSecond = kDaySeconds / 2;
constexpr int32_t kStepPNs = 50'000;
constexpr int32_t kStepNNs = -30'000;

enum Algorithm : uint32_t { kOldOscAcr, kNewAcr };
constexpr uint32_t kAcrSource = 2;
constexpr uint32_t kT0 = CHN_T0A;

struct Day {
    const char *name;
    Algorithm algorithm;
    int32_t oscillator_ppb;    ///< how far the oscillator is off at the nominal DA
    uint32_t pull_in_seconds;  ///< after which the error stays within the limit
    int64_t limit_ps;          ///< of the true frequency error, per second
};

// The old-oscillator ACR runs second, so that it too starts afresh: the switch of algorithm starts it.
constexpr Day kDays[] = {{"new", kNewAcr, 100, 4000, 3000}, {"old", kOldOscAcr, 200, 2500, 15'000}};

/// 64-bit FNV-1a over a DA's four bytes, the lowest first.
uint64_t hashed(uint64_t hash, int32_t da)
{
    constexpr uint64_t kPrime = 0x0000'0100'0000'01B3;
    const auto bits = static_cast<uint32_t>(da);
    for (int byte = 0; byte < 4; ++byte) hash = (hash ^ ((bits >> (8 * byte)) & 0xFF)) * kPrime;
    return hash;
}

/// Ends the program with a message. The second is 0 for a failure before the first.
[[noreturn]] void fail(const char *name, const char *step, uint32_t second, uint32_t code)
{
    char line[160];
    const int result =
        second == 0 ? sprintf_s(line, sizeof line, "engine_day: %s ACR: %s failed: %u\n", name, step, code)
                    : sprintf_s(line, sizeof line, "engine_day: %s ACR: %s failed in second %u: %u\n", name,
                                step, second, code);
    if (result == 0) {
        size_t length = 0;
        while (line[length] != '\0') ++length;
        day::write_all(day::kStandardError, line, length);
    }
    day::exit_process(1);
}

day::Dsp dsp;
CLK_DFX_INFO_S snapshot;

/// Starts the engine in full as the board does, puts T0A on ACR and runs it for a day with a step in the
/// path delays at noon. A failure ends the program with a message and 1.
uint64_t digest(const Day &plan)
{
    dsp.boot(plan.oscillator_ppb);
    uint32_t code = CLK_AUX_InstallDspDrvFunc(&day::Dsp::kDspTable);
    if (code == 0) code = CLK_AUX_InstallSemDrvFunc(&day::Dsp::kSemTable);
    if (code == 0) code = CLK_AUX_InitCLKCBB(1, 38'880, 25'000, 0, 1);
    if (code != 0) fail(plan.name, "the engine start", 0, code);
    code = CLK_AUX_SetAcrAlgorithm(plan.algorithm);
    if (code == 0) code = CLK_AUX_SetFreqSourceType(kT0, kAcrSource);
    if (code != 0) fail(plan.name, "putting T0A on ACR", 0, code);

    uint64_t hash = 0xCBF2'9CE4'8422'2325;
    for (uint32_t second = 1; second <= kDaySeconds; ++second) {
        if (second == kStepSecond) {
            dsp.path.path_p_ns += kStepPNs;
            dsp.path.path_n_ns += kStepNNs;
        }
        if ((code = CLK_AUX_SecondProcess()) != 0) fail(plan.name, "the second", second, code);
        if ((code = CLK_AUX_GetDFxInfo(&snapshot)) != 0) fail(plan.name, "the snapshot", second, code);
        int32_t da = 0;
        if (dsp.take_orders(da) != 1) fail(plan.name, "the DSP's orders", second, 0);
        hash = hashed(hash, da);

        const int64_t error_ps = dsp.frequency_error_ps(kT0);
        if (second > plan.pull_in_seconds && (error_ps > plan.limit_ps || error_ps < -plan.limit_ps)) {
            fail(plan.name, "holding the frequency (error in ps/s)", second,
                 static_cast<uint32_t>(error_ps < 0 ? -error_ps : error_ps));
        }
    }
    return hash;
}

}  // namespace

int day::run()
{
    for (const Day &plan : kDays) {
        const uint64_t hash = digest(plan);
        if (std::printf("%s %llu\n", plan.name, static_cast<unsigned long long>(hash)) < 0) return 1;
    }
    return 0;
}
