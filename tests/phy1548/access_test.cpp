/*
 * Checks the register access layer of the 88E1548 driver on simulated chips. A paged access reads
 * the current page from register 22, selects its own, transfers the data and puts the old page
 * back, with the chip's interrupt masked in CPLD register 17 meanwhile. The fixture logs the
 * successful transfers, can make a chosen one fail, and can run a hook before a transfer.
 */
#include "bsp/phy/88e1548_access.h"
#include "sim/devices/cpld.hpp"
#include "tests/support/phy1548_test.hpp"

namespace {

class PortAccess : public Phy1548Test {
protected:
    sim::Cpld &cpld = board.device<sim::Cpld>();
};

TEST_F(PortAccess, SelectsThePageWithTheChipsInterruptMaskedAndPutsItBack)
{
    // Port 2 on base address 28 answers at 30. Chip 1 owns bit 1 of CPLD register 17, so 0x83 must
    // read 0x81 during the transfers.
    object.stLinkCfg.ulChipIndex = 1;
    object.stLinkCfg.ulChipBasePhyAddr = 28;
    chips[1].page(2) = 3;
    cpld[17] = 0x83;
    before_transfer = [&] { EXPECT_EQ(cpld[17], 0x81); };

    EXPECT_EQ(PHY88E1548_WritePortPageReg(handle, 2, 18, 27, 0x1234), 0U);

    EXPECT_THAT(transfers,
                ElementsAre(PhyTransfer{false, 30, 3, 22, 3}, PhyTransfer{true, 30, 3, 22, 18},
                            PhyTransfer{true, 30, 18, 27, 0x1234}, PhyTransfer{true, 30, 18, 22, 3}));
    EXPECT_EQ(cpld[17], 0x83);
}

TEST_F(PortAccess, FieldsEndAtBit15)
{
    // Offset 12 with length 8 is cut to bits 12 to 15: ones turn 0x0101 into 0xF101 and read back
    // as 0xF. A length of 0 or an offset past bit 15 succeeds, changes nothing and reads 0.
    const struct {
        uint8_t offset, length;
        uint16_t after_writing_ones, field;
    } cases[] = {{4, 3, 0x0171, 7},
                 {12, 8, 0xF101, 0xF},
                 {0, 16, 0xFFFF, 0xFFFF},
                 {3, 0, 0x0101, 0},
                 {200, 200, 0x0101, 0}};
    for (const auto &row : cases) {
        chip.reg(1, 2, 16) = 0x0101;
        uint16_t field = 99;
        EXPECT_EQ(PHY88E1548_WritePortPageRegBitValue(handle, 1, 2, 16, row.offset, row.length, 0xFFFF), 0U);
        EXPECT_EQ(PHY88E1548_ReadPortPageRegBitValue(handle, 1, 2, 16, row.offset, row.length, &field), 0U);
        EXPECT_EQ(chip.reg(1, 2, 16), row.after_writing_ones) << +row.offset;
        EXPECT_EQ(field, row.field) << +row.offset;
    }
}

TEST_F(PortAccess, RefusesAPortThatTheChipLacksBeforeAnyAccess)
{
    cpld.logging = true;
    uint16_t half = 0;
    uint32_t word = 0;
    EXPECT_EQ(PHY88E1548_WritePortPageRegBitValue(handle, 4, 0, 0, 0, 1, 1), 2U);
    EXPECT_THAT(console(), EndsWith(":PHY88E1548_WritePortPageRegBitValue failed,the return code is [2]\n"));
    EXPECT_THAT(
        (std::array{
            PHY88E1548_WritePortPageReg(handle, 4, 0, 0, 0),
            PHY88E1548_ReadPortPageReg(handle, 4, 0, 0, &half),
            PHY88E1548_WritePortPageRegMaskValue(handle, 4, 0, 0, 0, 0),
            PHY88E1548_ReadLinkCryptReg(handle, 4, 0, &word), PHY88E1548_WriteLinkCryptReg(handle, 4, 0, 0),
            PHY88E1548_XMDIOReadReg(handle, 4, 3, 0, &half), PHY88E1548_XMDIOWriteReg(handle, 4, 3, 0, 0)}),
        Each(2U));
    // One call above and seven in the array make the 8; the counter grows by one for each refusal.
    EXPECT_EQ(object.stStat.ulParaErr, 8U);
    EXPECT_EQ(object.stStat.ulLastErr, 2U);
    EXPECT_THAT(transfers, IsEmpty());
    EXPECT_THAT(cpld.log, IsEmpty());
}

TEST_F(PortAccess, AFailedTransferEndsTheTransactionWithTheInterruptEnabled)
{
    // The six transfers of one 32-bit read: get the page, select page 16, write the address, read
    // two halves, put the page back.
    const char *const kinds[] = {"Read", "Write", "Write", "Read", "Read", "Write"};
    for (uint32_t good = 0; good < 6; ++good) {
        transfers.clear();
        chip.page(0) = 0;
        mdio_fault.fail_after(good);
        uint32_t value = 5;

        EXPECT_EQ(PHY88E1548_ReadLinkCryptReg(handle, 0, 0x40, &value), 10U);

        // Even with both halves read, a failure of the last transfer leaves the output untouched.
        EXPECT_EQ(value, 5U);
        EXPECT_THAT(transfers, SizeIs(good));
        EXPECT_EQ(chip.page(0), good < 2 ? 0 : 16);
        EXPECT_EQ(cpld[17] & 1, 1);
        EXPECT_EQ(object.stStat.ulMdioErr, good + 1);
        EXPECT_EQ(object.stStat.ulLastErr, 10U);
        EXPECT_THAT(console(), EndsWith(std::string(":PHY1548_Mdio") + kinds[good] + " error [77]\n"));
    }
}

TEST_F(PortAccess, MacSwitchKeepsTheOtherBitsAndSkipsAMacThatItCannotRead)
{
    chip.link_crypt.word(0x840) = 0xABCD1230;
    chip.link_crypt.word(0x850) = 0x56780002;
    EXPECT_EQ(PHY88E1548_SwitchMacEnable(handle, 1, 1), 0U);
    EXPECT_EQ(chip.link_crypt.word(0x840), 0xABCD1231);
    EXPECT_EQ(chip.link_crypt.word(0x850), 0x56780003U);

    // The failed read spares word 0x840 and sets the result, but word 0x850 is still handled: the
    // argument 2 clears its bit 0.
    mdio_fault.fail_next();
    EXPECT_EQ(PHY88E1548_SwitchMacEnable(handle, 1, 2), 10U);
    EXPECT_EQ(chip.link_crypt.word(0x840), 0xABCD1231);
    EXPECT_EQ(chip.link_crypt.word(0x850), 0x56780002U);
}

TEST_F(PortAccess, TwoThreadsNeverMeetEachOthersPage)
{
    // Sleeping in each transfer lets the other thread run between a page selection and its data
    // write, where an unlocked access would land on the wrong page.
    before_transfer = [&] { board.time.sleep(1ms); };
    const auto write_own_page = [&](uint16_t page) {
        for (int i = 0; i < 10; ++i) EXPECT_EQ(PHY88E1548_WritePortPageReg(handle, 0, page, 16, page), 0U);
    };
    auto &other = board.time.start([&] { write_own_page(2); });
    write_own_page(3);
    board.time.join(other);

    EXPECT_THAT(written(2, 16), AllOf(SizeIs(10), Each(2)));
    EXPECT_THAT(written(3, 16), AllOf(SizeIs(10), Each(3)));
    EXPECT_EQ(chip.page(0), 0);
}

}  // namespace
