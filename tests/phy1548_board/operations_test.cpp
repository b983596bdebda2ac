/*
 * Runs the board-level PHY operations against the simulated chips without the full start-up, and
 * checks results, registers and console text. The tests seed registers, page selections or the
 * MDIO clock with unusual values first, so that a lost restore or a stray write shows up. Several
 * repeat one operation with the fault moved on by one frame at a time, to prove that a failure at
 * each point is reported and damages nothing.
 */
#include "tests/phy1548_board/fixture.hpp"

namespace {

class PhyBoardOperations : public PhyBoard {
protected:
    // No test here runs the start-up that finds the second chip, so its base address is set by
    // hand.
    PhyBoardOperations() { g_usPhy2Addr = 28; }
};

TEST_F(PhyBoardOperations, APollJoinsBothSidesAndPutsPageAndClockBack)
{
    cpld[kMdioClock] = 9;
    chips[1].page(2) = 18;
    chips[1].plug(0);
    chips[1].plug(2, sim::Phy88e1548::Side::kFiber, {});
    cpld.logging = true;
    EXPECT_EQ(links(1), 5);
    // One map takes eight reads, four ports with two sides each, and each read sets the clock to
    // 4. Sixteen writes therefore mean two maps, the second confirming the first.
    EXPECT_THAT(cpld.writes(), Contains(sim::CpldAccess::write(kMdioClock, 4)).Times(16));
    // Ports 0 and 2 changed, giving 1 + 4 = 5. Reading clears the flags, so the next call returns
    // 0.
    EXPECT_EQ(changes(1), 5);
    EXPECT_EQ(changes(1), 0);
    EXPECT_EQ(cpld[kMdioClock], 9);
    EXPECT_EQ(chips[1].page(2), 18);
}

TEST_F(PhyBoardOperations, AFlappingLinkEndsTheDebounceAfter21Maps)
{
    int port_reads = 0;
    cpld.on_write(kMdioClock, [&](uint8_t value, uint8_t) {
        if (value != 4) return;
        // Each read sets the clock first, so this counter follows the port reads. The link is up
        // for reads 0 to 7 and down for 8 to 15, which makes two successive maps always differ.
        if (port_reads % 16 == 0) chips[0].plug(1);
        if (port_reads % 16 == 8) chips[0].unplug(1);
        ++port_reads;
    });
    // Maps are counted from 0 and the even ones see the link. The 21st is number 20, so the result
    // is port 1's bit, 2.
    EXPECT_EQ(links(0), 2);
    EXPECT_EQ(port_reads, 21 * 8);
}

TEST_F(PhyBoardOperations, AClockThatCannotBeSavedIsLeftAlone)
{
    cpld[kMdioClock] = 9;
    chips[0].plug(3);
    // The fault hits the first CPLD access, the one that saves the clock. The poll must still
    // deliver port 3's bit, 8, and must not put back a value it never read.
    cpld.fault.fail_next();
    EXPECT_EQ(changes(0), 8);
    EXPECT_EQ(cpld[kMdioClock], 9);
}

TEST_F(PhyBoardOperations, BadArgumentsCauseNoAccess)
{
    uint32_t out = 0;
    uint16_t map = 7;
    // The map accepts port 8 although the links end at 7. The later calls for slot 3, port 1 must
    // then refuse it themselves.
    ASSERT_EQ(PHY88E1548_SetPhyPortInfoByLogicPortInfo(3, 0, 1, 3, 0, 8, 0), 0U);
    cpld.logging = true;
    EXPECT_THAT(
        (std::array{
            PHY88E1548_SetPowerEnable(8, 1), PHY88E1548_SetGlobalPowerEnable(2), PHY88E1548_SetDeviceMS(2),
            PHY88E1548_SetPortMS(3, 0, 1, 1), PHY88E1548_GetPortMS(3, 0, 1, &out),
            PHY88E1548_SetPtpEnable(1, 0, 3, 1), PHY88E1548_SyncOutRclkCfg_Simple(2, 0, 1, 0),
            PHY88E1548_SyncOutRclkCfg_Simple(0, 4, 1, 0), PHY88E1548_SyncOutRclkCfg_Simple(0, 0, 1, 2),
            PHY88E1548_SyncOutRclkCfgCheck_Simple(0, 4, &out, &out)}),
        Each(2));
    PHY88E1548_ReadToClearIntFlag(0, nullptr);
    EXPECT_THAT((std::array{changes(2), links(2)}), Each(0xDEAD));
    // Three refused polls leave one message, since the refused ReadToClearIntFlag calls print
    // nothing.
    EXPECT_EQ(console(), "\r\n ReadLinkStatus para ERROR!\r\n");
    PHY88E1548_COMBOX_ReadLinkStatus(0, 2, &map);
    // Unlike the plain polls, this one overwrites the caller's 7 with 0, after one message for
    // each of the four ports.
    EXPECT_EQ(map, 0);
    EXPECT_THAT(console(), MatchesRegex("(\r\n ReadChlLinkStatus para ERROR!\r\n){4}"));
    EXPECT_THAT(cpld.log, IsEmpty());
}

TEST_F(PhyBoardOperations, PowerTakesOneLinkDownAndUp)
{
    chips[1].plug(0);
    chips[1].plug(1);
    EXPECT_EQ(PHY88E1548_SetPowerEnable(5, 0), 0U);
    EXPECT_EQ(links(1), 1);
    // 0x1940 is the normal control value 0x1140 with the power-down bit 0x0800 added, on the
    // copper, fiber and system side pages alike.
    EXPECT_THAT((std::array{reg(5, 0, 0), reg(5, 1, 0), reg(5, 4, 0)}), Each(0x1940));
    EXPECT_EQ(PHY88E1548_SetGlobalPowerEnable(1), 0U);
    EXPECT_EQ(links(1), 3);
    EXPECT_EQ(chips[1].soft_resets(1, 1), 1U);
}

TEST_F(PhyBoardOperations, AFailedTransferWipesNothingAndHitsNoOtherPage)
{
    for (int good = 0; good < 32; ++good) {  // sixteen transfers of two frames each
        SCOPED_TRACE(good);
        chips[0].reset();
        // Page 3 is selected beforehand so that a write sent after a failed page change would land
        // there, where the check below finds it.
        chips[0].page(0) = 3;
        cpld[kInterruptEnables] = 0;
        bus(0).fault.fail_after(good);
        EXPECT_EQ(PHY88E1548_SetPowerEnable(0, 0), 0xFFFFFFFF);
        // Either the old or the new value is acceptable. Anything else would mean that a failed
        // read was used as data for the write back.
        EXPECT_THAT((std::array{reg(0, 0, 0), reg(0, 1, 0), reg(0, 4, 0)}), Each(AnyOf(0x1140, 0x1940)));
        EXPECT_EQ(reg(0, 3, 0) | reg(0, 3, 16), 0);
        // The register was cleared above, so this shows that chip 0's bit is set again on the
        // error path too.
        EXPECT_EQ(cpld[kInterruptEnables], 1);
        EXPECT_EQ(board.time.held_locks(), 0);
    }
}

TEST_F(PhyBoardOperations, RolesGoByLogicalPort)
{
    uint32_t role = 9;
    EXPECT_EQ(PHY88E1548_SetDeviceMS(0), 0U);
    EXPECT_EQ(PHY88E1548_SetPortMS(0, 0, 1, 1), 0U);
    EXPECT_EQ(PHY88E1548_SetPortMS(1, 0, 1, 5), 0U);
    // Bit 12 forces the role and bit 11 makes it master: 0x1300 is a forced slave, 0x0300 leaves
    // the role to negotiation and 0x1B00 is a forced master. Slot 0's port 1 is link 6, not link
    // 1.
    EXPECT_THAT((std::array{reg(0, 0, 9), reg(1, 0, 9), reg(6, 0, 9)}), ElementsAre(0x1300, 0x0300, 0x1B00));
    EXPECT_EQ(PHY88E1548_GetPortMS(0, 0, 6, &role), 0U);
    // A return of 0 does not prove that a role was stored, because the seed 9 is still there.
    EXPECT_EQ(role, 9U);
    EXPECT_EQ(PHY88E1548_GetPortMS(3, 0, 6, &role), 0U);
    EXPECT_EQ(role, 1U);
    EXPECT_EQ(PHY88E1548_SetPortMS(2, 0, 0, 1), 1U);
}

TEST_F(PhyBoardOperations, TheMapKeepsItsPtpStateWhenTheChipRefuses)
{
    uint32_t enabled = 9;
    EXPECT_EQ(PHY88E1548_UpdatePortInfoMapTable(0, 0, 2, 1), 0U);
    EXPECT_EQ(PHY88E1548_SetPtpEnable(0, 0, 2, 0), 3U) << "no PTP links yet";
    EXPECT_EQ(PHY88E1548_GetPtpEnable(0, 0, 2, &enabled), 0U);
    // The map still says enabled, because the refused switch to 0 must not be recorded.
    EXPECT_EQ(enabled, 1U);
    console();
    EXPECT_EQ(PHY88E1548_SetPhyPortInfoByLogicPortInfo(2, 0, 5, 0, 0, 0, 0), 1U);
    EXPECT_EQ(
        console(),
        "PHY88E1548_SetPhyPortInfoByLogicPortInfo: No Phy info map logicSlot[2] logicChip[0] logicPort[5] \r\n");
}

TEST_F(PhyBoardOperations, ARecoveredClockOutputMovesBetweenPorts)
{
    reg(4, 18, 27) = 0x3100;
    reg(7, 18, 27) = 0x2200;
    for (unsigned port = 0; port < 4; ++port) chips[1].page(port) = 3;
    EXPECT_EQ(PHY88E1548_SyncOutRclkCfg_Simple(1, 0, 2, 0), 0U);
    // Clock output 2 belonged to port 3 (0x0200 in link 7) and moves to port 0, which gives up
    // output 1 (0x0100) and bit 0x1000. Bit 0x2000 is not part of the setting and stays in both.
    EXPECT_THAT((std::array{reg(4, 18, 27), reg(7, 18, 27)}), ElementsAre(0x2200, 0x2000));
    std::array<uint32_t, 2> setting{};
    EXPECT_EQ(PHY88E1548_SyncOutRclkCfgCheck_Simple(1, 0, &setting[0], &setting[1]), 0U);
    EXPECT_THAT(setting, ElementsAre(2, 0));
    for (unsigned port = 0; port < 4; ++port) EXPECT_EQ(chips[1].page(port), 3);

    for (int good = 0; good < 60; ++good) {
        bus(1).fault.fail_after(good);
        EXPECT_EQ(PHY88E1548_SyncOutRclkCfg_Simple(1, 0, 2, 0), 0xFFFFFFFF);
        // A failed read that was written back as 0 would clear this bit.
        EXPECT_EQ(reg(4, 18, 27) & 0x2000, 0x2000) << good;
        // Page 3 was selected before the call, so a write without its page change would show up
        // here.
        EXPECT_EQ(reg(4, 3, 27) | reg(4, 0, 27), 0) << good;
    }
}

}  // namespace
