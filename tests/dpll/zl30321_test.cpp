/*
 * Tests the ZL30321 driver against a simulated chip on I2C bus 10 whose reset input hangs on a
 * CPLD line. Initialisation needs two things in place, the registered I2C device and an entry in
 * the reset map, and the fixture's helpers supply them separately so that either can be missing.
 * Later tests compare the chip's register bytes after a setter has run, or make transfers fail to
 * exercise the retry.
 */
#include "bsp/zl30321.h"

#include "bsp/board_tables.h"
#include "bsp/chip_reset.h"
#include "sim/devices/zl30321.hpp"
#include "tests/support/board_test.hpp"
#include "tests/support/start.hpp"

namespace {

class Zl30321 : public BoardTest {
protected:
    static constexpr unsigned kSpareLine = 8;

    Zl30321() { start_buses(); }

    void fit_chip()
    {
        // The first call puts the chip on the simulated bus, the second makes it known to the
        // driver side; both must use address 0x50.
        bus.attach(0x50, chip);
        add_i2c_device("pll", 10, 0x50);
    }

    static void wire_reset()
    {
        // Gives chip number 25 to the line the simulated chip listens on. The map has to be
        // changed before it is installed.
        g_aulCPLDRstMap_QN7700[kSpareLine] = 25;
        CPLDRST_Cfg(g_aulCPLDRstMap_QN7700);
    }

    void bring_up()
    {
        fit_chip();
        wire_reset();
        // A failing ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(ZL30321_Init(nullptr), 0U);
    }

    static uint32_t init_from_board_table()
    {
        // Goes through the board table's function pointer and settings, as opposed to a direct
        // call with no settings.
        return stPllConfig_6640L.pDevice->pFuncInit(stPllConfig_6640L.pDevice->pCfg);
    }

    sim::I2cBus &bus = board.device<sim::I2c>().buses[10];
    sim::Zl30321 chip{board.device<sim::Cpld>(), kSpareLine};
    // Refers into chip, so it must stay declared after it.
    std::vector<uint8_t> &reg = chip.registers;
};

TEST_F(Zl30321, FailsWithoutItsDeviceOrItsResetLine)
{
    EXPECT_EQ(init_from_board_table(), 1U);
    EXPECT_EQ(stPllConfig_6640L.pFuncSelectRef(1), 1U);
    EXPECT_EQ(g_u32Zl30321DevNum, 0xFFFFFFFFU);

    fit_chip();
    EXPECT_EQ(init_from_board_table(), 1U);
    // With the chip present but no reset line, initialisation fails before programming any
    // register.
    EXPECT_THAT(reg, Each(0));
}

TEST_F(Zl30321, InitResetsAndProgramsTheBoardsSettings)
{
    bring_up();
    EXPECT_THAT(reg, Each(0));

    // Must be wiped by the reset, as the expected bytes hold 0 at this index.
    reg[100] = 0xAA;
    stZl30321Config_6640L.u32Mode = 3;  // undone by the reference selection
    stZl30321Config_6640L.u32DefaultRef = 5;
    ASSERT_EQ(init_from_board_table(), 0U);

    std::vector<uint8_t> expected(reg.size());
    for (const auto &[number, value] : std::map<size_t, uint8_t>{{22, 0x22},
                                                                 {23, 0x02},
                                                                 {32, 5},
                                                                 {57, 16},
                                                                 {59, 2},
                                                                 {62, 0x05},
                                                                 {63, 0x83},
                                                                 {67, 0x05},
                                                                 {68, 0x11},
                                                                 {75, 16},
                                                                 {77, 2}}) {
        expected[number] = value;
    }
    EXPECT_EQ(reg, expected);
}

TEST_F(Zl30321, SettersKeepTheNeighbouringBits)
{
    bring_up();
    // With all bits set, a setter that clears a neighbouring field is visible: 0xAF below keeps
    // the low half of register 24.
    std::ranges::fill(reg, 0xFF);

    EXPECT_EQ(ZL30321_SetOutOfRangeLimit(5, 6), 0U);
    EXPECT_EQ(reg[24], 0xAF);
    // 0x34 fills the low six bits and the top two stay set, so register 75 reads 0xF4; register 76
    // is not touched.
    EXPECT_EQ(ZL30321_SetFreq(1, 0x1234, 0x45), 0U);
    EXPECT_THAT(std::span(reg).subspan(74, 4), ElementsAre(0x12, 0xF4, 0xFF, 0xC5));
    EXPECT_EQ(ZL30321_SetFp(9, 0x123), 0U);
    EXPECT_THAT(std::span(reg).subspan(67, 2), ElementsAre(0xF9, 0x23));
    EXPECT_EQ(ZL30321_SetOutputClkEn(3, 7, 0), 0U);
    EXPECT_EQ(reg[72], 0xFD);
    // Starting from 0 shows that the value 2 just switches bit 0 on and is not stored as a number.
    reg[54] = 0;
    EXPECT_EQ(ZL30321_SetOutputClkEn(0, 0, 2), 0U);
    EXPECT_EQ(reg[54], 0x01);

    bus.logging = true;
    EXPECT_EQ(ZL30321_SetOutOfRangeLimit(8, 1), 1U);
    EXPECT_THAT(bus.log, IsEmpty());
}

TEST_F(Zl30321, RepeatsAFailedTransferOnce)
{
    bring_up();
    // The setter reads, then writes. With 0 good transfers the read fails, with 1 the write does;
    // two failures in a row exhaust the attempts, while one is made good by the repeat.
    for (const unsigned good : {0, 1}) {
        reg[31] = 0xF0;
        bus.transfer_fault.fail_after(good, 2);
        EXPECT_EQ(ZL30321_SetMode(2), 1U);
        EXPECT_EQ(reg[31], 0xF0);

        bus.transfer_fault.fail_after(good, 1);
        EXPECT_EQ(ZL30321_SetMode(2), 0U);
        EXPECT_EQ(reg[31], 0xF2);
    }

    bus.transfer_fault.fail_next(2);  // only the mode
    // The mode step uses up both failures, yet the reference is still written and the result is 0.
    EXPECT_EQ(ZL30321_SelectRef(3), 0U);
    EXPECT_EQ(reg[32], 3);
}

}  // namespace
