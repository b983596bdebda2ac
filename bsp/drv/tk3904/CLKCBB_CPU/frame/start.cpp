// The engine start and the clock figures that it derives.
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/start.hpp"

#include <iterator>

#include "bsp/clk/steps.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/mailbox.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/operation.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

enum InitType : uint32_t { kCpuRestart, kFullStart, kDspRestart };

constexpr uint32_t kLastExtPllType = TK3904_EXT_PLL_TYPE_1P5M_DPLL;

struct Oscillator {
    uint32_t frequency_10khz;
    uint32_t multiplier;
};

/// By oscillator type, from 1.
constexpr Oscillator kOscillators[] = {{3888, 650}, {1000, 2440}, {1920, 1280}};

/// The clock that drives the DDS.
struct WorkClock {
    uint32_t khz;
    uint32_t cycles_per_125us;
};

struct StartOptions {
    uint32_t oscillator_type;
    uint32_t t0a_khz;
    uint32_t t0b_khz;
    uint32_t ext_pll_type;
    uint32_t init_type;
};

constexpr bool is_dds_frequency(uint32_t khz)
{
    return khz >= 19440 && khz <= 40000;
}

WorkClock CLK_FUNC_CalCoreFreq(uint32_t oscillator_type)
{
    const Oscillator &oscillator = kOscillators[oscillator_type - 1];
    const uint32_t product = oscillator.frequency_10khz * oscillator.multiplier;
    return {product / 8, product / 64};
}

/// The tuning word of a DDS with a 40-bit phase accumulator.
int64_t CLK_FUNC_CalDdsFTW(uint32_t output_khz, uint32_t work_khz)
{
    return (int64_t{output_khz} << 40) / work_khz;
}

void CLK_FUNC_ClockConfig(uint32_t work_khz, uint32_t output_khz, CHANNEL_NUM_T0 t0)
{
    constexpr int64_t kTuningWordsPerDa = 100'000;
    constexpr uint32_t kPpbPerNominalDa = 10'000;
    CLKCBB_DASYSTEMPLL[t0] =
        static_cast<uint32_t>(CLK_FUNC_CalDdsFTW(output_khz, work_khz) / kTuningWordsPerDa);
    ACR_PLLRES_TO_DA[t0] = CLKCBB_DASYSTEMPLL[t0] / kPpbPerNominalDa;
}

uint32_t check_dsp_version()
{
    uint16_t high = 0;
    uint16_t low = 0;
    uint32_t code = read_port(kVersionHighWord, high, "CLK AUX InitCLKCBB: pdrv dsp read 1 return is %d\n");
    if (code != kOk) return code;
    code = read_port(kVersionLowWord, low, "CLK AUX InitCLKCBB: pdrv dsp read 2 return is %d\n");
    if (code != kOk) return code;
    if (join_halves(high, low) == CLKCBB_VERSION) return kOk;
    return fail(kVersionMismatch, "CLK AUX InitCLKCBB: CLKCBB VERSION NOT MATCH\n", kEvents);
}

uint32_t configure_dsp(const StartOptions &options, WorkClock clock)
{
    if (options.init_type == kDspRestart) {
        if (const uint32_t code = CLK_FLOW_SendtSecondInfoToDsp(&g_stSecondInfoToDsp)) {
            return fail(code, "CLK AUX InitCLKCBB: CLK FLOW SendtSecondInfoToDsp return is %d\n");
        }
    }
    const Request request =
        words(options.oscillator_type, high_half(clock.khz), low_half(clock.khz), clock.cycles_per_125us,
              options.t0a_khz, options.t0b_khz, CLKCBB_DDS_FREQ_T0C, options.ext_pll_type,
              options.ext_pll_type, options.init_type);
    return send_command(Command::kConfigureClocks, request,
                        "CLK AUX InitCLKCBB: CLK DRV SendDspCmd return is %d\n");
}

uint32_t reset_cpu_side(const StartOptions &options, WorkClock clock)
{
    CLK_FUNC_ClockConfig(clock.khz, options.t0a_khz, CHN_T0A);
    CLK_FUNC_ClockConfig(clock.khz, options.t0b_khz, CHN_T0B);
    CLK_FUNC_ClockConfig(clock.khz, CLKCBB_DDS_FREQ_T0C, CHN_T0C);

    CLK_FLOW_InitAtr();
    if (const uint32_t code = CLK_FLOW_InitAcr()) {
        return fail(code, "CLK AUX InitCLKCBB: CLK FLOW InitAcr return is %d\n");
    }
    CLK_FLOW_InitCommon();
    if (options.init_type != kCpuRestart) return kOk;

    g_stState.ulSoftResetFlag = 1;
    return checked(CLK_FLOW_InitSoftReset(), "CLK AUX InitCLKCBB: CLK FLOW InitSoftReset return is %d\n");
}

uint32_t start(const StartOptions &options)
{
    if (const uint32_t code = check_dsp_version()) return code;

    const WorkClock clock = CLK_FUNC_CalCoreFreq(options.oscillator_type);
    g_stState.ulOscType = options.oscillator_type;
    g_stState.ulPhaseToNs = 1'000'000 / clock.khz;

    if (options.init_type != kCpuRestart) {
        if (const uint32_t code = configure_dsp(options, clock)) return code;
    }
    return options.init_type == kDspRestart ? kOk : reset_cpu_side(options, clock);
}

}  // namespace

uint32_t CLK_AUX_InitCLKCBB(uint32_t ulOscType, uint32_t ulDDSFreqT0A, uint32_t ulDDSFreqT0B,
                            uint32_t ulExtPllType, uint32_t ulInitType)
{
    if (ulOscType == 0 || ulOscType > std::size(kOscillators) || !is_dds_frequency(ulDDSFreqT0A) ||
        !is_dds_frequency(ulDDSFreqT0B) || ulExtPllType > kLastExtPllType || ulInitType > kDspRestart) {
        return bad_argument("CLK AUX InitCLKCBB: CLKCBB ERR PARA\n");
    }
    if (!dsp_words_installed()) return fail(kNoDspTable, "CLK AUX InitCLKCBB:CLKCBB DSP DRV NOT INSTALL \n");

    const uint32_t code = with_engine_locked("CLK AUX InitCLKCBB:CLKCBB SEM DRV NOT INSTALL \n", [&] {
        return start({ulOscType, ulDDSFreqT0A, ulDDSFreqT0B, ulExtPllType, ulInitType});
    });
    if (code == kOk && ulInitType != kDspRestart) print(kFailures, "Init CLKCBB done \r\n");
    return code;
}

uint32_t CLK_AUX_SetDDSFreqT0C(uint32_t ulDDSFreqT0C)
{
    if (!is_dds_frequency(ulDDSFreqT0C)) return bad_argument("CLK AUX SetDDSFreqT0C: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX SetDDSFreqT0C:CLKCBB SEM DRV NOT INSTALL \n", [&] {
        CLKCBB_DDS_FREQ_T0C = ulDDSFreqT0C;
        return kOk;
    });
}
