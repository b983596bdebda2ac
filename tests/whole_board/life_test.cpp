/*
 * Runs the board through a whole life: it starts from erased flash, stores data of several kinds,
 * restarts and checks that everything is still there. The starts that store data run in processes
 * of their own, so what a later start finds must come from the simulated flash and not from the
 * software's variables. The storing and the checking function form a pair and must agree on names,
 * lengths and patterns. The console has to be emptied before a start whose output is to be
 * checked.
 */
#include <fstream>

#include "bsp/api.h"
#include "bsp/boot_records.h"
#include "bsp/factory_flag.h"
#include "bsp/flash_dynamic.h"
#include "bsp/password.h"
#include "bsp/power_monitor.h"
#include "bsp/sms/board.h"
#include "sim/devices/phy88e1548_ptp.hpp"
#include "sim/devices/time_relay.hpp"
#include "tests/support/storage_test.hpp"
#include "tests/support/whole_board.hpp"

namespace {

class Life : public StorageTest {
protected:
    static void store_everything()
    {
        uint32_t length = 0;
        const Bytes settings = pattern(300, 1);
        const Bytes image = pattern(50'000, 2);
        // The password goes in as plain text, while the check expects a piece of 80 hexadecimal
        // digits in its place.
        EXPECT_EQ(BSPSMS_BootRoomPasswordChange(reinterpret_cast<const signed char *>("secret")), 0U);
        EXPECT_EQ(BSP_ApiRomPiecesWrite("settings", 0, settings.data(), settings.size(), &length), 0U);
        EXPECT_EQ(FDY_SaveFileByFileId(6, image.data(), image.size(), 1), 0U);
        EXPECT_EQ(BSP_SetFailCount(0x01020304), 0U);
        EXPECT_EQ(BSP_SetRollbackReason(0x0A0B0C0D), 0U);
        EXPECT_EQ(BSP_RollBackRecordWrite("rollback"), 0U);
    }

    void expect_everything_stored()
    {
        // This reads all output since the console was last emptied, including that of the start
        // itself, so a failure reported during start-up counts as well.
        EXPECT_THAT(console(), Not(ContainsRegex("fail|FAIL|ERROR")));
        // A missing piece becomes an empty string, which fails the match below instead of ending
        // the test with an exception.
        const Bytes record = read_piece("menupbkdf2pwd", 80).value_or(Bytes{});
        EXPECT_THAT(std::string(record.begin(), record.end()), MatchesRegex("[0-9a-f]{80}"));
        EXPECT_EQ(read_piece("settings", 300), pattern(300, 1));

        Bytes image(50'000);
        EXPECT_EQ(FDY_LoadFileByFileId(6, image.data(), image.size()), image.size());
        EXPECT_TRUE(image == pattern(50'000, 2));

        uint32_t count = 0;
        BOOTINFO saved{};
        // The results are joined by OR, so the sum of both is 0 only when each call returned 0.
        EXPECT_EQ(BSP_GetFailCount(&count) | BSP_RollBackRecordRead("rollback", &saved), 0U);
        EXPECT_EQ(count, 0x01020304U);
        EXPECT_EQ(saved.u32RollbackReason, 0x0A0B0C0DU);
    }

    void expect_time_of_day_in_both_phys()
    {
        constexpr uint64_t kSeconds = 1'800'000'000;
        board.device<sim::TimeRelay>().set_time(kSeconds, 500'000'000);
        run_host_seconds(board, 3);
        for (sim::Ptp1588Unit &unit : board.device<sim::Ptp1588Pair>().units) {
            unit.pulse();
            // The clock should stand about three seconds after the time set above; one second
            // either way is allowed.
            EXPECT_NEAR(unit.time_of_day().seconds, kSeconds + 3, 1);
        }
    }
};

TEST_F(Life, FromErasedFlashThroughARestartToTheMonitor)
{
    in_own_process([&] {
        start_whole_board(board);
        // These seconds pass in simulated time, before the clock recovery is expected to be
        // tracking.
        board.time.sleep(4200s);
        EXPECT_TRUE(acr_is_tracking());
        EXPECT_NEAR(board.device<sim::Dsp>().frequency_error_ppb(0), 0, 3);
        expect_time_of_day_in_both_phys();

        int32_t hundredths = 0;
        uint32_t millivolts = 0;
        EXPECT_EQ(BSPSMS_GetTemperature(0, &hundredths) | INA220_GetBusVoltage("ina220", &millivolts), 0U);
        EXPECT_EQ(hundredths, 4100);
        EXPECT_EQ(millivolts, 12000U);

        store_everything();
        BSP_SetSearchPktCnt(5);
    });

    // Both roots start from what the first process left. Each has its own process, so the second
    // can't profit from variables that the first has set.
    for (const auto root : {BSP_SoRoot, BSP_SoMonitorRoot}) {
        console();
        in_own_process([&] {
            root();
            expect_everything_stored();
            EXPECT_EQ(BSP_GetSearchPktCnt(), 5U);
        });
    }
}

// BSP_FLASH_IMAGE names a file through which two builds exchange the stores' flash: the first run leaves its
// own there, and the second starts from that. Without it, the image only goes through a restart.
TEST_F(Life, AFlashImageIsReadOnAnyTarget)
{
    constexpr uint32_t kStores = 0x300000;
    constexpr uint32_t kBytes = 0x300000;
    const char *path = getenv("BSP_FLASH_IMAGE");

    if (std::ifstream file(path != nullptr ? path : "", std::ios::binary); file) {
        Bytes image(kBytes);
        // A file shorter than kBytes makes the read fail and ends the test here, before a partial
        // image gets into the flash.
        ASSERT_TRUE(file.read(reinterpret_cast<char *>(image.data()), kBytes));
        misc.poke(kStores, image);
    } else {
        // The monitor root runs again below in the test's own process, so this first run must not
        // leave its variables there.
        in_own_process([] {
            BSP_SoMonitorRoot();
            store_everything();
        });
        const Bytes image = misc.peek(kStores, kBytes);
        EXPECT_TRUE(path == nullptr || std::ofstream(path, std::ios::binary)
                                           .write(reinterpret_cast<const char *>(image.data()), kBytes));
    }

    console();
    BSP_SoMonitorRoot();
    expect_everything_stored();
}

}  // namespace
