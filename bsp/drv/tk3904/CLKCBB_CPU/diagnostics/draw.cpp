// The values that the host draws as graphs.
#include <iterator>

#include "bsp/drv/tk3904/CLKCBB_CPU/diagnostics/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/history.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/time/offsets.hpp"
#include "bsp/support/wrapping.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::dfx;

namespace {

// Division truncates toward zero: a DSP delay of 1010 is drawn as 50, and one of -1010 as -50.
constexpr int32_t kPathDelayUnitNs = 20;
constexpr int32_t kSpikeNs = 50;
constexpr uint32_t kSettlingSeconds = 2;

// A table row is picked with the source type as index, so the rows must keep the order of the
// source type values.
struct SourceRule {
    uint32_t (*draw)(uint32_t t0, CLK_DFX_CLOCK_DRAW_S *out);
    const char *failure_line;
};

/// By source type.
constexpr SourceRule kSourceRules[] = {
    {CLK_DFx_GetDrawPhy, "CLK DFx GetClockDraw: CLK DFx GetDrawPhy error, the ret value is:%d.\n"},
    {CLK_DFx_GetDraw1588, "CLK DFx GetClockDraw: CLK DFx GetDraw1588 error, the ret value is:%d.\n"},
    {CLK_DFx_GetDrawAcr, "CLK DFx GetClockDraw: CLK DFx GetDrawAcr error, the ret value is:%d.\n"},
};

/// This second's time offset without its whole seconds.
int32_t time_offset_ns()
{
    return signed_nanoseconds(g_stData.strAdjustedOffset[0]);
}

// Refreshes the kept values that draw_path_values() copies out. Keeping them apart lets the graph
// repeat its last values while the RTC T0 is not tracing.
void measure_path_values()
{
    auto &kept = g_DFxStateOld;
    const CLKCBB_DSP_DELAY_DATA_STRUCT_S &delays = g_stData.strDspDelayData[0];
    // The mean of the two directions, truncated: 101 and 200 give 150. The sum may wrap, and
    // wrap_add makes that defined.
    kept.slMeanPathDelayOld = wrap_add(g_stData.slDelayDataN, g_stData.slDelayDataP) / 2;
    kept.slTimeOffsetOld = time_offset_ns();
    kept.slDelayPosMinOld = delays.slMinDelayDataP / kPathDelayUnitNs;
    kept.slDelayPosMaxOld = delays.slMaxDelayDataP / kPathDelayUnitNs;
    kept.slDelayPosMeanOld = delays.slMeanDelayDataP / kPathDelayUnitNs;
    kept.slDelayNegMinOld = delays.slMinDelayDataN / kPathDelayUnitNs;
    kept.slDelayNegMaxOld = delays.slMaxDelayDataN / kPathDelayUnitNs;
    kept.slDelayNegMeanOld = delays.slMeanDelayDataN / kPathDelayUnitNs;
}

void draw_path_values(CLK_DFX_CLOCK_DRAW_S &draw)
{
    const auto &kept = g_DFxStateOld;
    draw.slMeanPathDelay = kept.slMeanPathDelayOld;
    draw.slTimeOffset = kept.slTimeOffsetOld;
    draw.slMinPathDelayP = kept.slDelayPosMinOld;
    draw.slMaxPathDelayP = kept.slDelayPosMaxOld;
    draw.slMeanPathDelayP = kept.slDelayPosMeanOld;
    draw.slMinPathDelayN = kept.slDelayNegMinOld;
    draw.slMaxPathDelayN = kept.slDelayNegMaxOld;
    draw.slMeanPathDelayN = kept.slDelayNegMeanOld;
}

/// Counts a second of tracing `source`, and tells whether there have been enough to trust a difference.
bool settle(uint32_t t0, uint32_t source)
{
    // The count goes back to 0 in the first second of tracing or of a new source, as the last
    // snapshot still shows the old state. The seconds after that give 1 and 2, so the fourth
    // second is the first to return true.
    uint32_t &seconds = g_DFxStateOld.ulDrawFilterCnt[t0];
    const bool unchanged = was_tracing(t0) && g_DFxStateOld.ulFreqSourceTypeOld[t0] == source;
    seconds = unchanged ? seconds + 1 : 0;
    if (seconds <= kSettlingSeconds) return false;
    // Held at the limit, so the next unchanged second reaches 3 again and the count cannot
    // overflow.
    seconds = kSettlingSeconds;
    return true;
}

// kInvalidMarker does not count as big. It therefore passes through without_spike() unchanged and
// is not averaged with real offsets.
constexpr bool is_big(int32_t offset)
{
    return (offset > kSpikeNs || offset < -kSpikeNs) && offset != kInvalidMarker;
}

/// A big offset is shown only once it has lasted for three seconds.
int32_t without_spike(int32_t raw, const int32_t (&earlier)[2], uint32_t source)
{
    // With 10 and 12 kept, a raw 90 shows 10. With 80 and 10 kept, the next raw 90 shows 80 for a
    // physical source and 10 for another. With 80 and 70 kept, the offset has lasted, and the mean
    // of the three, 80, is shown.
    if (!is_big(raw)) return raw;
    if (!is_big(earlier[0])) return earlier[0];
    if (is_big(earlier[1])) return wrap_add(wrap_add(earlier[0], earlier[1]), raw) / 3;
    return source == kSourcePhysical ? earlier[0] : earlier[1];
}

// without_spike() must see the history before the new offset is pushed. The raw offset is kept,
// not the drawn one, or an offset that lasts would not be recognised as such.
void draw_t0(uint32_t t0, uint32_t source, int32_t sample, int32_t raw_offset, CLK_DFX_CLOCK_DRAW_S &draw)
{
    auto &earlier = g_DFxStateOld.slFreqOffsetOld[t0];
    draw.slPhaseSub[t0] = sample;
    draw.slFreqOffset[t0] = without_spike(raw_offset, earlier, source);
    g_DFxStateOld.slPhaseSubOld[t0] = sample;
    push_front(earlier, raw_offset);
}

}  // namespace

