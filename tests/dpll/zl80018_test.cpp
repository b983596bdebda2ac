/*
 * Tests the ZL80018 driver from start-up to single register accesses, with a simulated chip on I2C
 * bus 10. A register access consists of two transfers, a page select in 0x7F and then the data, so
 * the fault counts here are chosen in pairs. Start-up resets the chip, checks its identity, writes
 * the register map and switches on the SFP transmitters only if that succeeded. Logged transfers,
 * console text and simulated time serve as evidence.
 */
#include "bsp/zl80018.h"

#include "bsp/chip_reset.h"
#include "sim/devices/cpld.hpp"
#include "sim/devices/zl80018.hpp"
#include "tests/support/board_test.hpp"
#include "tests/support/start.hpp"

namespace {

using sim::CpldAccess;
using sim::I2cTransfer;

constexpr uint32_t kSfpTransmitters = 0x1D0;

I2cTransfer written(uint32_t reg, uint8_t value)
{
    return {I2cTransfer::kWrite, 0x2C, reg, {value}};
}

class Zl80018 : public BoardTest {
protected:
    Zl80018()
    {
        start_buses();
        console();
        // Neither all on nor all off, so it shows whether start-up touched the transmitters.
        cpld[kSfpTransmitters] = 0x5A;
        bus.logging = true;
    }

    sim::I2cBus &bus = board.device<sim::I2c>().buses[10];
    sim::Cpld &cpld = board.device<sim::Cpld>();
    sim::Zl80018 &chip = board.device<sim::Zl80018>();
    uint8_t value = 0x77;
};

TEST_F(Zl80018, StartUpResetsProgramsBothPagesAndEnablesTheTransmitters)
{
    // Must read 0 after start-up, which proves that the chip was reset.
    chip.registers[0x05] = 0xEE;
    const auto start = board.time.now();
    EXPECT_EQ(cpld_init_switch(), 0U);

    EXPECT_EQ(console(), "\r\nZL80018 init sucessful!\n");
    EXPECT_GE(board.time.now() - start, 1100ms);
    EXPECT_EQ(g_iResetChipTaskdelay, 100U);
    EXPECT_EQ(chip.registers[0x05], 0);
    EXPECT_EQ(chip.registers[0x04], 0x0D);
    EXPECT_EQ(chip.registers[0xC3], 0x01);
    // One identity read and 62 register writes, at two transfers each, make 126.
    EXPECT_THAT(bus.log, SizeIs(2 * (1 + 62)));
    EXPECT_EQ(cpld[kSfpTransmitters], 0xFF);

    EXPECT_EQ(sfp_tx_enable(2), 0U);
    EXPECT_EQ(cpld[kSfpTransmitters], 0);
}

TEST_F(Zl80018, AnotherChipFailsTwiceAndLeavesTheTransmittersAlone)
{
    chip.identity = 0x85;
    EXPECT_EQ(cpld_init_switch(), 1U);
    // The identity message appears twice because the whole attempt is repeated once before giving
    // up.
    EXPECT_EQ(console(),
              "read ZL80018 id[0x85] != 0x86 ERROR!\nread ZL80018 id[0x85] != 0x86 ERROR!\n"
              "\r\nzl80018_init fail!\n");
    EXPECT_EQ(cpld[kSfpTransmitters], 0x5A);
}

TEST_F(Zl80018, AFailedWriteStartsTheMapAgain)
{
    // Ten complete accesses and one page select succeed, so the fault hits the data transfer of
    // the eleventh access, the write to 0x1B.
    bus.transfer_fault.fail_after(2 * 10 + 1);
    EXPECT_EQ(cpld_init_switch(), 0U);
    EXPECT_EQ(
        console(),
        "I2CBUS_ApiWrite  fail\nzl80018 write reg[0x1b] val[0x88] fail!\n\r\nZL80018 init sucessful!\n");
    // Register 0x04 is written twice because the second attempt starts at the beginning of the
    // map, not at the failed register.
    EXPECT_THAT(bus.log, Contains(written(0x04, 0x0D)).Times(2));
}

TEST_F(Zl80018, MakesNoTransferWithoutItsPageOrItsData)
{
    // The fault hits the page select. The data transfer must not follow, as it could reach the
    // register on the wrong page.
    bus.transfer_fault.fail_next();
    EXPECT_EQ(zl80018_reg_read(0x80, &value), 1U);
    bus.transfer_fault.fail_next();
    EXPECT_EQ(zl80018_reg_write(0x80, &value), 1U);
    EXPECT_EQ(console(), "I2CBUS_ApiWrite  fail\nI2CBUS_ApiWrite  fail\n");

    EXPECT_EQ(zl80018_reg_read(0, nullptr), 1U);
    EXPECT_THAT(console(), StartsWith("FUNCTION[zl80018_reg_read] LINE["));
    EXPECT_THAT(bus.log, IsEmpty());

    EXPECT_EQ(zl80018_reg_write(0x80, &value), 0U);
    // Register 0x80 lies in the upper half, so page 1 is selected before the data goes out.
    EXPECT_THAT(bus.log, ElementsAre(written(0x7F, 1), written(0x80, 0x77)));
}

TEST_F(Zl80018, StickyReadClearsFirstAndReportsAnyFailure)
{
    chip.registers[0x07] = 0xFF;
    const auto start = board.time.now();
    EXPECT_EQ(zl80018_reg_read_stickr(0x07, &value), 0U);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(board.time.now() - start, 62ms);

    // Four accesses of two transfers: lock through 0x0D, clear, release, read. With 4 or 5 good
    // transfers the release itself fails and 0x0D stays 1; a failed clear is still followed by the
    // release.
    for (unsigned good = 0; good < 8; ++good) {
        bus.transfer_fault.fail_after(good);
        EXPECT_EQ(zl80018_reg_read_stickr(0x07, &value), 1U) << good;
        EXPECT_EQ(chip.registers[0x0D], good / 2 == 2 ? 1 : 0) << good;  // locked only if the release failed
    }
}

TEST_F(Zl80018, SetsAResetLevelInsideItsWriteEnable)
{
    cpld[14] = 0;
    cpld.logging = true;
    EXPECT_EQ(zlreset_dev(8, 1), 0xFFFFFFFFU);
    EXPECT_EQ(zlreset_dev(0, 2), 0xFFFFFFFFU);
    EXPECT_THAT(cpld.log, IsEmpty());

    EXPECT_EQ(zlreset_dev(2, 0), 0U);
    // Register 14 opens bit 2 for writing, 13 takes the level (0xFF to 0xFB), and 14 is closed
    // last.
    EXPECT_THAT(cpld.writes(), ElementsAre(CpldAccess::write(14, 0x04), CpldAccess::write(13, 0xFB),
                                           CpldAccess::write(14, 0)));
}

}  // namespace
