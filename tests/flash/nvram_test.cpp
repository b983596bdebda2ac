/*
 * Checks that NVRAM transfers are cut at the configured size and that failures are reported, also
 * before NVRAM_Usr_Init() has set that size.
 */
#include "sim/devices/nvram.hpp"

#include "bsp/nvram.h"
#include "sim/host/imports.hpp"
#include "tests/support/storage_test.hpp"

namespace {

using Nvram = StorageTest;

TEST_F(Nvram, TransfersAreCutAtItsSizeAndFailuresReported)
{
    sim::Nvram &chip = board.device<sim::Nvram>();
    Bytes bytes = {1, 2, 3, 4};
    EXPECT_EQ(NVRAM_Write(0, bytes.data(), 4), 1U);
    EXPECT_EQ(NVRAM_Usr_Init(nullptr), 1U);
    EXPECT_EQ(console(),
              "\n NVRAM_write, NULL == pData or u64DataLen too big.\n\n nvram  parameter error ! \n");

    NVRAM_INFO info{.ulSize = 0x100, .pName = "nvram"};
    ASSERT_EQ(NVRAM_Usr_Init(&info), 0U);
    EXPECT_EQ(sim::host::judgements().back().function, "sprintf_s");
    NVRAM_Info_Show();
    EXPECT_EQ(console(), "\n nvram size 100 nvram dev name :/dev/nvram ! \n");

    // Only 0x100 - 0xFE = 2 bytes fit, so 1 and 2 are stored, and the huge length neither wraps
    // nor reads past the buffer.
    EXPECT_EQ(NVRAM_Write(0xFE, bytes.data(), 0xFFFFFFFF), 0U);
    EXPECT_EQ(NVRAM_Read(bytes.data(), 0xFD, 4), 0U);
    // Three bytes were read from 0xFD, a blank one and then 1 and 2; the fourth keeps its old 4.
    EXPECT_EQ(bytes, (Bytes{0, 1, 2, 4}));
    EXPECT_EQ(NVRAM_Read(bytes.data(), 0x100, 1), 1U);

    for (const uint64_t step : {0, 1, 2}) {
        chip.fault.fail_after(step);
        EXPECT_EQ(NVRAM_Read(bytes.data(), 0, 4), 1U) << step;
    }
    chip.short_transfers.fail_next();
    EXPECT_EQ(NVRAM_Write(0, bytes.data(), 4), 1U);
    expect_nothing_left_open();
}

}  // namespace
