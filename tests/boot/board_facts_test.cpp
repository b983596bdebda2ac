#include "bsp/board_config.h"
#include "bsp/boot_records.h"
#include "sim/devices/cpld.hpp"
#include "sim/devices/gpio.hpp"
#include "sim/devices/i2c.hpp"
#include "tests/support/board_test.hpp"
#include "tests/support/start.hpp"

namespace {

class BoardFacts : public BoardTest {
protected:
    BoardFacts()
    {
        start_buses();
        console();
    }

    uint32_t value = 0x77;
};

TEST_F(BoardFacts, BootAddressFollowsItsPin)
{
    EXPECT_EQ(BDIF_IsBootFromLowAddr(), 1U);
    board.device<sim::Gpio>().set_level(39, true);
    EXPECT_EQ(BDIF_IsBootFromLowAddr(), 0U);
}

TEST_F(BoardFacts, LookUpsRefuseUnknownKeys)
{
    EXPECT_EQ(BSP_GetLedNum(1, &value), 0U);
    EXPECT_EQ(BSP_GetLedNum(0, nullptr), 1U);
    EXPECT_EQ(BSP_GetLedNum(2, &value), 1U);
    EXPECT_EQ(value, 0x01000001U);
    EXPECT_EQ(console(), "\r\nBSP_GetLedNum  ulLedFlag  unexist!");

    EXPECT_EQ(BSP_GetFlashSize(1), 512U);
    EXPECT_EQ(BSP_GetFlashSize(2), 0U);
    EXPECT_EQ(BSP_GetCpldNum(), 1U);
    pBoardConfig->pCpldLoadList = nullptr;
    EXPECT_EQ(BSP_GetCpldNum(), 0U);
}

TEST_F(BoardFacts, CardWithoutExpanderIsIdentifiedByTheCpld)
{
    board.device<sim::Cpld>()[0xE000] = 0x25;
    EXPECT_EQ(BSP_CardInit(0), 0U);
    EXPECT_EQ(BSP_GetCardType(0, &value), 0U);
    EXPECT_EQ(value, 0x35U);
    EXPECT_EQ(BSP_GetCardPcbVer(0, &value), 0U);
    EXPECT_EQ(value, 2U);
    EXPECT_EQ(BSP_GetCardType(0, nullptr), 1U);
    EXPECT_EQ(BSP_SetCardE2promWriteProtect(0, 1), 1U);
}

class CardWithExpander : public BoardFacts {
protected:
    CardWithExpander()
    {
        expander.registers = {0x34, 0x9E, 0, 0x41, 0, 0, 0xFF, 0xFF};
        bus.attach(0x20, expander);
        add_i2c_device("9555card", kBusRow, 0x20);
        BSP_CardInit(0);
    }

    static constexpr uint32_t kBusRow = 2;  // a CPLD bus, on which nothing is retried

    sim::I2cByteRegisters expander;
    sim::I2cBus &bus = board.device<sim::I2c>().buses[kBusRow];
    sim::Fault &fault = bus.transfer_fault;
};

TEST_F(CardWithExpander, IdentityAndWriteProtectionUseItsPins)
{
    EXPECT_EQ(BSP_GetCardType(0, &value), 0U);
    EXPECT_EQ(value, 0x634U);
    EXPECT_EQ(BSP_GetCardPcbVer(0, &value), 0U);
    EXPECT_EQ(value, 9U);

    EXPECT_EQ(BSP_SetCardE2promWriteProtect(0, 1), 0U);
    EXPECT_EQ(expander.registers[7], 0xF7);
    EXPECT_EQ(expander.registers[3], 0x49);
    EXPECT_EQ(BSP_SetCardE2promWriteProtect(0, 2), 0U);
    EXPECT_EQ(expander.registers[3], 0x41);
}

TEST_F(CardWithExpander, StopsAtTheFirstFailedTransfer)
{
    fault.fail_next(2);
    EXPECT_EQ(BSP_GetCardType(0, &value), 1U);
    EXPECT_EQ(BSP_GetCardPcbVer(0, &value), 1U);
    EXPECT_EQ(value, 0x77U);

    for (uint64_t good = 0; good < 4; ++good) {
        const uint64_t before = fault.operations();
        fault.fail_after(good);
        EXPECT_EQ(BSP_SetCardE2promWriteProtect(0, 1), 1U);
        EXPECT_EQ(fault.operations() - before, good + 1);
    }
    EXPECT_EQ(expander.registers[3], 0x41);
}

}  // namespace
