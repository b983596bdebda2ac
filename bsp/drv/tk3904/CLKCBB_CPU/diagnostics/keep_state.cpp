// Remembers this second for the next one's comparisons.
#include <algorithm>
#include <type_traits>

#include "bsp/drv/tk3904/CLKCBB_CPU/diagnostics/common.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::dfx;

namespace {

// Taken from the delay history but used for the phase history too, so both arrays must have the
// same length.
constexpr uint32_t kKeptSeconds = std::extent_v<decltype(g_DFxStateOld.strDelayDataPOld)>;
constexpr uint32_t kKeptDelayModes = std::extent_v<decltype(g_DFxStateOld.ulDelayModeOld)>;

/// While a T0 is ignoring, its history repeats the newest entry instead of taking a disturbed sample.
bool is_ignoring(uint32_t t0)
{
    // The second of the switch itself is not ignored. Its sample enters the history, so the
    // repeats that follow copy a value from after the switch.
    return g_stState.ulIgnoreCnt[t0] != 0 && g_stState.ulModeSwitchFlag[t0] != 1;
}

uint32_t keep_phase(uint32_t t0)
{
    // The raw sample is kept even while the history is ignoring.
    g_DFxStateOld.slPhaseSubOld[t0] = g_stSecondInfoFromDsp.slFromDspPhaseData[t0];

    auto &history = g_DFxStateOld.slPhaseDataOld[t0];
    // With a newest entry of 100 and a disturbed sample of 900, the history takes 100 again. It
    // keeps moving by one place a second, so old entries still leave it on time.
    const int32_t phase = is_ignoring(t0) ? history[0] : g_stData.slPhaseData[t0][0];
    if (const uint32_t code = CLK_FUNC_SaveS32ToArry(history, phase, kKeptSeconds)) {
        return failed(
            code, t0,
            "CLK DFx KeepState:DFx State Old.slPhaseDataOld error, the ret value is:%d, ulT0Index = %d.\n");
    }
    return kOk;
}

uint32_t keep_forward_delay(uint32_t t0)
{
    const auto &dsp = g_stSecondInfoFromDsp;
    // The next CLK_DFx_GetDraw1588 subtracts this value to get the change over a second.
    g_DFxStateOld.slPhaseSubOld[t0] = dsp.slFromDspDelayDataP;

    const CLKCBB_OFFSET_STRUCT_S sent{SIGN_POSITIVE, dsp.ulFromDspT1Sec, dsp.ulFromDspT1Nan};
    const CLKCBB_OFFSET_STRUCT_S received{SIGN_POSITIVE, dsp.ulFromDspT2Sec, dsp.ulFromDspT2Nan};
    CLKCBB_OFFSET_STRUCT_S delay{};
    // The forward delay is the receive stamp T2 less the send stamp T1, and borrowing between
    // seconds and nanoseconds is left to the subtraction.
    if (const uint32_t code = CLK_FUNC_StrOffsetSub(received, sent, &delay)) {
        return failed(
            code, t0,
            "CLK DFx KeepState: CLK FUNC StrOffsetSub error, the ret value is:%d, ulT0Index = %d.\n");
    }

    auto &history = g_DFxStateOld.strDelayDataPOld;
    if (is_ignoring(t0)) delay = history[0];
    if (const uint32_t code = CLK_FUNC_SaveStrOffsetToArry(history, delay, kKeptSeconds)) {
        return failed(
            code, t0,
            "CLK DFx KeepState:DFx State Old.strDelayDataPOld error, the ret value is:%d, ulT0Index = %d.\n");
    }
    return kOk;
}

uint32_t keep_sample(uint32_t t0)
{
    if (g_stState.ulFreqSourceType[t0] == kSourcePhysical) return keep_phase(t0);
    if (g_stState.ulFreqSourceType[t0] == kSource1588) return keep_forward_delay(t0);
    // Other sources, such as an ACR, have no sample, so 0 is kept and both histories stay as they
    // are.
    g_DFxStateOld.slPhaseSubOld[t0] = 0;
    return kOk;
}

}  // namespace

// Has to come last in a second's work. It overwrites the values that the other steps compare with
// and clears the switch flags that they read.
uint32_t CLK_DFx_KeepState(void)
{
    auto &kept = g_DFxStateOld;
    if (const uint32_t code =
            CLK_FUNC_SaveU32ToArry(kept.ulDelayModeOld, g_stState.ulDelayMode, kKeptDelayModes)) {
        return failed(code, "CLK DFx KeepState: Delay error, the ret value is:%d.\n");
    }
    std::ranges::copy(g_stState.ulPllWorkMode, kept.ulPllWorkModeOld);
    std::ranges::copy(g_stState.ulFreqSourceType, kept.ulFreqSourceTypeOld);
    std::ranges::copy(g_stData.slDacData, kept.slDacDataOld);
    kept.ulTimeSynEnableOld = g_stState.ulTimeEnable;
    g_strDFxData.ulBoardClass = g_stState.ulBoardClass;

    for (uint32_t t0 = 0; t0 < kT0Count; ++t0) {
        // Comes before the two lines below, because is_ignoring() depends on the count and on the
        // flag. An ignore count of 3 set earlier in this second thus covers this snapshot and the
        // next two.
        if (const uint32_t code = keep_sample(t0)) return code;
        count_down(g_stState.ulIgnoreCnt[t0]);
        g_stState.ulModeSwitchFlag[t0] = 0;
    }
    count_down(g_stState.ulOffsetIgnoreCnt);
    // Like the switch flags, it lasts for one snapshot only.
    g_stState.ulSoftResetFlag = 0;
    return kOk;
}
