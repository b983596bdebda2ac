// The records that other families keep as piece files.
#include "bsp/boot_records.h"
#include "bsp/factory_flag.h"
#include "bsp/uio.h"
#include "tests/support/storage_test.hpp"
#include "tests/support/time_zone.hpp"

namespace {

constexpr uint32_t kNotSet = 0xFFFFFFFF;

class FactoryFlag : public StorageTest {
protected:
    static constexpr uint32_t kNoon = 1'709'294'400;  // 2024-03-01 12:00 UTC

    const TimeZone utc{"UTC"};  // in which kNoon and the clock agree

    FactoryFlag()
    {
        EXPECT_EQ(start_pieces(), 0U);
        BSP_Set_GetTimeHook([](St85TimeBIN *time) {
            *time = clock;
            return 0U;
        });
        BSP_SET_FACTORY_FLAG_HOOK(reinterpret_cast<void *>(+[] { return ++hook_calls; }));
        console();
    }

    static uint32_t value_of(uint32_t (*getter)(uint32_t *))
    {
        uint32_t value = 77;
        EXPECT_EQ(getter(&value), 0U);
        return value;
    }

    static inline St85TimeBIN clock{.cHour = 12, .cDayOfWeek = 5, .cDayOfMonth = 1, .cMonth = 3, .cYear = 24};
    static inline int hook_calls = 0;
};

TEST_F(FactoryFlag, TheFirstSetterCreatesTheRecord)
{
    EXPECT_EQ(value_of(BSP_GetSuccessCount), 0U);
    EXPECT_EQ(value_of(BSP_GetDelayTime), kNotSet);
    EXPECT_EQ(BSP_GetHideFlag(), 1U);

    EXPECT_EQ(BSP_SetFailCount(3), 0U);
    EXPECT_EQ(console(), "\r\nGet FACTORY_FLAG_PARA fail! Creat a new one now.");
    EXPECT_EQ(BSP_SetDelayTime(2), 0U);
    EXPECT_EQ(BSP_SetDelayTime(1193047), 1U);
    EXPECT_EQ(BSP_SetSuccessCount(5), 0U);
    EXPECT_EQ(read_piece("Factory_Flag_Para", 32), stored_words({5, 3, 2, 1, 7200, kNoon, 0, 0}));
    EXPECT_THAT(
        (std::array{value_of(BSP_GetFailCount), value_of(BSP_GetLastStatus), value_of(BSP_GetDelayTime)}),
        ElementsAre(3, 2, 2));
}

TEST_F(FactoryFlag, IsSetOnceTheDelayAfterASuccessHasRunOut)
{
    uint32_t spare = 0;
    ASSERT_EQ(BSP_SetDelayTime(1), 0U);
    ASSERT_EQ(BSP_SetSuccessCount(1), 0U);
    clock.cMin = 59;
    EXPECT_EQ(value_of(BSP_GetSpareTime), 60U);
    BSP_SetFactoryFlag();
    EXPECT_EQ(BSP_GetSuccessFlag(), 1U);

    ASSERT_EQ(BSP_SetFailCount(1), 0U);
    EXPECT_EQ(BSP_GetSpareTime(&spare), 1U);
    ASSERT_EQ(BSP_SetSuccessCount(2), 0U);
    clock.cHour = 13;
    EXPECT_EQ(BSP_GetHideFlag(), 0U);
    BSP_SetFactoryFlag();
    BSP_SetFactoryFlag();
    EXPECT_EQ(BSP_GetSuccessFlag(), 0U);
    EXPECT_EQ(hook_calls, 1);
}

TEST_F(FactoryFlag, ASuccessAfter2038CountsItsDelayDown)
{
    constexpr uint32_t kNoonIn2040 = 25567U * 86400 + 12 * 3600;  // 2040-01-01 12:00 UTC
    clock = {.cHour = 12, .cDayOfWeek = 7, .cDayOfMonth = 1, .cMonth = 1, .cYear = 40};
    ASSERT_EQ(BSP_SetDelayTime(2), 0U);
    ASSERT_EQ(BSP_SetSuccessCount(1), 0U);
    EXPECT_EQ(read_piece("Factory_Flag_Para", 32), stored_words({1, 0, 0, 1, 7200, kNoonIn2040, 0, 0}));

    clock.cHour = 13;
    EXPECT_EQ(value_of(BSP_GetSpareTime), 3600U);
    EXPECT_EQ(BSP_GetHideFlag(), 1U);
    BSP_SetFactoryFlag();
    EXPECT_EQ(BSP_GetSuccessFlag(), 1U);

    clock.cHour = 14;
    EXPECT_EQ(value_of(BSP_GetSpareTime), 0U);
    BSP_SetFactoryFlag();
    EXPECT_EQ(BSP_GetSuccessFlag(), 0U);
    EXPECT_EQ(hook_calls, 1);
}

TEST_F(FactoryFlag, TheCalendarTimeCountsLeapDaysAndStartsTheWeekOnSunday)
{
    tm calendar{};
    ASSERT_EQ(RTC_ConvertSt85ToTm(&clock, &calendar), 0U);
    EXPECT_THAT((std::array{calendar.tm_mon, calendar.tm_wday, calendar.tm_yday}), ElementsAre(2, 5, 60));

    clock = {.cDayOfWeek = 7, .cDayOfMonth = 31, .cMonth = 12, .cYear = 23};
    ASSERT_EQ(RTC_ConvertSt85ToTm(&clock, &calendar), 0U);
    EXPECT_THAT((std::array{calendar.tm_mon, calendar.tm_wday, calendar.tm_yday}), ElementsAre(11, 0, 364));
    EXPECT_EQ(RTC_ConvertSt85ToTm(nullptr, &calendar), 1U);
}

TEST_F(FactoryFlag, AFailingClockOrStoreIsReported)
{
    ASSERT_EQ(BSP_SetDelayTime(1), 0U);
    console();
    BSP_Set_GetTimeHook(nullptr);
    EXPECT_EQ(BSP_SetSuccessCount(1), 1U);
    EXPECT_EQ(console(), "\r\n--+--BSP_RTC_GetTime Fail!\r\nBSP_RTC_GetTime FAIL!\r\n");
    EXPECT_EQ(value_of(BSP_GetSuccessCount), 0U);

    misc.fault.fail_next();
    EXPECT_EQ(BSP_SetSuccessFlag(), 1U);
    EXPECT_THAT(console(), EndsWith("\r\nBSP_SetSuccessFlag FAIL!\r\n"));
    EXPECT_EQ(hook_calls, 0);
}

TEST_F(FactoryFlag, AnEmptyRecordBeforeAnotherFileIsReplacedByEachSetter)
{
    ASSERT_EQ(write_empty_piece("Factory_Flag_Para"), 0U);
    ASSERT_EQ(write_piece("after", {1}), 0U);
    EXPECT_EQ(BSP_SetFailCount(3), 0U);
    EXPECT_EQ(console(), "\r\nGet FACTORY_FLAG_PARA fail! Creat a new one now.");
    EXPECT_EQ(BSP_SetDelayTime(2), 0U);
    EXPECT_EQ(read_piece("Factory_Flag_Para", 32), stored_words({0, 3, 0, 2, 7200, kNotSet, 0, 0}));
    EXPECT_EQ(read_piece("after", 1), Bytes{1});
}

using RollBackRecord = StorageTest;

TEST_F(RollBackRecord, IsStoredInTheBoardsByteOrder)
{
    ASSERT_EQ(start_pieces(), 0U);
    EXPECT_EQ(BSP_RollBackRecordWrite("back"), 1U);
    UIO_UsrInit();
    BSP_BdinfoInit();
    BSP_SetRollbackReason(7);

    BOOTINFO info{1, 1, 1, 1};
    EXPECT_EQ(BSP_RollBackRecordRead("back", &info), BSP_PIECES_NO_SUCH_FILE);
    EXPECT_EQ(info.u32RollbackReason, 0U);
    EXPECT_EQ(BSP_RollBackRecordWrite("back"), 0U);
    EXPECT_EQ(read_piece("back", 16), stored_words({~7U, 0, 0, 7}));
    EXPECT_EQ(BSP_RollBackRecordRead("back", &info), 0U);
    EXPECT_EQ(info.u32RollbackReason, 7U);
}

}  // namespace
