// Builds the record for the DSP.
#include "bsp/clk/dfx.h"
#include "bsp/clk/steps.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"
#include "bsp/support/wrapping.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

uint32_t settle_da(uint32_t t0)
{
    int32_t &da = g_stData.slDacData[t0];
    if (g_stState.ulFreqSourceType[t0] != kSourceAcr) {
        da = g_stState.ulKeepDataCount[t0] != 0 ? g_stSecondInfoToDsp.slToDspKeepDA[t0]
                                                : g_stSecondInfoFromDsp.slFromDspDA[t0];
    }
    if (const uint32_t code = CLK_FUNC_IsDaTooBig(&da, t0)) {
        return fail(code, "CLK FLOW DspDataProcess: CLK FUNC IsDaTooBig return is %d\n");
    }
    if (da == 0 || as_unsigned(da) == 2 * CLKCBB_DASYSTEMPLL[t0]) print(kEvents, "FreOffset exceed 10ppm\n");
    return kOk;
}

void put_corrections(CLK_SECOND_INFO_TODSP_STRUCT_S &record)
{
    const bool atr = g_stState.ulTimeSourceType == CLKCBB_TIME_SOURCE_TYPE_ATR;
    const CLKCBB_OFFSET_STRUCT_S offset = atr ? g_stData.strAdjustedOffset[0] : CLKCBB_OFFSET_STRUCT_S{};
    record.slToDspDA = g_stData.slDacData[CLKCBB_1588_T0];
    record.ulToDspAtrOffsetSign = offset.ulSign;
    record.ulToDspAtrOffsetSec = offset.ulSec;
    record.ulToDspAtrOffsetNan = offset.ulNan;
}

void put_state(CLK_SECOND_INFO_TODSP_STRUCT_S &record)
{
    for (uint32_t t0 = 0; t0 < kT0Count; ++t0) {
        record.ulPllWorkMode[t0] = g_stState.ulPllWorkMode[t0];
        record.ulFreqSourceType[t0] = g_stState.ulFreqSourceType[t0];
        record.ulRudeFreqFailFlag[t0] = g_stState.ulRudeFreqFailFlag[t0];
        record.ulKeepCounter[t0] = g_stState.ulKeepDataCount[t0];
        record.ulDFxSynBadFlag[t0] = g_DFxInfo.ulDFxSynBadFlag[t0];
    }
    record.ulTimeSourceType = g_stState.ulTimeSourceType;
    record.ulDelayMode = g_stState.ulDelayMode;
    record.ulTimeEnable = g_stState.ulTimeEnable;
    record.ulKeepMode = g_stState.ulKeepMode;
    record.ulPTPSourceType = g_stState.ulPTPSourceType;
    record.ulWorkMode1588 = g_stState.ulWorkMode1588;
    record.ulAcrAlgorithm = g_stState.ulAcrAlgorithm;
    record.ulRudeTimeFailFlag = g_stState.ulRudeTimeFailFlag;
    record.ulT1NoChgCnt = g_DFxStateOld.ulT1NoChgCnt;
    record.ulT2NoChgCnt = g_DFxStateOld.ulT2NoChgCnt;
    record.ulT3NoChgCnt = g_DFxStateOld.ulT3NoChgCnt;
    record.ulT4NoChgCnt = g_DFxStateOld.ulT4NoChgCnt;
}

}  // namespace

uint32_t CLK_FLOW_DspDataProcess()
{
    for (uint32_t t0 = 0; t0 < kT0Count; ++t0) {
        if (const uint32_t code = settle_da(t0)) return code;
    }
    put_corrections(g_stSecondInfoToDsp);
    put_state(g_stSecondInfoToDsp);
    return kOk;
}
