// Long runs and heap figures, for the optimised build without sanitizers.
#include <malloc.h>

#include "bsp/led.h"
#include "bsp/sms/card.h"
#include "tests/support/whole_board.hpp"

namespace {

using Soak = BoardTest;

/// Includes the little that the models allocate meanwhile.
size_t heap_bytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

TEST_F(Soak, TheMainRootKeepsAtMostTwoMebibytesOfHeap)
{
    const size_t before = heap_bytes();
    BSP_SoRoot();
    const size_t kept = heap_bytes() - before;
    fprintf(stderr, "heap after BSP_SoRoot: %zu bytes\n", kept);
    EXPECT_THAT(kept, AllOf(Gt(0x80000U), Le(0x200000U)));
}

TEST_F(Soak, ADayWithAllTasksLeaksNothing)
{
    constexpr uint32_t kHour = 3600;
    start_whole_board(board);
    ASSERT_EQ(SD_Timer_WatchInit(), 0U);
    BSPLED_SetLedMode(0x01000000, 2);
    run_host_seconds(board, kHour);

    const size_t heap = heap_bytes();
    const size_t descriptors = board.files.open_descriptors();
    run_host_seconds(board, 23 * kHour);
    EXPECT_LE(heap_bytes(), heap + 4096);  // the allocator's caches count as in use
    EXPECT_EQ(board.files.open_descriptors(), descriptors);
    EXPECT_TRUE(acr_is_tracking());
}

}  // namespace
