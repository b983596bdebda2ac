// Chooses the offset that each second records, and the arithmetic of offsets.
#include <algorithm>
#include <cstdlib>

#include "bsp/clk/acr.h"
#include "bsp/clk/steps.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/time/offsets.hpp"

using namespace bsp::clk;

namespace {

constexpr int32_t kLargestOffsetNs = 333'000'000;

/// ATR needs a settled frequency: an ACR must be tracking, or acquiring on its way back to that.
bool frequency_suits_atr()
{
    const uint32_t source = g_stState.ulFreqSourceType[CLKCBB_RTC_T0];
    if (source != kSourceAcr) return source == kSourcePhysical || source == kSource1588;
    const uint32_t mode = g_st3eAcrState.ulACRMode[kDirectionP];
    return mode == kAcrNormal ||
           (mode == kAcrAcquiring && g_st3eAcrState.ulACRModeOld[kDirectionP] == kAcrNormal);
}

}  // namespace

uint32_t CLK_FLOW_Time()
{
    const uint32_t source = g_stState.ulTimeSourceType;
    if (g_stState.ulTimeEnable == 0 || source == CLKCBB_TIME_SOURCE_TYPE_LOCAL) {
        return checked(CLK_FLOW_LocalTime(), "CLK FLOW Time: CLK FLOW LocalTime return is %d\n");
    }
    if (source == CLKCBB_TIME_SOURCE_TYPE_ATR) {
        if (!frequency_suits_atr()) return kOk;
        return checked(CLK_FLOW_ATRTime(), "CLK FLOW Time: CLK FLOW ATRTime return is %d\n");
    }
    if (source == CLKCBB_TIME_SOURCE_TYPE_1588) {
        if (const uint32_t code = CLK_FLOW_1588Time()) {
            return fail(code, "CLK FLOW Time: CLK FLOW 1588Time return is %d\n");
        }
    }
    if (source <= CLKCBB_TIME_SOURCE_TYPE_R520) {
        const CLK_SECOND_INFO_FROMDSP_STRUCT_S &dsp = g_stSecondInfoFromDsp;
        record_offset({dsp.ulOffsetSign_1588, dsp.ulOffsetSec_1588, dsp.ulOffsetNan_1588});
    }
    return kOk;
}

uint32_t CLK_FLOW_LocalTime()
{
    record_offset({});
    return kOk;
}

uint32_t CLK_FLOW_1588Time()
{
    CLKCBB_OFFSET_STRUCT_S offset{};
    if (const uint32_t code =
            CLK_FUNC_CalculateOffset(g_stData.slDelayDataP, g_stData.slDelayDataN, &offset)) {
        return fail(code, "CLK FLOW 1588Time: CLK FUNC CalculateOffset return is %d\n");
    }
    push_front(g_stData.slOriginalOffset, signed_nanoseconds(offset));
    return kOk;
}

uint32_t CLK_FUNC_CalculateOffset(int32_t slT2T1, int32_t slT4T3, CLKCBB_OFFSET_STRUCT_S *pstrOut)
{
    if (pstrOut == nullptr) return bad_argument("CLK FUNC CalculateOffset: CLKCBB ERR PARA\n");
    auto offset_ns = static_cast<int32_t>((int64_t{slT2T1} - slT4T3) / 2);
    CLK_FUNC_RestrictAdjustOffset(&offset_ns);
    *pstrOut = {offset_ns > 0 ? SIGN_POSITIVE : SIGN_NEGATIVE, 0, bsp::as_unsigned(std::abs(offset_ns))};
    return kOk;
}

uint32_t CLK_FUNC_RestrictAdjustOffset(int32_t *pslOffset)
{
    if (pslOffset == nullptr) return bad_argument("CLK FUNC RestrictAdjustOffset: CLKCBB ERR PARA\n");
    *pslOffset = std::clamp(*pslOffset, -kLargestOffsetNs, kLargestOffsetNs);
    return kOk;
}

uint32_t CLK_FUNC_GetOffsetMinValue(uint32_t ulRTCFre, uint32_t *pulMinValueOut)
{
    if (pulMinValueOut == nullptr) return bad_argument("CLK FUNC GetOffsetMinValue: CLKCBB ERR PARA\n");
    switch (ulRTCFre) {
        case RTC_FREQ_155M: *pulMinValueOut = 7; break;
        case RTC_FREQ_194M: *pulMinValueOut = 5; break;
        default: *pulMinValueOut = 10; break;
    }
    return kOk;
}

uint32_t CLK_FUNC_IsAdjustTime(const int32_t * /*slOffsetArry*/, int32_t *pslAdjustOffsetOut)
{
    if (pslAdjustOffsetOut == nullptr) return bad_argument("CLK FUNC IsAdjustTime: CLKCBB ERR PARA\n");
    *pslAdjustOffsetOut = 0;
    return kOk;
}
