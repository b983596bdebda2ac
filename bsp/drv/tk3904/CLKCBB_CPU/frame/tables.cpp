// Installation of the driver tables.
#include "bsp/clk/engine.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"

using namespace bsp::clk;

CLK_DSP_DRV_FUNC_S g_stCLKCBBDspDrvFunc;
CLK_SEM_DRV_FUNC_S g_stCLKCBBSemDrvFunc;
CLK_DFX_DRV_FUNC_S g_stCLKCBBDfxDrvFunc;
uint32_t CLKCBB_EXCLUSION_FLAG;

namespace {

template <typename Table>
uint32_t install(Table &installed, const Table *table, const char *bad_argument_line)
{
    if (table == nullptr) return bad_argument(bad_argument_line);
    CLK_FUNC_ApplyAccess();
    installed = *table;
    CLK_FUNC_ReleaseAccess();
    return kOk;
}

}  // namespace

void CLK_FUNC_ApplyAccess()
{
    if (CLKCBB_EXCLUSION_FLAG == 1) print(kFailures, "WARNING:AUX CLASH!\n");
    CLKCBB_EXCLUSION_FLAG = 1;
}

void CLK_FUNC_ReleaseAccess()
{
    CLKCBB_EXCLUSION_FLAG = 0;
}

uint32_t CLK_AUX_InstallDspDrvFunc(const CLK_DSP_DRV_FUNC_S *pstDrvFunc)
{
    return install(g_stCLKCBBDspDrvFunc, pstDrvFunc, "CLK AUX InstallDspDrvFunc: CLKCBB ERR PARA\n");
}

uint32_t CLK_AUX_InstallSemDrvFunc(const CLK_SEM_DRV_FUNC_S *pstDrvFunc)
{
    return install(g_stCLKCBBSemDrvFunc, pstDrvFunc, "CLK AUX InstallSemDrvFunc: CLKCBB ERR PARA\n");
}

uint32_t CLK_AUX_InstallDfxDrvFunc(const CLK_DFX_DRV_FUNC_S *pstDrvFunc)
{
    return install(g_stCLKCBBDfxDrvFunc, pstDrvFunc, "CLK AUX InstallDfxDrvFunc: CLKCBB ERR PARA\n");
}
