// Hides the drawn values that mean nothing in the current configuration.
#include "bsp/drv/tk3904/CLKCBB_CPU/diagnostics/common.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::dfx;

namespace {

// Sets of drawn values. The first two are those of one T0.
constexpr uint32_t kPhase = 1;
constexpr uint32_t kFrequency = 2;
constexpr uint32_t kTimeOffset = 4;
constexpr uint32_t kMeanDelay = 8;
constexpr uint32_t kPathDelays = 16;
constexpr uint32_t kPathValues = kTimeOffset | kMeanDelay | kPathDelays;

// The sets are single bits that may be combined: 12 hides the time offset and the mean delay in
// one call. t0 matters only for the phase and frequency bits.
void hide(uint32_t values, uint32_t t0, CLK_DFX_CLOCK_DRAW_S &draw)
{
    if (values & kPhase) draw.slPhaseSub[t0] = kInvalidMarker;
    if (values & kFrequency) draw.slFreqOffset[t0] = kInvalidMarker;
    if (values & kTimeOffset) draw.slTimeOffset = kInvalidMarker;
    if (values & kMeanDelay) draw.slMeanPathDelay = kInvalidMarker;
    if (values & kPathDelays) {
        draw.slMinPathDelayP = draw.slMaxPathDelayP = draw.slMeanPathDelayP = kInvalidMarker;
        draw.slMinPathDelayN = draw.slMaxPathDelayN = draw.slMeanPathDelayN = kInvalidMarker;
    }
}

/// What a frequency source hides while time recovery is off, and with each kind of time source.
struct Hidden {
    // Used whenever time recovery is off, before the time source is looked at.
    uint32_t time_off;
    uint32_t time_1588;
    uint32_t time_atr;
    uint32_t time_other;
};

// Differs from kPathValues by leaving the time offset visible.
constexpr uint32_t kAnyDelay = kMeanDelay | kPathDelays;
// The six delays per direction are left out, so they stay visible under an ACR unless another rule
// hides them.
constexpr uint32_t kAcrValues = kPhase | kFrequency | kMeanDelay;

// The frequency source is the row index. A physical source with 1588 time, for example, hides only
// the six delays per direction and leaves the time offset and the mean delay visible.
constexpr Hidden kHiddenBySource[] = {
    {kPathValues, kPathDelays, kMeanDelay, kAnyDelay},                                     // physical
    {kPhase | kPathValues, kPhase | kPathDelays, kPhase | kAnyDelay, kPhase | kAnyDelay},  // 1588
    {kAcrValues | kTimeOffset, kAcrValues, kAcrValues, kAcrValues},                        // ACR
};

uint32_t hidden_by_sources(uint32_t freq_source, uint32_t time_enable, uint32_t time_source)
{
    // An unknown source or enable value hides nothing, and the check also keeps the index inside
    // the table.
    if (freq_source > kSourceAcr || time_enable > 1) return 0;
    const Hidden &hidden = kHiddenBySource[freq_source];
    if (time_enable == 0) return hidden.time_off;
    if (time_source == CLKCBB_TIME_SOURCE_TYPE_1588) return hidden.time_1588;
    return time_source == CLKCBB_TIME_SOURCE_TYPE_ATR ? hidden.time_atr : hidden.time_other;
}

}  // namespace

// Works on values already drawn, so it must follow CLK_DFx_GetClockDraw, which would overwrite the
// markers.
uint32_t CLK_DFx_DrawInhibit(uint32_t ulTimeSourceType, uint32_t ulTimeEnable, uint32_t ulPTPSourceType,
                             CLK_DFX_CLOCK_DRAW_S *pstClockDraw)
{
    if (pstClockDraw == nullptr) return failed(kBadArgument, "CLK DFx DrawInhibit: CLKCBB ERR PARA\n");

    for (uint32_t t0 = 0; t0 < kT0Count; ++t0) {
        if (!is_tracing(t0)) hide(kPhase | kFrequency, t0, *pstClockDraw);
    }

    // The path values exist once, not per T0, and follow the RTC T0. Its sets are gathered with
    // OR, so a later rule can hide more but cannot reveal anything. A tracing RTC T0 on a physical
    // source with time off starts with 4 + 8 + 16 = 28.
    const uint32_t rtc_t0 = CLKCBB_RTC_T0;
    uint32_t values = hidden_by_sources(g_stState.ulFreqSourceType[rtc_t0], ulTimeEnable, ulTimeSourceType);
    if (!is_tracing(rtc_t0)) values |= kPathValues;
    if (ulPTPSourceType != kPtpFromPackets) values |= kAnyDelay;
    if (ulTimeSourceType == CLKCBB_TIME_SOURCE_TYPE_LOCAL) values |= kTimeOffset;
    hide(values, rtc_t0, *pstClockDraw);
    return kOk;
}
