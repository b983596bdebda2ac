#include "bsp/os.h"

#include "bsp/board_config.h"
#include "bsp/uio.h"
#include "sim/devices/uio.hpp"
#include "tests/support/board_test.hpp"

namespace {

class Os : public BoardTest {
protected:
    static void map_windows()
    {
        BCDB_InitBoardCfg(825);
        UIO_UsrInit();
    }

    static uint64_t time_base()
    {
        uint32_t upper = 0;
        uint32_t lower = 0;
        BSP_TimeBaseGet(&upper, &lower);
        return uint64_t{upper} << 32 | lower;
    }

    sim::Uio &uio = board.device<sim::Uio>();
};

struct Ticker {
    intptr_t id = 0;
    int ticks = 0;
};

void *tick_forever(void *argument)
{
    auto &ticker = *static_cast<Ticker *>(argument);
    BSP_taskSetName("ticker");
    for (ticker.id = BSP_taskIdSelf();; ++ticker.ticks) BSP_taskDelay(10);
}

TEST_F(Os, ATaskRunsDuringSleepsButNotDuringBusyWaits)
{
    Ticker ticker;
    pthread_t handle{};
    ASSERT_EQ(BSP_taskCreate("unused", &handle, tick_forever, &ticker), 0);
    BSP_msDelay(50);
    EXPECT_EQ(ticker.id, 0);

    BSP_taskDelay(1005);
    EXPECT_EQ(ticker.ticks, 100);
    EXPECT_THAT(board.time.thread_names(), ElementsAre("ticker"));
    EXPECT_EQ(ticker.id, static_cast<intptr_t>(handle));
    EXPECT_THAT(BSP_taskIdSelf(), AllOf(Ne(0), Ne(ticker.id)));
}

TEST_F(Os, RefusesBadArgumentsAndReportsExhaustion)
{
    Ticker ticker;
    pthread_t handle{};
    void *mutex = nullptr;
    EXPECT_EQ(BSP_taskCreate("", nullptr, tick_forever, &ticker), 1);
    EXPECT_EQ(BSP_taskSetName(nullptr), 1);
    EXPECT_EQ(BSP_semBInit(nullptr, 0), 1);
    EXPECT_EQ(BSP_malloc(0, 0), nullptr);

    board.time.create_fault.fail_next();
    EXPECT_EQ(BSP_taskCreate("", &handle, tick_forever, &ticker), 1);
    board.allocations.fail_next();
    EXPECT_EQ(BSP_semBInit(&mutex, 0), 1);
    EXPECT_EQ(BSP_semLockForever(mutex), 1);
    EXPECT_EQ(BSP_semUnlock(mutex), 1);

    BSP_taskDelay(20);
    EXPECT_EQ(ticker.id, 0);
}

TEST_F(Os, ALongSleepDoesNotWrap)
{
    BSP_taskDelay(5'000'000);
    EXPECT_EQ(board.time.now(), 5000s);
}

TEST_F(Os, LockTimeOutsCountSeconds)
{
    static void *mutex = nullptr;
    ASSERT_EQ(BSP_semBInit(&mutex, 0), 0);
    board.time.start([] {
        EXPECT_EQ(BSP_semLock(mutex, 0), 0);
        BSP_taskDelay(10'000);
        EXPECT_EQ(BSP_semUnlock(mutex), 0);
    });
    BSP_taskDelay(0);

    EXPECT_EQ(BSP_semLock(mutex, 0), 1);
    EXPECT_EQ(board.time.now(), 0s);
    EXPECT_EQ(BSP_semLock(mutex, 3), 1);
    EXPECT_EQ(board.time.now(), 3s);
    EXPECT_EQ(BSP_semLock(mutex, -1), 0);
    EXPECT_GE(board.time.now(), 10s);
}

TEST_F(Os, ClockRatesFollowTheRatioRegister)
{
    map_windows();
    EXPECT_EQ(BSP_GetCPUFreq(), 399'999'996U);
    EXPECT_EQ(BSP_GetCpuClock(), 999'999'990U);

    uio.ccsbar.store_be32(sim::Uio::kClockRatios, 0xFFFFFFFF);
    EXPECT_EQ(BSP_GetCPUFreq(), 2'066'666'646U);
    EXPECT_EQ(BSP_GetCpuClock(), 675'489'909U);  // 63 x 2066666646 wraps in 32 bits
}

TEST_F(Os, BusyWaitsCountCoreCycles)
{
    map_windows();
    uio.ccsbar.store_be32(sim::Uio::kClockRatios, 0x00040008);  // 533333328 Hz
    BSP_usDelay(0);
    EXPECT_EQ(time_base(), 0U);
    BSP_usDelay(300);
    EXPECT_NEAR(time_base(), 159'999, 2);
    BSP_msDelay(10'000);
    EXPECT_NEAR(time_base(), 159'999 + 5'333'333'280, 4);
}

TEST_F(Os, WorksWithoutTheWindows)
{
    EXPECT_EQ(BSP_GetCpuClock(), 0U);
    EXPECT_EQ(BSP_GetCPUFreq(), 0U);
    EXPECT_EQ(BSP_getParaAddr(0x94F4), nullptr);
    BSP_usDelay(7);
    BSP_msDelay(2);
    EXPECT_EQ(board.time.now(), 2007us);

    map_windows();
    EXPECT_EQ(BSP_getParaAddr(0x94F4), &uio.bsp_para.bytes()[0x94F4]);
}

}  // namespace
