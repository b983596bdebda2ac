// Stores the steps' results in the snapshot record.
#include <algorithm>

#include "bsp/drv/tk3904/CLKCBB_CPU/diagnostics/common.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::dfx;

namespace {

// Both pointers share one type, so a result cannot go to a place of another kind. The whole value
// is copied, and after a null the place keeps its last content.
template <typename Result>
uint32_t keep(const Result *result, Result &place, const char *null_line)
{
    if (result == nullptr) return failed(kBadArgument, null_line);
    place = *result;
    return kOk;
}

}  // namespace

// CLK_DFx_GetFreqLock1588 reads the sync flag from this copy, so it sees the alarm as last stored
// here.
uint32_t CLK_DFx_KeepStampAlm(const CLK_DFX_STAMP_ABN_S *pstStampAbn)
{
    return keep(pstStampAbn, g_DFxInfo.stDFxStampAbn, "CLK DFx KeepStampAlm: CLKCBB ERR PARA.\n");
}

uint32_t CLK_DFx_KeepClkDraw(const CLK_DFX_CLOCK_DRAW_S *pstClockDraw)
{
    return keep(pstClockDraw, g_DFxInfo.stDFxClockDraw, "CLK DFx KeepClkDraw: CLKCBB ERR PARA.\n");
}

uint32_t CLK_DFx_KeepSynbadAlm(const uint32_t *pulSynBadFlag)
{
    if (pulSynBadFlag == nullptr) return failed(kBadArgument, "CLK DFx KeepSynbadAlm: CLKCBB ERR PARA.\n");
    return kOk;
}

uint32_t CLK_DFx_KeepClkStat(const CLK_DFX_CLOCK_STAT_S *pstDFxClockStat)
{
    return keep(pstDFxClockStat, g_DFxInfo.stDFxClockStat, "CLK DFx KeepClkStat: CLKCBB ERR PARA.\n");
}

// The parameter is really a pointer, so the caller must supply kT0Count entries. The stored codes
// are what debounced() falls back on while a new verdict has not yet repeated often enough.
uint32_t CLK_DFx_KeepFreqLockFlag(const uint32_t ulFreqLockFlag[3])
{
    if (ulFreqLockFlag == nullptr)
        return failed(kBadArgument, "CLK DFx KeepFreqLockFlag : CLKCBB ERR PARA.\n");
    std::copy_n(ulFreqLockFlag, kT0Count, g_DFxInfo.ulDFxFreqLockFlag);
    return kOk;
}

uint32_t CLK_DFx_KeepTimeLockFlag(const uint32_t *puTimeLockFlag)
{
    return keep(puTimeLockFlag, g_DFxInfo.ulDFxTimeLockFlag, "CLK DFx KeepTimeLockFlag: CLKCBB ERR PARA.\n");
}
