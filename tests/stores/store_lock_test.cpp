// Which calls take the pieces store's lock, seen from a thread that holds it: a call that takes the lock
// waits until the holder gives it back, one that does not returns at once. docs/HOST_GUIDE.md lists the first
// kind.
#include <atomic>

#include "bsp/api.h"
#include "bsp/boot_records.h"
#include "bsp/factory_flag.h"
#include "bsp/os.h"
#include "bsp/password.h"
#include "bsp/start.h"
#include "tests/support/storage_test.hpp"

namespace {

struct Call {
    const char *name;
    void (*run)();
};

uint8_t buffer[64];
uint32_t length;
uint32_t word;
FACTORY_FLAG_PARA factory_record;
BOOTINFO boot_record;
const auto *const kPassword = reinterpret_cast<const signed char *>("Board-2024");

const Call kTakeTheLock[] = {
    {"BSP_VfsPiecesInit", [] { BSP_VfsPiecesInit(); }},
    {"BSP_VfsPiecesFileInit", [] { BSP_VfsPiecesFileInit(0); }},
    {"BSP_VfsPiecesFileWrite", [] { BSP_VfsPiecesFileWrite("file", 0, buffer, 8, &length); }},
    {"BSP_VfsPiecesFileRead", [] { BSP_VfsPiecesFileRead("file", 0, buffer, 8, &length); }},
    {"BSP_VfsPiecesFileDelete", [] { BSP_VfsPiecesFileDelete("file", 1); }},
    {"BSP_VfsPiecesFileDebugMem", [] { BSP_VfsPiecesFileDebugMem(); }},
    {"BSP_ApiRomPiecesRead", [] { BSP_ApiRomPiecesRead("file", 0, buffer, 8, &length); }},
    {"BSP_ApiRomPiecesWrite", [] { BSP_ApiRomPiecesWrite("file", 0, buffer, 8, &length); }},
    {"BSP_ApiRomPiecesDelete", [] { BSP_ApiRomPiecesDelete("file"); }},
    {"BSPSMS_ChangeBootPassword", [] { BSPSMS_ChangeBootPassword(kPassword); }},
    {"BSPSMS_BootRoomPasswordChange", [] { BSPSMS_BootRoomPasswordChange(kPassword); }},
    {"BSPSMS_BootRoomPasswordRestore", [] { BSPSMS_BootRoomPasswordRestore(); }},
    {"MENU_SetDefaultPassword", [] { MENU_SetDefaultPassword(); }},
    {"BSP_InitFactFlagPara", [] { BSP_InitFactFlagPara(&factory_record); }},
    {"BSP_GetFactFlagPara", [] { BSP_GetFactFlagPara(&factory_record); }},
    {"BSP_GetSuccessCount", [] { BSP_GetSuccessCount(&word); }},
    {"BSP_GetFailCount", [] { BSP_GetFailCount(&word); }},
    {"BSP_GetLastStatus", [] { BSP_GetLastStatus(&word); }},
    {"BSP_GetDelayTime", [] { BSP_GetDelayTime(&word); }},
    {"BSP_SetSuccessCount", [] { BSP_SetSuccessCount(1); }},
    {"BSP_SetFailCount", [] { BSP_SetFailCount(1); }},
    {"BSP_SetDelayTime", [] { BSP_SetDelayTime(1); }},
    {"BSP_SetSuccessFlag", [] { BSP_SetSuccessFlag(); }},
    {"BSP_GetSuccessFlag", [] { BSP_GetSuccessFlag(); }},
    {"BSP_GetSpareTime", [] { BSP_GetSpareTime(&word); }},
    {"BSP_GetHideFlag", [] { BSP_GetHideFlag(); }},
    {"BSP_SetFactoryFlag", [] { BSP_SetFactoryFlag(); }},
    {"BSP_RollBackRecordWrite", [] { BSP_RollBackRecordWrite("rollback"); }},
    {"BSP_RollBackRecordRead", [] { BSP_RollBackRecordRead("rollback", &boot_record); }},
    {"BSP_SoRoot", [] { BSP_SoRoot(); }},
    {"BSP_SoMonitorRoot", [] { BSP_SoMonitorRoot(); }},
};

/// What a holder may call: the look-up, the delete for a holder, the raw access, the flash copies' dumps, and
/// the records that are not piece files.
const Call kLeaveItAlone[] = {
    {"BSP_VfsPiecesFileLookUp", [] { BSP_VfsPiecesFileLookUp("file", &word); }},
    {"BSP_VfsPiecesFileDelete_Unlock", [] { BSP_VfsPiecesFileDelete_Unlock("file", 1); }},
    {"BSP_VfsPiecesRead", [] { BSP_VfsPiecesRead(buffer, 0, 8); }},
    {"BSP_VfsPiecesMemWrite", [] { BSP_VfsPiecesMemWrite(0, buffer, 8); }},
    {"BSP_VfsPiecesWrite", [] { BSP_VfsPiecesWrite(0, buffer, 8); }},
    {"BSP_VfsPiecesFileShow", [] { BSP_VfsPiecesFileShow(); }},
    {"BSP_VfsPiecesFileDebug", [] { BSP_VfsPiecesFileDebug(); }},
    {"BSP_GetBootinfo", [] { BSP_GetBootinfo(&boot_record); }},
    {"MENU_SetConsolePasswordClearFlag", [] { MENU_SetConsolePasswordClearFlag(1); }},
    {"EmtestFileErase", [] { EmtestFileErase(0); }},
};

class StoreLock : public StorageTest {
protected:
    /// Whether `call` still waits after a minute in which another thread holds the store lock, and returns
    /// once the lock is given back.
    void expect_waits(const Call &call, bool waits)
    {
        SCOPED_TRACE(call.name);
        const int status = in_own_process([&] {
            BSP_SoMonitorRoot();
            ASSERT_EQ(BSP_ApiRomPiecesWrite("file", 0, buffer, 8, &length), 0U);
            ASSERT_EQ(BSP_RollBackRecordWrite("rollback"), 0U);

            static std::atomic<bool> returned = false;
            ASSERT_EQ(BSP_semLockForever(g_ulSemPiece), 0);
            sim::Scheduler::Thread &caller = board.time.start([&call] {
                call.run();
                returned = true;
            });
            board.time.sleep(60s);
            EXPECT_EQ(returned.load(), !waits);
            EXPECT_EQ(BSP_semUnlock(g_ulSemPiece), 0);
            board.time.join(caller);
            EXPECT_TRUE(returned.load());
        });
        EXPECT_EQ(status, 0);
    }
};

TEST_F(StoreLock, TheCallsThatTakeItWaitForAHolder)
{
    for (const Call &call : kTakeTheLock) expect_waits(call, true);
}

TEST_F(StoreLock, TheCallsForAHolderDoNotWait)
{
    for (const Call &call : kLeaveItAlone) expect_waits(call, false);
}

}  // namespace
