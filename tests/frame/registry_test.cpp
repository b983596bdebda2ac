#include "bsp/driver_registry.h"
#include "bsp/placeholders.h"
#include "tests/support/board_test.hpp"

namespace {

using Registry = BoardTest;

TEST_F(Registry, KeepsThirtyTwoDriversAndFindsTheFirstOfAName)
{
    int drivers[33] = {};
    EXPECT_EQ(DRV_FindDriver("twin"), nullptr);
    const std::string long_name(40, 'x');
    ASSERT_EQ(DRV_RegistDriver(long_name.c_str(), &drivers[0]), 0U);
    for (int i = 1; i < 32; ++i) ASSERT_EQ(DRV_RegistDriver("twin", &drivers[i]), 0U);
    EXPECT_EQ(DRV_RegistDriver("late", &drivers[32]), 1U);

    EXPECT_EQ(DRV_FindDriver("twin"), &drivers[1]);
    EXPECT_EQ(DRV_FindDriver("late"), nullptr);
    EXPECT_EQ(DRV_FindDriver(long_name.c_str()), nullptr);
    EXPECT_EQ(DRV_FindDriver(long_name.substr(0, 31).c_str()), &drivers[0]);
}

TEST_F(Registry, ShowsOnlyWhatWasAccepted)
{
    void *const driver = reinterpret_cast<void *>(0x1230);
    board.allocations.fail_next();
    EXPECT_EQ(DRV_RegistDriver("a", driver), 1U);
    EXPECT_EQ(DRV_RegistDriver("a", nullptr), 1U);
    EXPECT_EQ(DRV_RegistDriver(nullptr, driver), 1U);
    DRV_ShowDriverRecord();
    EXPECT_EQ(console(), "\r\nDriver record is empty.\r\n");

    EXPECT_EQ(DRV_RegistDriver("b", driver), 0U);
    DRV_ShowDriverRecord();
    EXPECT_EQ(console(), "Drv0: Name: \"b\", Opt at: 0x1230");
}

using Placeholders = BoardTest;

TEST_F(Placeholders, SucceedWithoutStoringExceptTheAbsentClock)
{
    uint32_t speed = 7;
    uint8_t id = 7;
    EXPECT_EQ(BSPSMS_GetFanSpeed(0, &speed), 0U);
    EXPECT_EQ(POE_5965Drv_GetChipID(0, &id), 0U);
    EXPECT_EQ(PT7C4338_GetTime(&speed), 0xFFFFFFFFU);
    EXPECT_EQ(speed + id, 14U);
    EXPECT_EQ(BCDB_GetADT7481Cfg()->pucName, nullptr);
}

}  // namespace
