#include "bsp/clk/records.h"

static_assert(sizeof(CLK_STATE_STRUCT_S) == 50 * sizeof(uint32_t));
static_assert(sizeof(CLK_DATA_STRUCT_S) == 3093 * sizeof(uint32_t));
static_assert(sizeof(CLK_SECOND_INFO_FROMDSP_STRUCT_S) == 50 * sizeof(uint32_t));
static_assert(sizeof(CLK_SECOND_INFO_TODSP_STRUCT_S) == 34 * sizeof(uint32_t));

CLK_STATE_STRUCT_S g_stState;
CLK_DATA_STRUCT_S g_stData;
CLK_SECOND_INFO_FROMDSP_STRUCT_S g_stSecondInfoFromDsp;
CLK_SECOND_INFO_TODSP_STRUCT_S g_stSecondInfoToDsp;
CLK_CBB_CHECK_S g_strClkCbbCheck;

uint32_t g_ulTk3904SecCnt;
uint32_t CLKCBB_1588_T0;
uint32_t CLKCBB_RTC_T0;

uint32_t CLKCBB_DASYSTEMPLL[3] = {1353245, 870142, 1140512};
uint32_t ACR_PLLRES_TO_DA[3] = {135, 87, 114};
uint32_t CLKCBB_DDS_FREQ_T0C = 32768;

uint32_t CLKCBB_VERSION = 0x17000018;
uint32_t CLKCBB_DATE = 0x20131203;
