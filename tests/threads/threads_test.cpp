// Host threads beside the library's tasks. The turns are hidden from the thread sanitizer, so it reports
// whatever the library's own locks leave unordered.
#include <array>
#include <atomic>
#include <numeric>

#include "bsp/boot_records.h"
#include "bsp/clk/dfx.h"
#include "bsp/clk/sources.h"
#include "bsp/clk/status.h"
#include "bsp/factory_flag.h"
#include "bsp/flash_dynamic.h"
#include "bsp/i2c.h"
#include "bsp/os.h"
#include "bsp/password.h"
#include "bsp/power_monitor.h"
#include "bsp/smi.h"
#include "bsp/start.h"
#include "bsp/tk3904/access.h"
#include "sim/core/scheduler.hpp"
#include "tests/threads/side_by_side.hpp"

namespace {

/// Host threads that share what the library shares with its tasks, all started by one root.
class Threads : public SideBySideTest {
protected:
    /// Runs `step(thread, round)` on three threads for a few engine seconds. That takes a process of its own,
    /// since taking the board apart would look like a race with the tasks.
    void expect_success_side_by_side(bool (*step)(uint32_t thread, uint32_t round))
    {
        const int status = in_own_process([&] {
            static std::atomic<int> successes = 0;
            BSP_SoRoot();
            for (const uint32_t thread : {0, 1, 2}) {
                board.time.start([thread, step] {
                    for (uint32_t round = 0; round < 8; ++round, BSP_taskDelay(400)) {
                        if (step(thread, round)) successes.fetch_add(1, std::memory_order_relaxed);
                    }
                });
            }
            board.time.sleep(10s);
            EXPECT_EQ(successes.load(std::memory_order_relaxed), 3 * 8);
        });
        EXPECT_EQ(status, 0) << "the sanitizer has reported a race";
    }
};

TEST_F(Threads, ShareTheBuses)
{
    const auto step = [](uint32_t /*thread*/, uint32_t /*round*/) {
        uint16_t identity = 0;
        uint32_t millivolts = 0;
        return (SMIBUS_ReadReg(0, 2, &identity) | SMI45BUS_ReadReg(6, 3, 2, &identity) |
                INA220_GetBusVoltage("ina220", &millivolts)) == 0;
    };
    expect_success_side_by_side(step);
}

TEST_F(Threads, ShareTheStores)
{
    const auto step = [](uint32_t thread, uint32_t round) {
        const Bytes data = pattern(3000 * (round + 1), thread);
        Bytes loaded(data.size());
        return write_piece(std::to_string(thread), data) == 0 &&
               FDY_SaveFileByFileId(thread, data.data(), data.size(), 1) == 0 &&
               FDY_LoadFileByFileId(thread, loaded.data(), loaded.size()) == data.size() && loaded == data &&
               read_piece(std::to_string(thread), data.size()) == data;
    };
    expect_success_side_by_side(step);
}

TEST_F(Threads, ShareThePiecesStoreWithTheBootRecords)
{
    // Beside a piece writer, one thread sets and removes the boot password and another keeps the factory
    // flag's record and the roll-back record: each family from one thread, as their headers ask.
    using User = bool (*)(uint32_t round);
    static constexpr User kUsers[] = {
        [](uint32_t round) {
            const Bytes data = pattern(3000 * (round + 1), round);
            return write_piece("pieces", data) == 0 && read_piece("pieces", data.size()) == data;
        },
        [](uint32_t /*round*/) {
            const auto *const password = reinterpret_cast<const signed char *>("9-quiet-hours");
            uint32_t failed = BSPSMS_BootRoomPasswordChange(password);
            failed |= BSPSMS_BootRoomPasswordRestore();
            failed |= BSPSMS_ChangeBootPassword(password);
            failed |= MENU_SetDefaultPassword();
            return failed == 0;
        },
        [](uint32_t round) {
            FACTORY_FLAG_PARA flag{};
            BOOTINFO saved{};
            uint32_t failed = BSP_SetFailCount(round);
            failed |= BSP_SetDelayTime(round);
            failed |= BSP_GetFactFlagPara(&flag);
            failed |= BSP_SetRollbackReason(round);
            failed |= BSP_RollBackRecordWrite("rollback");
            failed |= BSP_RollBackRecordRead("rollback", &saved);
            return failed == 0 && flag.ulFailCount == round && flag.ulSetDelayTime == round * 3600 &&
                   saved.u32RollbackReason == round;
        },
    };
    expect_success_side_by_side([](uint32_t thread, uint32_t round) { return kUsers[thread](round); });
}

TEST_F(Threads, ShareTheEngineAndItsChipWithTheTask)
{
    const auto step = [](uint32_t thread, uint32_t round) {
        CLK_DFX_INFO_S snapshot{};
        uint16_t identity = 0;
        uint32_t failed = CLK_AUX_SetPllWorkMode(thread, 1 + round % 2);
        failed |= CLK_AUX_GetDFxInfo(&snapshot);
        failed |= TK3904_REG_Read(0x200, &identity, 0, 15, 0);
        return failed == 0;
    };
    expect_success_side_by_side(step);
}

TEST_F(Threads, StartTasksOfTheirOwn)
{
    // Each start adds to the virtual board's list of threads, from whichever thread asks.
    const auto step = [](uint32_t /*thread*/, uint32_t /*round*/) {
        pthread_t task{};
        return BSP_taskCreate(
                   "host", &task, [](void * /*argument*/) -> void * { return nullptr; }, nullptr) == 0;
    };
    expect_success_side_by_side(step);
}

// GCC tells of the thread sanitizer by a macro, clang by a feature.
#if defined(__SANITIZE_THREAD__)
#define WITH_THREAD_SANITIZER
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define WITH_THREAD_SANITIZER
#endif
#endif

#ifdef WITH_THREAD_SANITIZER
// The hidden turns' own check, on the fixture of every test here. Were the turns seen, because the fixture
// did not hide them or the scheduler showed them anyway, they would order these two writes, and no test here
// could find the library's races.
using SideBySide = SideBySideTest;

TEST_F(SideBySide, LeaveAnUnlockedWriteToTheSanitizer)
{
    static int unguarded = 0;
    EXPECT_EXIT(
        {
            for (int writer = 0; writer < 2; ++writer) {
                board.time.start([this] {
                    ++unguarded;
                    board.time.sleep(1ms);  // the sanitizer reports the writes only while both writers live
                });
            }
            board.time.sleep(1s);
            std::exit(0);
        },
        [](int status) { return status != 0; }, "ThreadSanitizer: data race");
}

// A scheduler that goes frees the threads that have ended, and with the turns hidden nothing orders their
// last reads before the free: unless the scheduler hides its own clean-up, the sanitizer takes it for a race.
TEST_F(SideBySide, EndWithoutARaceOnTheThreadsThatEnded)
{
    const int status = in_own_process([] {
        static std::atomic<uint32_t> sum = 0;
        {
            sim::Scheduler time;
            time.hide_turns();
            const std::array<uint32_t, 8> read_by_the_thread = {1, 2, 3, 4, 5, 6, 7, 8};
            time.join(time.start([read_by_the_thread] {
                sum = std::accumulate(read_by_the_thread.begin(), read_by_the_thread.end(), 0U);
            }));
        }
        EXPECT_EQ(sum.load(), 36U);
    });
    EXPECT_EQ(status, 0) << "the sanitizer has reported a race";
}
#endif

using HiddenTurns = BoardTest;

TEST_F(HiddenTurns, CannotBeHiddenOnceAThreadHasStarted)
{
    board.time.join(board.time.start([] {}));
    EXPECT_DEATH(board.time.hide_turns(), "hide_turns\\(\\) comes after a thread has started");
}

}  // namespace