uint32_t CLK_DFx_GetDrawPhy(uint32_t ulT0Index, CLK_DFX_CLOCK_DRAW_S *pstClockDraw)
{
    if (ulT0Index >= kT0Count || pstClockDraw == nullptr) {
        return failed(kBadArgument, "CLK DFx GetDrawPhy: CLKCBB ERR PARA\n");
    }
    const auto &phase = g_stData.slPhaseData[ulT0Index];
    // phase[0] is this second's value. With readings of 1005 and then 1000 at index 1 and a factor
    // of 2, the change is -10 if 1000 is at index 0.
    const int32_t change = wrap_mul(wrap_sub(phase[0], phase[1]), as_signed(g_stState.ulPhaseToNs));
    // settle() also advances the count, so it has to run once in a second of tracing, whatever the
    // change is.
    const int32_t raw = settle(ulT0Index, kSourcePhysical) ? change : kInvalidMarker;
    draw_t0(ulT0Index, kSourcePhysical, g_stSecondInfoFromDsp.slFromDspPhaseData[ulT0Index], raw,
            *pstClockDraw);
    return kOk;
}

uint32_t CLK_DFx_GetDraw1588(uint32_t ulT0Index, CLK_DFX_CLOCK_DRAW_S *pstClockDraw)
{
    if (ulT0Index >= kT0Count || pstClockDraw == nullptr) {
        return failed(kBadArgument, "CLK DFx GetDraw1588: CLKCBB ERR PARA\n");
    }
    const int32_t delay = wrap_sub(g_stData.slDelayDataP, time_offset_ns());
    // slPhaseSubOld still holds the last sample here; draw_t0() overwrites it below. A delay of
    // 520 with a time offset of 20 and a last sample of 495 gives a change of 5.
    const int32_t change = wrap_sub(delay, g_DFxStateOld.slPhaseSubOld[ulT0Index]);
    const int32_t raw = settle(ulT0Index, kSource1588) ? change : kInvalidMarker;
    draw_t0(ulT0Index, kSource1588, g_stSecondInfoFromDsp.slFromDspDelayDataP, raw, *pstClockDraw);
    return kOk;
}

uint32_t CLK_DFx_GetDrawAcr(uint32_t ulT0Index, CLK_DFX_CLOCK_DRAW_S *pstClockDraw)
{
    if (ulT0Index >= kT0Count || pstClockDraw == nullptr) {
        return failed(kBadArgument, "CLK DFx GetDrawAcr: CLKCBB ERR PARA\n");
    }
    // No frequency offset is computed for an ACR. The marker still enters the history, so older
    // offsets are pushed out and do not feed a later average.
    draw_t0(ulT0Index, kSourceAcr, 0, kInvalidMarker, *pstClockDraw);
    return kOk;
}

// Has to run before CLK_DFx_KeepState in the same second: settle() compares the present state with
// the last snapshot, and a snapshot already renewed would hide a change of source.
uint32_t CLK_DFx_GetClockDraw(CLK_DFX_CLOCK_DRAW_S *pstClockDraw)
{
    constexpr const char *kParameterLine = "CLK DFx GetClockDraw: CLKCBB ERR PARA\n";
    if (pstClockDraw == nullptr) return failed(kBadArgument, kParameterLine);

    if (is_tracing(CLKCBB_RTC_T0)) measure_path_values();
    draw_path_values(*pstClockDraw);

    for (uint32_t t0 = 0; t0 < kT0Count; ++t0) {
        // A T0 that is not tracing repeats its kept sample and the older of its two kept offsets,
        // and its history does not move on.
        if (!is_tracing(t0)) {
            pstClockDraw->slPhaseSub[t0] = g_DFxStateOld.slPhaseSubOld[t0];
            pstClockDraw->slFreqOffset[t0] = g_DFxStateOld.slFreqOffsetOld[t0][1];
            continue;
        }
        const uint32_t source = g_stState.ulFreqSourceType[t0];
        // Guards the table index. The pass stops here, so later T0s are not drawn.
        if (source >= std::size(kSourceRules)) return failed(kOutOfRange, kParameterLine);
        const SourceRule &rule = kSourceRules[source];
        if (const uint32_t code = rule.draw(t0, pstClockDraw)) return failed(code, rule.failure_line);
    }
    return kOk;
}
