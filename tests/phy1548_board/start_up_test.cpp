/*
 * Runs the complete PHY start-up on the simulated board and checks that the ports, the time and
 * the time stamps work afterwards. The helpers form a sequence on one board: links are plugged in
 * first, then the time is loaded, PTP is enabled on one port, and the speed workaround builds on
 * both the link and the enabled port. The other tests take away memory or the second chip's answer
 * and check what is left.
 */
#include "bsp/phy/88e1548_object.h"
#include "bsp/phy/88e1548_ptp.h"
#include "sim/devices/phy88e1548_ptp.hpp"
#include "tests/phy1548_board/fixture.hpp"

namespace {

class PhyStartUp : public PhyBoard {
protected:
    void expect_working_configuration()
    {
        EXPECT_EQ(cpld[kMdioClock], 3);
        EXPECT_EQ(cpld[kInterruptEnables] & 3, 3);
        for (unsigned link = 0; link < 8; ++link) {
            SCOPED_TRACE(link);
            // The chips get different hardware modes: 7 on chip 0 and 0 on chip 1.
            EXPECT_EQ(reg(link, 18, 20) & 7, link < 4 ? 7 : 0);
            EXPECT_EQ(reg(link, 3, 16), link < 4 ? 0x0408 : 0x8408);
            // Ports 0 and 1 of each chip drive recovered clock outputs 1 and 2, and the other two
            // ports drive none.
            EXPECT_EQ(reg(link, 18, 27) & 0x0300, (std::array{0x100, 0x200, 0, 0}[link % 4]));
            EXPECT_EQ(reg(link, 253, 11), 0x1D60);
            EXPECT_EQ(reg(link, 0, 26) & 0x0200, 0x0200);
        }
    }

    void expect_links_to_come_and_go()
    {
        chips[0].plug(2);
        chips[1].plug(3);
        // The array is filled from left to right, so the change flags are read and cleared before
        // the link maps. Port 2 gives 4 and port 3 gives 8.
        EXPECT_THAT((std::array{changes(0), changes(1), links(0), links(1)}), ElementsAre(4, 8, 4, 8));
        chips[0].unplug(2);
        // Only chip 0 reports a new change. Chip 1's flag was cleared by the previous read, while
        // its link is still up.
        EXPECT_THAT((std::array{changes(0), changes(1), links(0), links(1)}), ElementsAre(4, 0, 0, 8));
    }

    void expect_time_to_reach_both_chips()
    {
        // The arguments are nanoseconds, then the low and high words of the seconds, so 77 and 1
        // become 0x1'0000'004D. The units take the time over at the next pulse.
        ASSERT_EQ(PHY88E1548_PTP_SetTaiTodLoadOnetime(500, 77, 1), 0U);
        for (sim::Ptp1588Unit &unit : units) {
            unit.pulse();
            EXPECT_EQ(unit.time_of_day(), (sim::Ptp1588Unit::Time{0x1'0000'004D, 500}));
        }
    }

    // Logical port 0 is the last port of chip 1.
    void expect_stamp_on_logical_port_0()
    {
        uint32_t enabled = 0;
        ASSERT_EQ(PHY88E1548_SetPtpEnable(0, 0, 0, 1), 0U);
        EXPECT_EQ(PHY88E1548_GetPtpEnable(0, 0, 0, &enabled), 0U);
        EXPECT_EQ(enabled, 1U);
        EXPECT_EQ(reg(7, 18, 27) & 0x2000, 0x2000);

        units[1].push({.port = 3}, {41, 1, {8, 100}});
        // The older stamp 41 stays in front of 42, so the lookup has to go by identifier and not
        // return the first entry it meets.
        units[1].push({.port = 3}, {42, 1, {9, 200}});
        std::array<uint32_t, 3> time{};
        EXPECT_EQ(PHY88E1548_PTP_GetDelayreqTsTsqApi(0, PHY1548_PTP_1STEP_QUEUE_TYPE_LOW, 42, &time[0],
                                                     &time[1], &time[2]),
                  0U);
        // The result comes as nanoseconds, low seconds and high seconds.
        EXPECT_THAT(time, ElementsAre(200, 9, 0));
    }

    void expect_workaround_to_follow_the_speed()
    {
        // Ports are 0x800 words apart: port 0's latency is at 0x305B, so port 3's is at 0x305B + 3
        // * 0x800 = 0x485B. The reference shows each later change.
        const uint32_t &latency = chips[1].link_crypt.word(0x485B);
        PHY88E1548_PTP_ErrataSecondTask();
        EXPECT_EQ(latency, 6264U);
        chips[1].plug(3, sim::Phy88e1548::Speed::k100);
        PHY88E1548_PTP_ErrataSecondTask();
        EXPECT_EQ(latency, 25584U);
    }

    std::array<sim::Ptp1588Unit, 2> &units = board.device<sim::Ptp1588Pair>().units;
};

// One test, because the start-up is the slow part.
TEST_F(PhyStartUp, LeavesLinksTimeAndStampsWorking)
{
    ASSERT_EQ(PHY88E1548_Init(0, 0), 0U);
    EXPECT_EQ(console(),
              "Initializing ETHPHY1588, it will take several minutes, please be patient waiting.... \r\n"
              "done \r\nPhy88E1548 Init sucessful \r\n");
    // The order of these steps matters. The workaround acts only on links with PTP enabled, and it
    // needs port 3 of chip 1 plugged in, both of which are done by earlier steps.
    expect_working_configuration();
    expect_links_to_come_and_go();
    expect_time_to_reach_both_chips();
    expect_stamp_on_logical_port_0();
    expect_workaround_to_follow_the_speed();
    EXPECT_EQ(console(), "");
}

TEST_F(PhyStartUp, OpensThePortsEvenWhenLinksAndPtpGetNoMemory)
{
    // The last port's final bring-up step is its clock recovery; from then on the heap is exhausted.
    cpld.on_write(kInterruptEnables, [&](uint8_t, uint8_t) {
        if (reg(7, 253, 31) == 0x0F4F) board.allocations.fail_always();
    });
    // Both later stages fail and report it, yet the result stays 0. The ports and the polls must
    // work without them.
    EXPECT_EQ(PHY88E1548_Init(0, 0), 0U);
    EXPECT_THAT(console(), MatchesRegex(".*PHY88E1548_CBBInit faile,the return code is 5\nInitializing .*"
                                        "PHY88E1548_1588Init failed,the return code is [0-9]+\n"
                                        "done \r\nPhy88E1548 Init sucessful \r\n"));
    expect_working_configuration();
    expect_links_to_come_and_go();
}

TEST_F(PhyStartUp, FailsWhenTheSecondChipDoesNotAnswerTheProbe)
{
    // The first frame on the second bus fails. Index 4 in the message is the first link behind
    // that bus, and no link may be registered after the failure.
    bus(1).fault.fail_next();
    EXPECT_EQ(PHY88E1548_Init(0, 0), 1U);
    EXPECT_EQ(g_usPhy2Addr, 0);
    EXPECT_THAT(console(), EndsWith("Index = 4 PHY88E1548_PhyEthInit faile\n"));
    EXPECT_EQ(g_stETHPHYCBB.stPara.ulLinkNum, 0U);
}

}  // namespace
