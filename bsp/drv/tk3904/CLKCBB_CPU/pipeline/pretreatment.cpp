// Hides time steps from the packet algorithms, which need a continuous series of delays.
#include <optional>

#include "bsp/clk/acr.h"
#include "bsp/clk/steps.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/time/offsets.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

constexpr uint32_t kOldOscWindowSeconds = 600;

int32_t slAdjustedOffsetSumForFFO;  // ns stepped in this window
uint32_t ulSumForFFOCnt;            // seconds in this window

bool time_follows_atr()
{
    return g_stState.ulTimeSourceType == CLKCBB_TIME_SOURCE_TYPE_ATR;
}

std::optional<uint32_t> compensated_t0()
{
    if (time_follows_atr()) return CHN_T0A;
    for (uint32_t t0 = 0; t0 < kT0Count; ++t0) {
        if (g_stState.ulFreqSourceType[t0] == kSourceAcr) return t0;
    }
    return std::nullopt;
}

uint32_t window_seconds()
{
    if (g_stState.ulAcrAlgorithm != kNewAcr) return kOldOscWindowSeconds;
    return CLKCBB_PKTSELECT_LEN * CLKCBB_FREOFFSETLEN_PKTSELECTED_USE;
}

void shift(CLKCBB_DSP_DELAY_DATA_STRUCT_S &delays, int32_t stepped_ns)
{
    for (int32_t *p : {&delays.slMinDelayDataP, &delays.slMeanDelayDataP, &delays.slMaxDelayDataP}) {
        *p = wrap_sub(*p, stepped_ns);
    }
    for (int32_t *n : {&delays.slMinDelayDataN, &delays.slMeanDelayDataN, &delays.slMaxDelayDataN}) {
        *n = wrap_add(*n, stepped_ns);
    }
}

void compensate_delays(uint32_t t0)
{
    const CLKCBB_OFFSET_STRUCT_S offset = g_stData.strAdjustedOffset[0];
    slAdjustedOffsetSumForFFO = wrap_add(slAdjustedOffsetSumForFFO, signed_nanoseconds(offset));
    if (++ulSumForFFOCnt >= window_seconds()) {
        ulSumForFFOCnt = 0;
        slAdjustedOffsetSumForFFO = 0;
    }
    shift(g_stData.strDspDelayData[0], slAdjustedOffsetSumForFFO);

    if (offset.ulNan != 0 && g_stState.ulFreqSourceType[t0] == kSourceAcr) {
        print(kEvents, "compensate DelayData and DelayRule,slAdjustedOffsetSumForFFO 0x%x\n ",
              slAdjustedOffsetSumForFFO);
    }
}

}  // namespace

uint32_t CLK_FLOW_DataPretreatment()
{
    if (const std::optional<uint32_t> t0 = compensated_t0()) compensate_delays(*t0);

    g_stState.ulUniformSecFlag = 0;
    if (g_stState.ulFreqSourceType[CLKCBB_1588_T0] != kSourceAcr && !time_follows_atr()) return kOk;
    return checked(CLK_FUNC_UniformSec(), "CLK FLOW DataPretreatment: CLK FUNC UniformSec return is %d\n");
}
