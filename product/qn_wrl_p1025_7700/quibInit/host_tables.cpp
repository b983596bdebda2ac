/*
 * Allocates the four function tables behind the global pointers and connects this board's
 * functions to the first, g_pstBspApi; the other three are only allocated here. BSP_InitQuib
 * creates the tables that are missing and then calls BSP_ConnectAPI, which can also be called
 * alone to set the entries again. A failed allocation prints a line and leaves its pointer null,
 * and start-up goes on.
 */
#include "bsp/host_tables.h"

#include <cstdio>

#include "bsp/board_stubs.h"
#include "bsp/cpld.h"
#include "bsp/eeprom.h"
#include "bsp/flash.h"
#include "bsp/pieces.h"
#include "bsp/sms/card.h"
#include "bsp/sms/frame.h"
#include "bsp/support/buffer.hpp"

API_FUNC_S *g_pstBspApi = nullptr;
CPU_FUNC_S *g_pstCpuApiFunc = nullptr;
COMMON_FUNC_S *g_pstCommonFunc = nullptr;
USER_FUNC_S *g_pstUserFunc = nullptr;

namespace {

// A table that already exists is kept, so a repeated start neither leaks it nor invalidates
// pointers to it. The second test is reached with null only when the allocation has just failed.
// release() hands the block to the global pointer, so it outlives the temporary buffer.
template <typename Table>
void allocate_if_missing(Table *&table, const char *failure_line)
{
    if (table == nullptr) table = bsp::Buffer<Table>(1).release();
    if (table == nullptr) puts(failure_line);
}

void fill_board_services(API_FUNC_S &api)
{
    api.pFuncIsVirtualInsertValid = QUIB_StubIsVirtualInsertValid;
    api.pFuncBoardTypeGet = QUIB_StubBoardTypeGet;
    api.pFuncMabVersionGet = QUIB_StubMabVersionGet;
    api.pFuncPcbVersionGet = QUIB_StubPcbVersionGet;
    api.pFuncBackPlanePcbVersionGet = CPLD_GetBackBoardInfo;
    // Cards are answered by the frame code directly, whereas the slot status below goes through a
    // wrapper that also knows the board itself.
    api.pFuncSubBoardOnlineStatusGet = BSPSMS_GetCardOnline;
    api.pFuncSubBoardTypeGet = BSPSMS_GetBoardType;
    api.pFuncBoardSlotNumGet = QUIB_StubBoardSlotNumGet;
    api.pFuncSlotOnlineStatusGet = QUIB_StubSlotOnlineStatusGet;
    api.pFuncE2promRead = EEPROM_Read;
    api.pFuncE2promWrite = EEPROM_Write;
    api.pFuncOpticRead = QUIB_StubOpticRead;
    api.pFuncBiosVersionStringGet = QUIB_StubBiosVersionStringGet;
    api.pFuncLogicVersionGet = QUIB_StubCpldVersionGet;
    api.pFuncRtcDateGet = QUIB_StubRtcDateGet;
    api.pFuncRtcDateSet = QUIB_StubRtcDateSet;
    api.pFuncRtcTimeGet = QUIB_StubRtcTimeGet;
    api.pFuncRtcTimeSet = QUIB_StubRtcTimeSet;
    api.pFuncMemSizeGet = QUIB_StubGetMemSize;
}

void fill_storage_services(API_FUNC_S &api)
{
    api.pFuncFlashRead = FLASH_AdaptFlashRead;
    api.pFuncFlashWrite = FLASH_AdaptFlashWrite;
    api.pFuncFlashWriteDirect = FLASH_AdaptFlashWriteDirect;
    api.pFuncFlashErase = FLASH_AdaptFlashErase;
    api.pFuncFlashFeatureGet = FLASH_FeatureGet;
    api.pFuncPiecesRead = BSP_VfsPiecesFileRead;
    api.pFuncPiecesWrite = BSP_VfsPiecesFileWrite;
    api.pFuncPiecesDelete = BSP_VfsPiecesFileDelete;
}

// Runs after both fill functions, so an entry listed here ends up null whatever they stored. When
// a service is added, take its line out of this list.
void clear_missing_services(API_FUNC_S &api)
{
    api.pFuncBackPlaneMabVersionGet = nullptr;
    api.pFuncBackPlaneTypeGet = nullptr;
    api.pFuncEthMacGet = nullptr;
    api.pFuncEthMacSet = nullptr;
    api.pFuncSerialBaudSet = nullptr;
    api.pFuncTemperatureGet = nullptr;
    api.pFuncBoardReset = nullptr;
    api.pFuncSramRead = nullptr;
    api.pFuncSramWrite = nullptr;
    api.pFuncWatchdogClear = nullptr;
    api.pFuncConsoleReceive = nullptr;
    api.pFuncConsoleSend = nullptr;
    api.pFuncConsoleRedirectSet = nullptr;
    api.pFuncMsEthVbusSend = nullptr;
    api.pFuncMsEthIpcSend = nullptr;
    api.pFuncBiosSave = nullptr;
    api.pFuncLogicLoad = nullptr;
}

}  // namespace

void BSP_InitQuib()
{
    allocate_if_missing(g_pstBspApi, "Alloc memory for API_FUNC_S FAIL\r");
    allocate_if_missing(g_pstCpuApiFunc, "Alloc memory for CPU_FUNC_S FAIL\r");
    allocate_if_missing(g_pstCommonFunc, "Alloc memory for COMMON_FUNC_S FAIL\r");
    allocate_if_missing(g_pstUserFunc, "Alloc memory for USER_FUNC_S FAIL\r");
    BSP_ConnectAPI();
}

void BSP_ConnectAPI()
{
    if (g_pstBspApi == nullptr) return;
    fill_board_services(*g_pstBspApi);
    fill_storage_services(*g_pstBspApi);
    clear_missing_services(*g_pstBspApi);
    // Reached only when the API table exists; without it the flash adapter is not initialised here
    // either.
    FLASH_AdaptInit();
}
