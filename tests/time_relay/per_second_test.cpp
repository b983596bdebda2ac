// The host's two steps of each second.
#include "bsp/tk3904/per_second.h"

#include "bsp/cpld_mdio.h"
#include "bsp/phy/88e1548_adapter.h"
#include "bsp/phy/88e1548_board.h"
#include "bsp/phy/88e1548_ptp.h"
#include "bsp/start.h"
#include "bsp/tk3904/access.h"
#include "bsp/tk3904/relay.h"
#include "sim/devices/phy88e1548_ptp.hpp"
#include "sim/devices/time_relay.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/start.hpp"

namespace {

using Time = sim::Ptp1588Unit::Time;

/// The times that the two PHYs take over at their next load event.
std::array<Time, 2> phy_times(sim::Board &board)
{
    auto &units = board.device<sim::Ptp1588Pair>().units;
    // A loaded time counts only from the unit's next pulse, so both units are pulsed before either
    // clock is read.
    for (sim::Ptp1588Unit &unit : units) unit.pulse();
    return {units[0].time_of_day(), units[1].time_of_day()};
}

/// The relay, and PTP links to both PHYs without their long bring-up.
class HandOver : public StartedEngineTest {
protected:
    HandOver()
    {
        // The buses are started before the PTP objects are created. Only links 0 and 4 get an
        // object, one for each PHY, and the address 28 set here has to agree with the one given to
        // the second object.
        start_buses();
        epld_phy_parameter_init();
        g_usPhy2Addr = 28;
        links[0].hdM1548PTPObj = create_ptp_object({0, 16});
        links[4].hdM1548PTPObj = create_ptp_object({1, 28});
        g_stETH1548PTP.st1548PtpCfg = {8, PHY88E1548_PTP_Del, links.data()};
        CPLDTK3904Usr_Init();
        // Reading the console also empties it, so the tests see only what their own seconds print.
        console();
    }

    // The objects are deleted before the locks are counted, so a lock left behind by the deletion
    // is noticed too.
    ~HandOver() override
    {
        for (const size_t link : {0, 4}) PHY88E1548_PTP_Del(links.at(link).hdM1548PTPObj);
        EXPECT_EQ(board.time.held_locks(), 0);
    }

    static PHY1548_PTP_HANDLE create_ptp_object(PHY1548_LINK_CFG_S chip)
    {
        // The adapter is static so that its address stays valid after this function returns. The
        // memory functions and the configuration are locals and exist only during the call of
        // PHY88E1548_PTP_Create.
        static PHY1548_ADP_FUC_S adapter{
            PHY88E1548_HdRstOnBrd,  PHY88E1548_MdioReadOnBrd, PHY88E1548_MdioWriteOnBrd, PHY88E1548_MutexLock,
            PHY88E1548_MutexUnLock, PHY88E1548_DelayMs,       PHY88E1548_DbgPrintOnBrd};
        const PHY1548_PTP_FUNC_CFG_S memory{PHY88E1548_Calloc, PHY88E1548_Free, PHY88E1548_Memset,
                                            PHY88E1548_Memcpy};
        PHY1548_PTP_SDKCFG_S config{&chip, &adapter};
        return PHY88E1548_PTP_Create(&memory, &config);
    }

    // Runs one complete second: the relay gets the time, the host's step reads it and loads the
    // PHYs, and the pulses in phy_times make the load visible.
    std::array<Time, 2> good_second(Time time)
    {
        relay.set_time(time.seconds, time.nanoseconds);
        TK3904_TOD_SecondProcess();
        return phy_times(board);
    }

    std::array<Time, 2> damaged_second()
    {
        // The record carries 77 seconds and 77 ns, values that no test expects, so a PHY that took
        // over a damaged record would show it.
        relay.crc_errors.fail_next();
        return good_second({77, 77});
    }

