// A simulated day of each ACR algorithm in a closed loop. The times include the DSP model. To count the
// engine's own instructions, with one dump for each 30 seconds of the new ACR:
//
//   valgrind --tool=callgrind --toggle-collect=CLK_AUX_SecondProcess --toggle-collect=CLK_AUX_GetDFxInfo
//            --toggle-collect='sim::Dsp::serve()' --dump-after=CLK_FUNC_PeriodicCheck --combine-dumps=yes
//            build/native/bsp_bench --benchmark_filter=DayOfAcr/new
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bsp/clk/dfx.h"
#include "bsp/clk/engine.h"
#include "bsp/clk/sources.h"
#include "bsp/clk/time_settings.h"
#include "sim/devices/engine_driver.hpp"

namespace {

constexpr uint32_t kSecondsPerDay = 86'400;
constexpr uint32_t kAcrSource = 2;

bool start_acr(uint32_t algorithm)
{
    CLK_AUX_InstallDspDrvFunc(&sim::EngineDriver::kDspTable);
    CLK_AUX_InstallSemDrvFunc(&sim::EngineDriver::kSemTable);
    return CLK_AUX_InitCLKCBB(1, 38880, 25000, 0, 1) == 0 && CLK_AUX_SetAcrAlgorithm(algorithm) == 0 &&
           CLK_AUX_SetFreqSourceType(CHN_T0A, kAcrSource) == 0;
}

/// Each iteration is one engine second.
void DayOfAcr(benchmark::State &state, uint32_t algorithm)
{
    using Clock = std::chrono::steady_clock;
    sim::Board &board = sim::Board::current();
    sim::Dsp &dsp = board.device<sim::EngineDriver>().dsp;
    dsp.oscillator_ppb = 100;
    dsp.path = {};
    if (!start_acr(algorithm)) return state.SkipWithError("the engine did not start");

    const uint64_t allocations_at_start = board.allocations.operations();
    Clock::duration worst{};
    CLK_DFX_INFO_S snapshot;
    for (auto _ : state) {
        const auto begin = Clock::now();
        if (CLK_AUX_SecondProcess() != 0 || CLK_AUX_GetDFxInfo(&snapshot) != 0) {
            state.SkipWithError("an engine second failed");
            break;
        }
        worst = std::max(worst, Clock::now() - begin);
    }
    state.counters["worst_us"] = std::chrono::duration<double, std::micro>(worst).count();
    state.counters["allocations"] =
        static_cast<double>(board.allocations.operations() - allocations_at_start);
    state.counters["final_ppb"] = dsp.frequency_error_ppb(CHN_T0A);
}
BENCHMARK_CAPTURE(DayOfAcr, new, 1)->Iterations(kSecondsPerDay)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DayOfAcr, old_osc, 0)->Iterations(kSecondsPerDay)->Unit(benchmark::kMicrosecond);

}  // namespace
