// The host's read-out of configuration, measurements and stamps.
#include <algorithm>

#include "bsp/clk/readout.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/diagnostics/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/operation.hpp"
#include "bsp/support/wrapping.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::dfx;

static_assert(sizeof(CLKCBB_DEBUG_CONFIG) == 22 * sizeof(uint32_t));
static_assert(sizeof(CLKCBB_DEBUG_DATA) == 11 * sizeof(uint32_t));

namespace {

CLKCBB_DEBUG_CONFIG current_config()
{
    CLKCBB_DEBUG_CONFIG config{};
    config.ulVerion = CLKCBB_VERSION;
    config.ulDate = CLKCBB_DATE;
    config.ulTimeSourceType = g_stState.ulTimeSourceType;
    config.ulTimeEnable = g_stState.ulTimeEnable;
    config.ulPTPSourceType = g_stState.ulPTPSourceType;
    config.ulKeepMode = g_stState.ulKeepMode;
    config.ulDelayMode = g_stState.ulDelayMode;
    config.ulMsState = g_stState.ulBoardClass;
    config.ulOscType = g_stState.ulOscType;
    config.ulRTCFrequcy = g_stState.ulRTCFre;
    std::ranges::copy(g_stState.ulFreqSourceType, config.ulFreqSourceType);
    std::ranges::copy(g_stState.ulLockSuccess, config.ulLockSuccessflag);
    std::ranges::copy(g_stState.ulPllWorkMode, config.ulPllWorkMode);
    std::ranges::copy(g_stState.ulKeepDataCount, config.ulKeepCounter);
    return config;
}

CLKCBB_DEBUG_DATA current_data()
{
    const auto &dsp = g_stSecondInfoFromDsp;
    const CLKCBB_OFFSET_STRUCT_S &offset = g_stData.strAdjustedOffset[0];
    return {
        .slDleayP = dsp.slFromDspDelayDataP,
        .slDleayN = dsp.slFromDspDelayDataN,
        .slMin_DleayP = dsp.slFromDspMinDelayP,
        .slMin_DleayN = dsp.slFromDspMinDelayN,
        .slOffset_Sec = g_stData.slOriginalOffset[0],
        .ulOffset_Send_Sign = offset.ulSign,
        .ulOffset_Send_Sec = offset.ulSec,
        .ulOffset_Send_Nan = offset.ulNan,
        .slDA = {dsp.slFromDspDA[CHN_T0A], dsp.slFromDspDA[CHN_T0B], dsp.slFromDspDA[CHN_T0C]},
    };
}

}  // namespace

uint32_t CLK_AUX_GetClockConfig(CLKCBB_DEBUG_CONFIG *pstOut)
{
    if (pstOut == nullptr) return failed(kBadArgument, "CLK AUX GetClockConfig: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX GetClockConfig: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        *pstOut = current_config();
        return kOk;
    });
}

uint32_t CLK_AUX_GetClockData(CLKCBB_DEBUG_DATA *pstOut)
{
    if (pstOut == nullptr) return failed(kBadArgument, "CLK AUX GetClockData: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX GetClockData: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        *pstOut = current_data();
        return kOk;
    });
}

uint32_t CLK_AUX_GetTimeStamp(uint32_t *pOut)
{
    if (pOut == nullptr) return failed(kBadArgument, "CLK AUX GetTimeStamp: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX GetTimeStamp: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        const auto &data = g_strDFxData;
        for (const auto &stamp :
             {data.strStampT1[0], data.strStampT2[0], data.strStampT3[0], data.strStampT4[0]}) {
            *pOut++ = stamp.ulSec;
            *pOut++ = stamp.ulNan;
        }
        return kOk;
    });
}

uint32_t CLK_AUX_GetSyncOffset(uint32_t *pSign, uint32_t *pSec, uint32_t *pNs, uint32_t *pOffsetSec)
{
    if (pSign == nullptr || pSec == nullptr || pNs == nullptr || pOffsetSec == nullptr) return kBadArgument;

    *pSign = g_stSecondInfoFromDsp.ulOffsetSign_1588;
    *pSec = g_stSecondInfoFromDsp.ulOffsetSec_1588;
    *pNs = g_stSecondInfoFromDsp.ulOffsetNan_1588;
    *pOffsetSec = as_unsigned(g_stData.slOriginalOffset[0]);

    const CLKCBB_DSP_DELAY_DATA_STRUCT_S &delays = g_stData.strDspDelayData[0];
    print(kFailures, "TK3904 Get offset from zsp as below : \n");
    print(kFailures, "MinDelayP[0x%x] MaxDelayP[0x%x] MinDelayN[0x%x] MaxDelayN[0x%x] \n",
          delays.slMinDelayDataP, delays.slMaxDelayDataP, delays.slMinDelayDataN, delays.slMaxDelayDataN);
    print(kFailures, "\r\n");
    return kOk;
}
