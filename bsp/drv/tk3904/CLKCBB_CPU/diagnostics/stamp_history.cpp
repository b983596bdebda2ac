// The histories of the four time stamps, and how long each has stood still.
#include <algorithm>
#include <array>
#include <span>

#include "bsp/drv/tk3904/CLKCBB_CPU/diagnostics/common.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::dfx;

namespace {

/// Everything that belongs to one of T1 to T4.
struct Track {
    uint32_t number;
    CLKCBB_STAMP_STRUCT_S now;
    std::span<CLKCBB_STAMP_STRUCT_S, 300> history;
    uint32_t &changing;
    uint32_t &standing;
};

std::array<Track, 4> tracks()
{
    const auto &dsp = g_stSecondInfoFromDsp;
    auto &data = g_strDFxData;
    auto &kept = g_DFxStateOld;
    return {{
        {1, {dsp.ulFromDspT1Sec, dsp.ulFromDspT1Nan}, data.strStampT1, kept.ulT1ChgCnt, kept.ulT1NoChgCnt},
        {2, {dsp.ulFromDspT2Sec, dsp.ulFromDspT2Nan}, data.strStampT2, kept.ulT2ChgCnt, kept.ulT2NoChgCnt},
        {3, {dsp.ulFromDspT3Sec, dsp.ulFromDspT3Nan}, data.strStampT3, kept.ulT3ChgCnt, kept.ulT3NoChgCnt},
        {4, {dsp.ulFromDspT4Sec, dsp.ulFromDspT4Nan}, data.strStampT4, kept.ulT4ChgCnt, kept.ulT4NoChgCnt},
    }};
}

uint32_t refresh(const Track &track)
{
    const auto report = [&](uint32_t code, const char *line) {
        print(kDfxFailures, line, track.number, code);
        return code;
    };
    if (const uint32_t code =
            CLK_FUNC_SaveStampToArry(track.history.data(), track.now, track.history.extent)) {
        return report(code, "CLK DFx RefreshStamps T%d error, the ret value is:%d.\n");
    }

    // A restart loses the history, but must not end a standstill that the DSP remembered.
    if (g_stState.ulSoftResetFlag == 1 && track.standing != 0) track.history[1] = track.history[0];

    uint32_t same = 0;
    if (const uint32_t code = CLK_FUNC_IsStampSame(track.history.data(), 2, &same)) {
        return report(code, "CLK DFx RefreshStamps IsStampSame T%d error, the ret value is:%d.\n");
    }
    if (const uint32_t code = CLK_FUNC_StampChangeCntRefresh(&track.changing, &track.standing, same)) {
        return report(code, "CLK DFx RefreshStamps StampChangeCntRefresh T%d error, the ret value is:%d.\n");
    }
    return kOk;
}

void raise_maximum(uint32_t &maximum, uint32_t standing)
{
    if (maximum <= standing) maximum = std::min(standing, kLongestLoggedStandstill);
}

}  // namespace

uint32_t CLK_DFx_RefreshStamps(void)
{
    const auto all = tracks();
    for (const Track &track : all) {
        if (const uint32_t code = refresh(track)) return code;
    }

    auto &kept = g_DFxStateOld;
    raise_maximum(kept.ulT1NoChgCntOldMax, kept.ulT1NoChgCnt);
    raise_maximum(kept.ulT2NoChgCntOldMax, kept.ulT2NoChgCnt);

    if (g_stState.ulPTPSourceType != kPtpFromPackets) {
        for (const Track &track : all) track.standing = 0;
        kept.ulT1NoChgCntOldMax = 0;
        kept.ulT2NoChgCntOldMax = 0;
    }
    return kOk;
}
