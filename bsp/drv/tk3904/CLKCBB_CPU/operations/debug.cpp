// Raw access to the DSP's memory, and the debug operations that are accepted but have no effect.
#include "bsp/clk/debug.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/operations/common.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

uint32_t do_nothing(const char *no_table_line)
{
    return with_engine_locked(no_table_line, [] { return kOk; });
}

}  // namespace

uint32_t CLK_AUX_Debug_ReadDsp(uint32_t ulAdrr, uint16_t *usOut)
{
    if (usOut == nullptr) return bad_argument("CLK AUX Debug ReadDsp: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX Debug ReadDsp: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        return checked(CLK_DRV_ReadDSP(ulAdrr, usOut),
                       "CLK AUX Debug ReadDsp: CLK DRV ReadDSP return is %d\n");
    });
}

uint32_t CLK_AUX_Debug_WriteDsp(uint32_t ulAdrr, uint16_t usData)
{
    return with_engine_locked("CLK AUX Debug WriteDsp: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        return checked(CLK_DRV_WriteDSP(ulAdrr, usData),
                       "CLK AUX Debug WriteDsp: CLK DRV WriteDSP return is %d\n");
    });
}

uint32_t CLK_AUX_Debug_SetDa(uint32_t ulT0Index, int32_t /*slDA*/)
{
    if (!kT0Indexes.has(ulT0Index)) return bad_argument("CLK AUX Debug SetDa: CLKCBB ERR PARA\n");
    return do_nothing("CLK AUX Debug SetDa: CLKCBB SEM DRV NOT INSTALL \n");
}

uint32_t CLK_AUX_Debug_SetCBBDebugMode(uint32_t ulT0Index, uint32_t /*ulDebugMode*/)
{
    if (!kT0Indexes.has(ulT0Index)) return bad_argument("CLK AUX Debug SetCBBDebugMode: CLKCBB ERR PARA\n");
    return do_nothing("CLK AUX Debug SetCBBDebugMode: CLKCBB SEM DRV NOT INSTALL \n");
}

uint32_t CLK_AUX_Debug_SetExtPllType(uint32_t /*ulExtPllType*/)
{
    return do_nothing("CLK AUX Debug SetExtPllType: CLKCBB SEM DRV NOT INSTALL \n");
}

uint32_t CLK_AUX_Debug_SetKeepCounter(uint32_t ulT0Index, uint32_t /*ulKeepCounter*/)
{
    if (!kT0Indexes.has(ulT0Index)) return bad_argument("CLK AUX Debug SetKeepCounter: CLKCBB ERR PARA\n");
    return do_nothing("CLK AUX Debug SetKeepCounter: CLKCBB SEM DRV NOT INSTALL \n");
}
