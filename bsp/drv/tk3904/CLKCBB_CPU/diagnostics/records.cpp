#include "bsp/clk/dfx.h"

static_assert(sizeof(CLK_DFX_INFO_S) == 118 * sizeof(uint32_t));
static_assert(sizeof(CLK_DFX_STATE_OLD_STRUCT_S) == 7806 * sizeof(uint32_t));
static_assert(sizeof(CLK_DFX_DATA_STRUCT_S) == 2851 * sizeof(uint32_t));

CLK_DFX_INFO_S g_DFxInfo;
CLK_DFX_STATE_OLD_STRUCT_S g_DFxStateOld;
CLK_DFX_DATA_STRUCT_S g_strDFxData;
