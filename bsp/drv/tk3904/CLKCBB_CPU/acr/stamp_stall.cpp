// Keeps seconds without packets out of the ACR windows.
#include "bsp/clk/dfx.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/acr/common.hpp"

using namespace bsp::clk;
using namespace bsp::clk::acr;

void CLK_FUNC_JudgeTSNoChg()
{
    const uint32_t stalled_seconds[kDirections] = {
        std::max(g_DFxStateOld.ulT1NoChgCnt, g_DFxStateOld.ulT2NoChgCnt),
        std::max(g_DFxStateOld.ulT3NoChgCnt, g_DFxStateOld.ulT4NoChgCnt),
    };
    for (uint32_t direction = 0; direction < kDirections; ++direction) {
        if (is_enabled(direction) && stalled_seconds[direction] >= CLKCBB_PKTSELECT_LEN / 2) {
            g_st3eAcrState.ulPktSelectTime = 0;
        }
    }
}