    sim::TimeRelay &relay = board.device<sim::TimeRelay>();
    std::array<PHY1548_PTP_LINK_CFG_S, 8> links{};
};

TEST_F(HandOver, DropsTheFirstRecordAndBridgesCrcErrors)
{
    // The constant lies wholly above bit 31, so the checks also show that the upper part of the
    // seconds reaches the PHYs, both from a record and from a bridged second.
    constexpr uint64_t kHigh = 0xABCD'0000'0000;
    EXPECT_THAT(good_second({kHigh + 999, 600'000'000}), Each(Time{}));
    EXPECT_THAT(good_second({kHigh + 1000, 600'000'000}), Each(Time{kHigh + 1000, 600'000'000}));
    // The first bridged second is the last good time plus 2 s minus 10 ms: 1000 s and 600 ms
    // become 1002 s and 590 ms. The next error adds just one second and gives 1003 s. A good
    // record is then loaded as it stands, even though its second is again 1003.
    EXPECT_THAT(damaged_second(), Each(Time{kHigh + 1002, 590'000'000}));
    EXPECT_THAT(damaged_second(), Each(Time{kHigh + 1003, 590'000'000}));
    EXPECT_THAT(good_second({kHigh + 1003, 600'000'001}), Each(Time{kHigh + 1003, 600'000'001}));
    // The dropped first record is among the three reads. The two damaged ones are counted only as
    // errors.
    EXPECT_EQ(g_ulTODReadCount, 3U);
    EXPECT_EQ(g_ulTodErrorCount, 2U);
    EXPECT_EQ(g_pTodBufferSize, 12);
}

TEST_F(HandOver, BorrowsASecondForATimeInItsFirstTenMilliseconds)
{
    good_second({});
    // With 9,999,999 ns there is 1 ns too little to take off 10 ms, so 1002 s becomes 1001 s and
    // 999,999,999 ns. With exactly 10,000,000 ns the rest is 0 and nothing is borrowed.
    good_second({1000, 9'999'999});
    EXPECT_THAT(damaged_second(), Each(Time{1001, 999'999'999}));
    good_second({1000, 10'000'000});
    EXPECT_THAT(damaged_second(), Each(Time{1002, 0}));
}

TEST_F(HandOver, ACrcErrorBeforeAnyGoodRecordLoadsOneSecondAndADeviceFailureNothing)
{
    // The transfer itself fails here, which moves neither counter. The damaged record that follows
    // finds no kept time, so it loads 1 s and 0 ns, without the 10 ms taken off.
    relay.fault.fail_next();
    EXPECT_THAT(good_second({5, 5}), Each(Time{}));
    EXPECT_EQ(g_ulTODReadCount + g_ulTodErrorCount, 0U);
    EXPECT_THAT(damaged_second(), Each(Time{1, 0}));
}

TEST_F(HandOver, WithLoadingOffOnlyTheCountsAndTheKeptSecondsMove)
{
    g_ulLoadTimeFlag = 0;
    good_second({});
    EXPECT_THAT(good_second({1000, 600'000'000}), Each(Time{}));
    EXPECT_THAT(damaged_second(), Each(Time{}));
    // Both good records are counted, but the time of the second one is not kept: the kept seconds
    // are 1 instead of 1002, because the damaged second added one to a start of 0.
    EXPECT_THAT((std::array{g_ulTODReadCount, g_ulTodErrorCount, g_u32OldSec_Lo, g_u32OldNs}),
                ElementsAre(2, 1, 1, 0));
}

TEST_F(HandOver, TheDebugSwitchJudgesTheTimeLockOnlyUnderTheEngineMutex)
{
    // A judgement notes that the engine is ignoring offsets.
    const auto judged = [&] {
        // 0xFF serves as a marker. If it is still there after the second, no judgement was made.
        g_stState.ulOffsetIgnoreCnt = 1;
        g_stState.ulRudeTimeFailFlag = 0xFF;
        good_second({5, 6});
        return g_stState.ulRudeTimeFailFlag != 0xFF;
    };
    // The first record is dropped, so it is used up here, before the seconds that are to be
    // judged.
    good_second({});
    g_ulLoadCaptureShow = 1;
    EXPECT_FALSE(judged());
    EXPECT_EQ(console(), "");

    g_ulTodTest = 1;
    EXPECT_TRUE(judged());
    EXPECT_FALSE(driver.locked);
    EXPECT_THAT(console(), HasSubstr("PHY1 load FraNs=0x0 NS=0x6 SLo=0x5 SHi=0x0 \r\n"));

    // Without the mutex the judgement is left out, but the load is still printed. The printing
    // therefore does not depend on the lock.
    driver.take_fault.fail_next();
    EXPECT_FALSE(judged());
    EXPECT_THAT(console(), HasSubstr("PHY1 load"));

    // With the semaphore functions cleared, the second must still run through and skip the
    // judgement, although g_ulTodTest is still set.
    g_stCLKCBBSemDrvFunc = {};
    g_ulLoadCaptureShow = 0;
    EXPECT_FALSE(judged());
    EXPECT_EQ(console(), "");
}

using PerSecond = BoardTest;

TEST_F(PerSecond, TheT0BOutputsFollowTheSlotBitsAndAllGoOnWithoutThem)
{
    auto &cpld = board.device<sim::Cpld>();
    const auto outputs_for = [&](uint8_t slot_bits) {
        cpld[0x60] = slot_bits;
        EXPECT_EQ(TK3904_T0B_SckOut_SecondProcess(), 0U);
        uint16_t outputs = 0;
        TK3904_ReadReg(0x446, &outputs, 0);
        return outputs;
    };
    EXPECT_EQ(TK3904_T0B_SckOut_SecondProcess(), 1U) << "no register window yet";

    start_buses();
    TK3904_WriteReg(0x446, 0xA5FF, 0);
    // Slot bit n stands for the output bits 2n and 2n+1. 0x05 has bits 0 and 2 set, which gives
    // 0x03 | 0x30 = 0x33; the slot bits 4 to 7 have no effect, and the upper byte 0xA5 is kept.
    EXPECT_EQ(outputs_for(0x05), 0xA533);
    EXPECT_EQ(outputs_for(0xF0), 0xA500);
    EXPECT_EQ(outputs_for(0x0A), 0xA5CC);
    // When the slot bits can't be read, the low byte becomes 0 instead of keeping 0xCC from the
    // step before, and the call still returns 0.
    cpld.fault.fail_next();
    EXPECT_EQ(outputs_for(0x0F), 0xA500);
}

TEST_F(PerSecond, AfterTheWholeStartUpTheRunningTimeReachesBothPhys)
{
    BSP_SoRoot();
    epld_phy_parameter_init();
    ASSERT_EQ(PHY88E1548_Init(0, 0), 0U);

    auto &relay = board.device<sim::TimeRelay>();
    relay.set_time(1'700'000'000, 250'000'000);
    // Two reads pass and the next two get a wrong CRC, which places the errors in seconds 3 and 4.
    relay.crc_errors.fail_after(2, 2);
    const sim::Duration start = board.time.now();
    const auto second = [&](int number) {
        // The sleep aims at a fixed point counted from the start, so the time that one step takes
        // does not add up over the following seconds.
        board.time.sleep(start + number * 1s - board.time.now());
        TK3904_TOD_SecondProcess();
        return phy_times(board);
    };
    // The engine's task may hold the processor for a moment when a second is due.
    const auto near = [](uint64_t seconds, uint32_t ns) {
        return Each(FieldsAre(seconds, AllOf(Ge(ns), Lt(ns + 5'000'000))));
    };
    second(1);
    EXPECT_THAT(second(2), near(1'700'000'002, 250'000'000));
    // The last good time was 2 s and 250 ms past the base, so bridging gives 4 s and 240 ms, then
    // 5 s and 240 ms. Second 5 returns to the relay's own time.
    EXPECT_THAT(second(3), near(1'700'000'004, 240'000'000));
    EXPECT_THAT(second(4), near(1'700'000'005, 240'000'000));
    EXPECT_THAT(second(5), near(1'700'000'005, 250'000'000));
}

}  // namespace
