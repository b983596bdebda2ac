#include "bsp/host_tables.h"

#include <cstring>

#include "bsp/api.h"
#include "sim/devices/board_info.hpp"
#include "sim/devices/uio.hpp"
#include "tests/support/board_test.hpp"
#include "tests/support/start.hpp"

namespace {

constexpr uint32_t kThisBoard = 0xFFFFFFFF;

using HostTables = BoardTest;

TEST_F(HostTables, AFailedAllocationCostsOnlyThatTable)
{
    board.allocations.fail_next();
    BSP_InitQuib();
    EXPECT_EQ(console(), "Alloc memory for API_FUNC_S FAIL\r\n");
    EXPECT_EQ(g_pstBspApi, nullptr);
    EXPECT_NE(g_pstUserFunc, nullptr);
}

TEST_F(HostTables, AnswerForThisBoard)
{
    board.device<sim::BoardInfo>().set_word(sim::BoardInfo::kPowerOnWord | 5U << 29 | 3U << 26);
    std::memcpy(&board.device<sim::Uio>().bsp_para.bytes()[0x9500], "V2.01", 6);
    start_buses();
    BSP_InitQuib();

    std::array<uint8_t, 3> bytes = {9, 9, 9};
    EXPECT_EQ(BSP_ApiPcbVersionGet(3, &bytes[0]) & BSP_ApiMabVersionGet(3, &bytes[1]), 1U);
    EXPECT_THAT(bytes, Each(9));
    EXPECT_EQ(BSP_ApiPcbVersionGet(kThisBoard, &bytes[0]) | BSP_ApiMabVersionGet(kThisBoard, &bytes[1]) |
                  BSP_ApiBoardSlotNumGet(&bytes[2]) |
                  BSP_ApiLogicVersionGet(0, std::array<uint8_t, 1>{}.data()),
              0U);
    EXPECT_THAT(bytes, ElementsAre(5, 3, 0));

    char version[8] = {};
    EXPECT_EQ(BSP_ApiBiosVersionStringGet(0, 1, version), 1U);
    EXPECT_EQ(BSP_ApiBiosVersionStringGet(1, 1, version), 0U);
    EXPECT_STREQ(version, "V2.01");

    uint32_t size = 0;
    EXPECT_EQ(BSP_ApiMemSizeGet(0, &size), 0U);
    EXPECT_EQ(size, 0x200000U);
}

TEST_F(HostTables, AnUnreadableBoardInfoWordIsNoVersion)
{
    board.files.remove("/proc/bdinfo");
    BSP_InitQuib();
    uint8_t version = 9;
    EXPECT_THAT((std::array{BSP_ApiPcbVersionGet(kThisBoard, &version),
                            BSP_ApiMabVersionGet(kThisBoard, &version), BSP_ApiLogicVersionGet(0, &version)}),
                Each(1U));
    EXPECT_EQ(version, 9);
}

}  // namespace
