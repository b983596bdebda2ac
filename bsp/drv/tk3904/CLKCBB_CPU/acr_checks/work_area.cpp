/*
 * Defines the ACR checks' shared storage and fixes the period record's size.
 */
#include "bsp/clk/acr_checks.h"

static_assert(sizeof(CLK_PERIOD_STRUCT_S) == 480 * 7 * sizeof(uint32_t));

CLK_PERIOD_STRUCT_S *g_pTk3904CLKCBB_Period;
int32_t *g_pslTk3904PDVWarpBuf[2];
