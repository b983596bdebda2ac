// A restart of the flash layer or of the pieces store while another thread is inside it. Every device access
// yields, so the restart comes while the other thread holds the lock or waits for it; the restart has to wait
// its turn, and the user has to look up what it uses only once it holds the lock.
#include <atomic>

#include "sim/core/scheduler.hpp"
#include "tests/threads/side_by_side.hpp"

namespace {

/// Host threads that use the flash layer or the pieces store while one of them starts it again.
class Restarts : public SideBySideTest {
protected:
    /// Runs `life` in a process of its own, where nothing but the test's threads runs, and checks that each
    /// of them succeeded and that the sanitizers were silent.
    void expect_all_succeed(const std::function<void(std::atomic<int> &successes)> &life, int threads)
    {
        const int status = in_own_process([&] {
            std::atomic<int> successes = 0;
            life(successes);
            EXPECT_EQ(successes.load(), threads);
        });
        EXPECT_EQ(status, 0) << "a sanitizer has reported a fault or a race";
    }

    /// A thread that adds one to `successes` when `use` returns true. What `use` reads, it should hold
    /// itself: the sanitizer does not see the join, and would take the test's own clean-up for a race.
    sim::Scheduler::Thread &start(std::atomic<int> &successes, std::function<bool()> use)
    {
        return board.time.start([&successes, use = std::move(use)] {
            if (use()) successes.fetch_add(1);
        });
    }
};

TEST_F(Restarts, AReaderWaitingForTheFlashUsesTheSpaceThatIsThereWhenItGetsIt)
{
    // The holder yields inside its read, and the waiter finds the lock taken. The space is rebuilt while the
    // holder reads, or once it has read while the waiter still waits.
    for (const bool after_the_holder : {false, true}) {
        SCOPED_TRACE(after_the_holder ? "after the holder" : "while the holder reads");
        const auto life = [this, after_the_holder](std::atomic<int> &successes) {
            start_flash();
            const Bytes data = pattern(64, 1);
            ASSERT_EQ(FLASH_WriteFlash(0x200000, data.data(), data.size()), 0U);
            const auto read_back = [data] {
                Bytes loaded(data.size());
                return FLASH_ReadFlash(0x200000, loaded.data(), loaded.size()) == 0 && loaded == data;
            };

            sim::Scheduler::Thread &holder = start(successes, read_back);
            sim::Scheduler::Thread &waiter = start(successes, read_back);
            board.time.sleep(0s);
            for (int i = 0; after_the_holder && successes.load() == 0 && i < 100; ++i) board.time.sleep(1us);
            EXPECT_EQ(FLASH_InitFlashDrv(), 0U);
            EXPECT_TRUE(!after_the_holder || successes.load() == 1) << "the waiter should still be waiting";
            board.time.join(holder);
            board.time.join(waiter);
            EXPECT_EQ(FLASH_GetFlashSize(), 0x20300000U);
        };
        expect_all_succeed(life, 2);
    }
}

TEST_F(Restarts, ANorWriteKeepsItsBlockBufferWhileTheEraseSizeChanges)
{
    expect_all_succeed(
        [this](std::atomic<int> &successes) {
            flash.fit_nor_chip();
            start_flash();
            const Bytes data = pattern(2 * kBlock, 1);
            sim::Scheduler::Thread &writer =
                start(successes, [data] { return FLASH_WriteFlash(0, data.data(), data.size()) == 0; });
            board.time.sleep(0s);  // the writer yields while it reads the first block into the buffer

            board.files.plain("/proc/mtd").content = "mtd0: 00600000 00001000 \"small\"\n";
            EXPECT_EQ(FLASH_InitFlashDrv(), 0U);
            board.time.join(writer);
            EXPECT_TRUE(misc.peek(0, data.size()) == data);
            EXPECT_EQ(FLASH_GetFlashSize(), 0x600000U);
        },
        1);
}

TEST_F(Restarts, APieceWriteWaitsForTheStoreToBeLoadedAgain)
{
    // The writer comes while the first copy is being read. A new size loads a new image; two failed reads
    // leave the store unloaded, which the writer learns only once it holds the lock.
    struct Restart {
        const char *name;
        uint32_t size;
        uint64_t failed_reads;
        uint32_t start;
        uint32_t write;
    };
    for (const Restart &restart : {Restart{"with a new size", 0x80000, 0, 0, 0},
                                   Restart{"that loads nothing", 0x100000, 2, 1, BSP_PIECES_NOT_LOADED}}) {
        SCOPED_TRACE(restart.name);
        const auto life = [this, &restart](std::atomic<int> &successes) {
            ASSERT_EQ(start_pieces(), 0U);
            ASSERT_EQ(write_piece("old", pattern(40, 1)), 0U);
            const Bytes data = pattern(100, 2);
            sim::Scheduler::Thread &writer =
                start(successes, [data, &restart] { return write_piece("new", data) == restart.write; });

            BSP_VfsPiecesConfig(0x300000, restart.size);
            misc.fault_on(sim::Operation::kRead).fail_next(restart.failed_reads);
            EXPECT_EQ(BSP_VfsPiecesInit(), restart.start);
            board.time.join(writer);
            EXPECT_EQ(read_piece("new", 100), restart.write == 0 ? std::optional(data) : std::nullopt);
        };
        expect_all_succeed(life, 1);
    }
}

}  // namespace
