// Adaptive time recovery: the time offset from the minimum delays of the quietest window.
#include <algorithm>
#include <array>
#include <span>

#include "bsp/clk/steps.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/start.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/time/offsets.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

constexpr uint32_t kWindowSeconds = 300;
constexpr uint32_t kSecondsPerDay = 86'400;
constexpr int32_t kAboutAsQuietNs = 500;

// The two places of a quietest window's figures.
constexpr size_t kToday = 0;
constexpr size_t kReference = 1;

/// One direction's share of the engine's data.
struct Direction {
    int32_t CLKCBB_DSP_DELAY_DATA_STRUCT_S::*min_delay;
    int32_t &pdv;
    int32_t (&quietest_pdv)[2];
    int32_t (&quietest_delay)[2];
    const char *quieter_line;
    const char *remeasured_line;
};

constexpr Direction kP{&CLKCBB_DSP_DELAY_DATA_STRUCT_S::slMinDelayDataP,
                       g_stData.slPDVPostive,
                       g_stData.slMinPDVPostive,
                       g_stData.slAtrMinDelayP,
                       "PdvPostive change small,PDV now is 0x%x,slAtrMinDelayP is 0x%x \n ",
                       "atr ran after 1 day,PdvPostive become small,PDV is 0x%x,slAtrMinDelayP is 0x%x \n "};

constexpr Direction kN{&CLKCBB_DSP_DELAY_DATA_STRUCT_S::slMinDelayDataN,
                       g_stData.slPDVNegative,
                       g_stData.slMinPDVNegative,
                       g_stData.slAtrMinDelayN,
                       "PdvNegative change small,PDV now is 0x%x,slAtrDelayN is 0x%x \n ",
                       "atr ran after 1 day,PdvNegative become small,PDV is 0x%x,slAtrMinDelayN is 0x%x \n "};

using Window = std::array<int32_t, kWindowSeconds>;

int32_t spread(std::span<const int32_t> values)
{
    const auto [smallest, largest] = std::ranges::minmax(values);
    return wrap_sub(largest, smallest);
}

Window newest_window(const Direction &direction)
{
    Window window;
    std::ranges::transform(g_stData.strDspDelayData, window.begin(), direction.min_delay);
    return window;
}

void track_quietest_window(const Direction &direction, const Window &window)
{
    if (direction.pdv < direction.quietest_pdv[kToday]) {
        direction.quietest_pdv[kToday] = direction.pdv;
        direction.quietest_delay[kToday] = std::ranges::min(window);
        print(kEvents, direction.quieter_line, direction.pdv, direction.quietest_delay[kToday]);
    }

    const uint32_t seconds = g_stState.ulATRTime;
    if (seconds <= kSecondsPerDay) {
        direction.quietest_pdv[kReference] = direction.quietest_pdv[kToday];
        direction.quietest_delay[kReference] = direction.quietest_delay[kToday];
    } else if (seconds % kSecondsPerDay == 1) {
        push_front(direction.quietest_pdv, INT32_MAX);
        push_front(direction.quietest_delay, INT32_MAX);
    }
}

int32_t excess_pdv(const Direction &direction)
{
    return wrap_sub(direction.pdv, direction.quietest_pdv[kReference]);
}

bool remeasure_if_quiet(const Direction &direction, const int32_t *window)
{
    const int32_t excess = excess_pdv(direction);
    if (excess <= -kAboutAsQuietNs || excess >= kAboutAsQuietNs) return false;
    direction.quietest_delay[kReference] = std::ranges::min(std::span(window, kWindowSeconds));
    print(kEvents, direction.remeasured_line, direction.quietest_pdv[kReference],
          direction.quietest_delay[kReference]);
    return true;
}

uint32_t adjust_time()
{
    g_stState.ulATRIgnore = kWindowSeconds;  // until the delays from before the adjustment are gone
    CLKCBB_OFFSET_STRUCT_S offset{};
    const uint32_t code =
        CLK_FUNC_CalculateOffset(kP.quietest_delay[kReference], kN.quietest_delay[kReference], &offset);
    if (code != kOk) return fail(code, "CLK FLOW ATRTime: CLK FUNC CalculateOffset return is %d\n");
    record_offset(offset);
    print(kEvents, "ATR Now Send Offset sign is 0x%x, Sec is 0x%x, Nan is 0x%x\n", offset.ulSign,
          offset.ulSec, offset.ulNan);
    return kOk;
}

}  // namespace

uint32_t CLK_FLOW_ATRTime()
{
    if (g_stState.ulATRTime == 0 && g_stState.ulRudeFreqFailFlag[CLKCBB_RTC_T0] != 0) CLK_FLOW_InitAtr();
    if (g_stState.ulUniformSecFlag == 1) return kOk;
    ++g_stState.ulATRTime;

    const Window window_p = newest_window(kP);
    const Window window_n = newest_window(kN);
    kP.pdv = spread(window_p);
    kN.pdv = spread(window_n);

    print(kAtrDetail, "ATR Ignore Counter is %d \n", g_stState.ulATRIgnore);
    const bool pausing = g_stState.ulATRIgnore != 0;
    if (pausing) --g_stState.ulATRIgnore;
    if (pausing || g_stState.ulATRTime <= kWindowSeconds) {
        record_offset({});
        return kOk;
    }

    track_quietest_window(kP, window_p);
    track_quietest_window(kN, window_n);

    uint32_t adjust = 0;
    if (const uint32_t code = CLK_FUNC_IsAtrAdjust(window_p.data(), window_n.data(), &adjust)) {
        return fail(code, "CLK FLOW ATRTime: CLK FUNC IsAtrAdjust return is %d\n");
    }
    return adjust == 1 ? adjust_time() : kOk;
}

uint32_t CLK_FUNC_IsAtrAdjust(const int32_t *slMindelayArryP, const int32_t *slMindelayArryN,
                              uint32_t *pulIsSendFlag)
{
    if (slMindelayArryP == nullptr || slMindelayArryN == nullptr || pulIsSendFlag == nullptr) {
        return bad_argument("CLK FUNC IsAtrAdjust: CLKCBB ERR PARA\n");
    }
    const bool first_day = g_stState.ulATRTime < kSecondsPerDay;
    const bool quiet_p = first_day ? excess_pdv(kP) <= 0 : remeasure_if_quiet(kP, slMindelayArryP);
    const bool quiet_n = first_day ? excess_pdv(kN) <= 0 : remeasure_if_quiet(kN, slMindelayArryN);
    *pulIsSendFlag = quiet_p || quiet_n ? 1 : 0;
    return kOk;
}

uint32_t CLK_FUNC_CalculatePDV(const int32_t *slArry, uint32_t ulSize, int32_t *pslOut)
{
    if (slArry == nullptr || ulSize == 0 || pslOut == nullptr) {
        return bad_argument("CLK FUNC CalculatePDV: CLKCBB ERR PARA.\n");
    }
    *pslOut = spread({slArry, ulSize});
    return kOk;
}
