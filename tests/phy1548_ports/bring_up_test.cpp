/*
 * Brings single ports up in each media mode on a chip model that records its transfers. The tests
 * compare the final registers, and where the order counts they compare the recorded transfers
 * themselves. Fault tests first do a clean run to learn how many transfers there are, then repeat
 * it with a failure at each one. The rest covers the identity check, the creation of the whole
 * chip object and a reset that never finishes.
 */
#include "bsp/phy/88e1548_features.h"
#include "bsp/phy/88e1548_port.h"
#include "tests/support/phy1548_test.hpp"

namespace {

class PortBringUp : public Phy1548Test {
protected:
    uint32_t bring_up(PHY1548_LINK_SDKCFG_E mode, uint32_t hardware_mode)
    {
        // Each run starts from reset registers and an empty record, so results do not depend on
        // the mode brought up before.
        chip.reset();
        transfers.clear();
        return PHY88E1548_ChangeMideaMode(handle, 1, mode, hardware_mode);
    }

    uint16_t &reg(uint8_t page, uint8_t number) { return chip.reg(1, page, number); }
};

TEST_F(PortBringUp, ACopperPortAdvertisesEverythingAndInterruptsOnALinkChange)
{
    ASSERT_EQ(bring_up(PHY1548_LINK_SDKCFG_LINE_COPPER, 7), 0U);
    EXPECT_EQ(reg(0, 0), 0x1140);
    // All four 10 and 100 Mbit/s abilities (0x01E0), asymmetric pause (0x0800) and the selector 1
    // add up to 0x09E1.
    EXPECT_EQ(reg(0, 4), 0x09E1);
    // 0x0300 advertises both gigabit duplex modes, and 0x0400 marks a multiport device.
    EXPECT_EQ(reg(0, 9), 0x0700);
    // The link change interrupt must be enabled on the copper and on the fiber page.
    EXPECT_EQ(reg(0, 18) & reg(1, 18), 0x0400);
    EXPECT_EQ(reg(1, 26) & 7, 5);
    EXPECT_EQ(reg(18, 20) & 7, 7);
    EXPECT_EQ(reg(253, 11), 0x1C60);
    EXPECT_EQ(console(), "");
}

TEST_F(PortBringUp, TheOtherModesSetUpTheirOwnInterfaces)
{
    ASSERT_EQ(bring_up(PHY1548_LINK_SDKCFG_LINE_FIBER, 2), 0U);
    EXPECT_THAT(written(1, 4), SizeIs(1));
    // The fiber mode writes its own advertisement on page 1 and must leave the copper one alone.
    EXPECT_THAT(written(0, 4), IsEmpty());
    // This is the control value 0x1140 with the reset bit 0x8000. The bit clears itself, so it is
    // looked for in the record and not in the register.
    EXPECT_THAT(written(0, 0), Contains(0x9140));

    ASSERT_EQ(bring_up(PHY1548_LINK_SDKCFG_SYSTEM_SGMII, 5), 0U);
    EXPECT_EQ(reg(4, 27) & 0x4003, 0x4003);
    EXPECT_EQ(reg(18, 20) & 7, 5);
    EXPECT_THAT(written(253, 31), Not(Contains(0x0F4F)));

    ASSERT_EQ(bring_up(PHY1548_LINK_SDKCFG_SYSTEM_QSGMII, 5), 0U);
    // The hardware mode passed is 5 as before, yet the mode field ends up as 0.
    EXPECT_EQ(reg(18, 20) & 7, 0);

    ASSERT_EQ(bring_up(PHY1548_LINK_SDKCFG_UNUSED_PORT, 0), 0U);
    EXPECT_THAT((std::array{reg(0, 0), reg(1, 0), reg(4, 0)}), Each(0x1940));
    EXPECT_EQ(reg(0, 16), 0x3064);

    object.stLinkCfg.pStPortCfg[1].ulPortMode = PHY1548_LINK_SDKCFG_NOCFG_PORT;
    // A port marked as not configured is turned away with code 2, but neither error counter moves
    // and nothing is printed.
    EXPECT_EQ(PHY88E1548_PortInit(handle, 1), 2U);
    EXPECT_EQ(object.stStat.ulParaErr + object.stStat.ulErr, 0U);
    EXPECT_EQ(console(), "");
}

TEST_F(PortBringUp, EachModelGetsItsOwnErrataAndLastSteps)
{
    const struct {
        uint16_t model;
        uint32_t (*errata)(PHY1548_HANDLE, uint32_t);
        uint16_t last_page_written;
    } cases[] = {{28, PHY88E1548_1322ErrataInit, 0},
                 {29, PHY88E1548_1512ErrataInit, 1},
                 {43, PHY88E1548_1548MErrataInit, 253},
                 {44, PHY88E1548_1548PErrataInit, 253}};
    for (const auto &[model, errata, last_page_written] : cases) {
        SCOPED_TRACE(model);
        set_model(model);
        chip.reset();
        transfers.clear();
        // The workaround runs alone first and its transfers serve as the expected beginning of the
        // full bring-up. The chip is reset before both runs, so that reads return the same values.
        errata(handle, 1);
        const std::vector<PhyTransfer> series = transfers;

        ASSERT_EQ(bring_up(PHY1548_LINK_SDKCFG_LINE_COPPER, 1), 0U);
        EXPECT_EQ(std::vector(transfers.begin(), transfers.begin() + std::ssize(series)), series);
        // Only model 44 ends with the clock recovery step that leaves this mark.
        EXPECT_EQ(reg(253, 31) == 0x0F4F, model == 44);
        // Register 22 only selects pages. Without these entries the last one is a real access, and
        // its page shows which step came last.
        std::erase_if(transfers, [](const PhyTransfer &transfer) { return transfer.reg == 22; });
        EXPECT_EQ(transfers.back().page, last_page_written);
    }
}

TEST_F(PortBringUp, AFailureAtAnyTransferIsReportedAndHoldsNoLock)
{
    for (int good = 0; good < 7; ++good) {
        mdio_fault.fail_after(good);
        EXPECT_EQ(PHY88E1548_SetClkRecover(handle, 1), 10U);
        ASSERT_EQ(board.time.held_locks(), 0);
    }

    set_model(43);  // an 88E1548P's copper reset also switches the MACs, and ignores a failure there
    for (const auto &[mode, hardware_mode] : {std::pair{0, 0}, {1, 7}, {2, 2}, {3, 5}}) {
        ASSERT_EQ(bring_up(mode, hardware_mode), 0U);
        // The next bring-up clears the record, so the length has to be kept here.
        const size_t count = transfers.size();
        for (size_t good = 0; good < count; ++good) {
            mdio_fault.fail_after(good);
            ASSERT_EQ(bring_up(mode, hardware_mode), 10U) << "mode " << mode << ", transfer " << good;
            ASSERT_EQ(board.time.held_locks(), 0);
        }
    }
}

TEST_F(PortBringUp, TheIdentityCheckPausesOnlyForAForeignMaker)
{
    const auto start = board.time.now();
    chip.set_model(29);
    EXPECT_EQ(PHY88E1548_PortSelfTest(handle, 1), 12U);
    EXPECT_THAT(transfers, SizeIs(9));
    // Identifier register 3 holds the model in bits 4 to 9: 29 * 16 = 0x1D0, and with the maker's
    // bits 0xC00 that makes 0xDD0.
    EXPECT_THAT(console(), EndsWith(":usId1=0x141, usId2 =0xdd0 \n"));
    EXPECT_EQ(board.time.now() - start, 0ms);

    reg(0, 2) = 0xFFFF;
    EXPECT_EQ(PHY88E1548_PortSelfTest(handle, 1), 12U);
    // The first check took no time, so the whole 30 ms belong to this one, where the maker's
    // identifier is wrong.
    EXPECT_EQ(board.time.now() - start, 30ms);
    EXPECT_THAT(object.stStat, FieldsAre(0, 0, 0, 0, 0, 0, 3, 0, 12));
}

TEST_F(PortBringUp, CreationEndsAtTheFirstPortThatFails)
{
    const PHY1548_HANDLE created = PHY88E1548_PhyEthInit(&memory, &creation);
    // Each of the four ports has its interrupts set up once.
    EXPECT_THAT(written(3, 18), SizeIs(4));
    EXPECT_EQ(PHY88E1548_Del(created), 0U);

    transfers.clear();
    port_configs[1].ulSyncRclkNum = 4;
    EXPECT_EQ(PHY88E1548_PhyEthInit(&memory, &creation), 0U);
    // Addresses start at 16, so 17 is port 1. Nothing was sent to ports 2 and 3 after its bad
    // clock number failed.
    EXPECT_EQ(transfers.back().address, 17);
    // Each caller adds its own message, from the clock setting up to the common initialisation,
    // and passes code 2 on unchanged.
    EXPECT_THAT(console(), MatchesRegex(".*_SyncOutRclkCfg failed.*_LineIntfCfg failed.*_LineInit failed.*"
                                        "_PortInit failed.*_CommonInit failed,the return code is .2.\n"));
}

TEST_F(PortBringUp, AQsgmiiResetThatNeverEndsTimesOut)
{
    // The reset bit never clears, so only the driver's own limit can end the wait.
    chip.soft_resets_hang = true;
    EXPECT_EQ(PHY88E1548_ResetQSGMIIMode(handle, 1), 8U);
    EXPECT_THAT(console(), EndsWith(":PHY88E1548_ResetQSGMIIMode TimeOut[8]\n"));
}

}  // namespace
