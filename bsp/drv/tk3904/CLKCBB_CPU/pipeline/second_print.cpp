#include "bsp/clk/steps.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"

using namespace bsp::clk;

void CLK_DEBUG_SecondPrint()
{
    const CLK_SECOND_INFO_FROMDSP_STRUCT_S &dsp = g_stSecondInfoFromDsp;
    print(kMinDelaysAndDa, "min delayP is 0x%x , mean delayP is 0x%x \n", dsp.slFromDspMinDelayP,
          dsp.slFromDspMeanDelayP);
    print(kMinDelaysAndDa, "min delayN is 0x%x , mean delayN is 0x%x \n", dsp.slFromDspMinDelayN,
          dsp.slFromDspMeanDelayN);
    print(kMaxDelays, "max delayP is 0x%x \n", dsp.slFromDspMaxDelayP);
    print(kMaxDelays, "max delayN is 0x%x \n", dsp.slFromDspMaxDelayN);
    print(kDelays, "real time delayP is 0x%x , delayN is 0x%x \n", dsp.slFromDspDelayDataP,
          dsp.slFromDspDelayDataN);

    const CLK_DATA_STRUCT_S &data = g_stData;
    const CLKCBB_OFFSET_STRUCT_S &offset = data.strAdjustedOffset[0];
    print(kMinDelaysAndDa, "DA_T0A is 0x%x , DA_T0B is 0x%x , DA_T0C is 0x%x \n", data.slDacData[CHN_T0A],
          data.slDacData[CHN_T0B], data.slDacData[CHN_T0C]);
    print(
        kDelays,
        "AdjustedOffsetSign is 0x%x,AdjustedOffsetSec is 0x%x,AdjustedOffsetNan is 0x%x ,OriginalOffset is 0x%x \n",
        offset.ulSign, offset.ulSec, offset.ulNan, data.slOriginalOffset[0]);
    print(kAtrDetail,
          "PDVPostive is 0x%x,PDVNegative is 0x%x,MinPDVPostive is 0x%x,MinPDVNegative is 0x%x \n",
          data.slPDVPostive, data.slPDVNegative, data.slMinPDVPostive[1], data.slMinPDVNegative[1]);
    print(kAtrDetail, "ATR Time is %d,MinDelayP is 0x%x,MinDelayN is 0x%x \n", g_stState.ulATRTime,
          data.slAtrMinDelayP[1], data.slAtrMinDelayN[1]);
}
