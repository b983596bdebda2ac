// The two ways to the chips that the board offers: the CPLD's engine and the kernel's MDIO driver.
#include "bsp/cpld_mdio.h"
#include "bsp/phy/88e1548_access.h"
#include "bsp/phy/88e1548_port.h"
#include "bsp/phy/88e1548_smi.h"
#include "sim/devices/cpld_mdio.hpp"
#include "sim/devices/smi.hpp"
#include "tests/support/phy1548_test.hpp"
#include "tests/support/start.hpp"

namespace {

// The buses must be started before either path is used. The start-up output is then discarded and
// engine logging switched on last, so that the console and the log begin with the test's own
// activity.
class BoardPaths : public Phy1548Test {
protected:
    BoardPaths()
    {
        start_buses();
        epld_phy_parameter_init();
        console();
        engine.logging = true;
    }

    sim::Cpld &cpld = board.device<sim::Cpld>();
    sim::MdioBus &engine = board.device<sim::CpldMdio>().channels[0];
};

TEST_F(BoardPaths, BothSeeTheSameRegisters)
{
    PHY88E1548_PHYDRV_Init_So();
    uint16_t value = 0;
    // Chip 1 starts at address 28, so 29 is its port 1. The page selected here stays in force for
    // the other path too: the kernel read, which names this port as 11, returns the value from
    // page 255 although its fourth argument is 7.
    EXPECT_EQ(PHY88E1548_MdioWriteOnBrd(1, 29, 22, 255), 0U);
    EXPECT_EQ(PHY88E1548_MdioWriteOnBrd(1, 29, 17, 0xBEEF), 0U);
    EXPECT_EQ(chips[1].reg(1, 255, 17), 0xBEEF);
    EXPECT_EQ(PHY88E1548_ReadRegTemp(11, 3, 17, 7, &value), 0U);
    EXPECT_EQ(value, 0xBEEF);

    EXPECT_EQ(PHY88E1548_WriteRegTemp(6, 3, 22, 0, 2), 0U);
    EXPECT_EQ(PHY88E1548_WriteRegTemp(6, 3, 16, 0, 0x1234), 0U);
    EXPECT_EQ(PHY88E1548_MdioReadOnBrd(0, 16, 16, &value), 0U);
    EXPECT_EQ(value, 0x1234);
    EXPECT_EQ(engine.log.back().reg, 0x8050);

    EXPECT_EQ(PHY88E1548_MdioReadOnBrd(2, 16, 0, &value), 1U);
    EXPECT_EQ(PHY88E1548_MdioReadOnBrd(0, 16, 0, nullptr), 1U);
}

TEST_F(BoardPaths, NoWriteIsMadeOnAnUnknownPage)
{
    PHY88E1548_PHYDRV_Init_So();
    // Page 2 stands for a leftover selection. A write that went ahead after a failed page step
    // would land there or on page 0, so both are checked.
    chip.page(0) = 2;
    engine.fault.fail_next();
    EXPECT_EQ(PHY88E1548_MDIO22Write(0, 16, 16, 0x1234), 0xFFFFFFFF);
    board.device<sim::Smi>().cpld[1].channels[1].fault.fail_next();
    EXPECT_EQ(PHY88E1548_WriteRegTemp(6, 3, 16, 0, 0x1234), 1U);
    EXPECT_NE(chip.reg(0, 0, 16), 0x1234);
    EXPECT_NE(chip.reg(0, 2, 16), 0x1234);

    // Fails each of the first twelve engine transfers in turn. The page is set back to 2 before
    // every round, because an earlier round may have got as far as changing it.
    for (int good = 0; good < 12; ++good) {
        chip.page(0) = 2;
        engine.fault.fail_after(good);
        EXPECT_EQ(PHY88E1548_MdioWriteOnBrd_Direct(0, 16, 3, 16, 0x1234), 0xFFFFFFFF);
        EXPECT_EQ(chip.reg(0, 2, 16), 0) << good;
    }
}

TEST_F(BoardPaths, DirectAccessIsMadeTwiceAndKeepsThePage)
{
    // Page 1 is neither the page accessed nor the reset value 0, so finding it again at the end
    // shows that the old page was saved and restored. Address 19 is port 3 of chip 0.
    chip.page(3) = 1;
    uint16_t value = 0;
    EXPECT_EQ(PHY88E1548_MdioWriteOnBrd_Direct(0, 19, 3, 16, 0x0408), 0U);
    EXPECT_THAT(engine.log, Contains(Field(&sim::MdioTransfer::reg, 0x8070)).Times(2));
    EXPECT_EQ(PHY88E1548_MdioReadOnBrd_Direct(0, 19, 3, 16, &value), 0U);
    EXPECT_EQ(value, 0x0408);
    EXPECT_EQ(chip.page(3), 1);
}

TEST_F(BoardPaths, TheSummaryNamesThePortsWhoseEnabledLinkChanged)
{
    EXPECT_EQ(PHY88E1548_SetLinkStatusIntEnable(handle, 1, 1), 0U);
    EXPECT_EQ(PHY88E1548_SetLinkStatusIntEnable(handle, 3, 1), 0U);
    // Links change on ports 0, 1 and 3, but port 0 has no interrupt enabled. That leaves bits 1
    // and 3, 0b1010, and a change on the fiber side counts like one on copper.
    chip.plug(0);
    chip.plug(1);
    chip.plug(3, sim::Phy88e1548::Side::kFiber, {});
    uint16_t ports = 0;
    EXPECT_EQ(PHY88E1548_GetLinkIntPortNum(0, 16, &ports), 0U);
    EXPECT_EQ(ports, 0b1010);
    EXPECT_EQ(PHY88E1548_GetLinkIntPortNum(0, 16, nullptr), 3U);
}

TEST_F(BoardPaths, InterruptEnablesAreNotWrittenWhenTheyCannotBeRead)
{
    // Register 17 holds the enable bits of both chips, so one can be changed safely only after
    // reading the other. Chip 2 does not exist and is refused with 2.
    cpld[17] = 0x02;
    cpld.fault_on(sim::Operation::kRead).fail_next();
    EXPECT_EQ(PHY88E1548_SetPhyIntEnable(0, 1), 0xFFFFFFFF);
    EXPECT_EQ(PHY88E1548_SetPhyIntEnable(2, 0), 2U);
    EXPECT_EQ(cpld[17], 0x02);
}

TEST_F(BoardPaths, EnergyEfficientEthernetGoesOnAndOff)
{
    uint16_t advertised = 0;
    EXPECT_EQ(PHY88E1548_SetEEEEnable(handle, 2, 1), 0U);
    EXPECT_EQ(PHY88E1548_XMDIOReadReg(handle, 2, 7, 60, &advertised), 0U);
    EXPECT_EQ(advertised, 0x7E);
    EXPECT_EQ(chip.link_crypt.word(0x3C1), 1U);

    // The failed transfer sets the result but does not stop the switching off: the advertisement
    // and word 0x3C1 both end at 0, and the object's ulErr does not count it.
    engine.fault.fail_next();
    EXPECT_EQ(PHY88E1548_SetEEEEnable(handle, 2, 0), 0xFFFFFFFF);
    EXPECT_EQ(chip.mmd_reg(2, 7, 60), 0);
    EXPECT_EQ(chip.link_crypt.word(0x3C1), 0U);
    EXPECT_EQ(object.stStat.ulErr, 0U);
}

TEST_F(BoardPaths, AHardwareResetReachesOneChipAndTakesTwoSeconds)
{
    // Both pages start at 5 because a reset returns the page to 0; the chip that was left alone
    // keeps its 5.
    chips[0].page(0) = chips[1].page(0) = 5;
    const auto start = board.time.now();
    PHY88E1548_HdRstOnBrd(1);
    EXPECT_EQ(board.time.now() - start, 2s);
    EXPECT_EQ(chips[0].page(0), 5);
    EXPECT_EQ(chips[1].page(0), 0);
    EXPECT_FALSE(cpld.in_reset(2));
}

TEST_F(BoardPaths, AResetByChipIdWaitsAsLongAgainAsItsPulse)
{
    const auto start = board.time.now();
    EXPECT_EQ(PHY88E1548_PHYReset(0xFF000000, 3), 1U);
    EXPECT_EQ(board.time.now() - start, 30ms);
}

TEST_F(BoardPaths, TheKernelPathNeedsBothFunctionsBound)
{
    uint16_t value = 0;
    // Null functions leave the path unbound. The three messages below come in call order, from
    // this call, the read and the write.
    EXPECT_EQ(PHY88E1548_PHYDRV_Init_Temp(nullptr, nullptr), 1U);
    EXPECT_EQ(PHY88E1548_ReadRegTemp(6, 3, 0, 0, &value), 1U);
    EXPECT_EQ(PHY88E1548_WriteRegTemp(6, 3, 0, 0, 0), 1U);
    EXPECT_EQ(
        console(),
        " Init 88E1548P PHY Driver fail \r\nUninit PHY Driver operation fail\r\nUninit PHY Driver operation\r\n");
}

}  // namespace
