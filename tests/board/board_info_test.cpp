#include "sim/devices/board_info.hpp"

#include <fcntl.h>

#include "bsp/board_info.h"
#include "tests/support/board_test.hpp"

namespace {

class BoardInfoWord : public BoardTest {
protected:
    sim::BoardInfo &kernel = board.device<sim::BoardInfo>();
};

TEST_F(BoardInfoWord, DecodesAndPrintsEveryField)
{
    // PCB 5, BOM 6, CPU 1, role 2, off board, parity 1, slot 3, flash 2, type 551, no MPU, CPLD, DDR 3
    kernel.set_word(0b101'110'1'10'1'1'00011'10'1000100111'0'1'11);

    const uint32_t fields[] = {BDIF_GetPcbVer(),  BDIF_GetBomVer(),    BDIF_GetCpuNum(),
                               BDIF_GetSlotNum(), BDIF_GetFlashMult(), BDIF_GetBoardType(),
                               BDIF_IsMpu(),      BDIF_HasCpld(),      BDIF_GetDdrMult()};
    EXPECT_THAT(fields, ElementsAre(5, 6, 1, 3, 2, 551, 0, 1, 3));

    BDIF_PrintfBoardinfo();
    EXPECT_EQ(console(),
              "\r\n Board Info\r\n IsValid    : 0xcc33aa55\r\n DdrMult    : 0x3\r\n HasCpld    : 0x1"
              "\r\n IsMpu      : 0x0\r\n BoardType  : 0x227\r\n FlashMult  : 0x2\r\n CpuNum     : 0x1"
              "\r\n BomVer     : 0x6\r\n PcbVer     : 0x5\r\n SlotNum    : 0x23\r\n OnBoard    : 0x0"
              "\r\n Master :0x0  Slave: 0x1 \r\n\r\n");
}

TEST_F(BoardInfoWord, ParsesTenCharactersFromOffsetThirteen)
{
    const std::pair<const char *, uint32_t> cases[] = {
        {"12345678901230x000033901234", 0x3390}, {"board info : 13200\n", 13200}, {"board info : 017", 15},
        {"board info : 9999999999", 0xFFFFFFFF}, {"board info : none", 0},        {"short", 0},
    };
    board.files.logging = true;
    for (const auto &[text, expected] : cases) {
        kernel.content = text;
        uint32_t word = 77;
        EXPECT_EQ(BDIF_GetBdInfoValue(&word), 0U) << text;
        EXPECT_EQ(word, expected) << text;
    }
    EXPECT_EQ(board.files.log.front().value, uint64_t{O_RDWR});
    EXPECT_EQ(board.files.open_descriptors(), 0U);
}

TEST_F(BoardInfoWord, KeepsTheIdentityButRereadsPresenceAndRole)
{
    ASSERT_EQ(BDIF_GetBoardType(), 825U);
    for (uint32_t role = 0; role < 4; ++role) {
        const uint32_t off_board = role % 2;
        kernel.set_word(role << 23 | off_board << 22);
        uint32_t master = 9;
        uint32_t slave = 9;
        EXPECT_EQ(BDIF_GetMasterSlave(&master, &slave), 0U);
        EXPECT_EQ(master, role == 1 ? 1U : 0U);
        EXPECT_EQ(slave, role == 2 ? 1U : 0U);
        EXPECT_EQ(BDIF_IsOnBoard(), 1 - off_board);
        EXPECT_EQ(BDIF_GetBoardType(), 825U);
    }
}

TEST_F(BoardInfoWord, SlotNeedsOddParityAndSettingItSuppliesThat)
{
    kernel.set_word(0x00030000);
    EXPECT_EQ(BDIF_GetSlotNum(), 0xFFFFFFFFU);

    for (const auto &[slot, stored] : {std::pair{3U, 0x23U}, {7U, 0x07U}, {0x60U, 0x20U}}) {
        BDIF_SetSlotNum(slot);
        EXPECT_EQ(g_BDIF_BoardInfo.u32SlotNum, stored);
        EXPECT_EQ(BDIF_GetSlotNum(), slot % 32);
    }
}

TEST_F(BoardInfoWord, FailedReadsAreReportedAndNotCached)
{
    kernel.fault_on(sim::Operation::kOpen).fail_next();
    EXPECT_EQ(BDIF_GetBoardType(), 0xFFFFFFFFU);
    EXPECT_EQ(console(), "error open device\r\n");

    kernel.fault_on(sim::Operation::kRead).fail_always();
    BDIF_PrintfBoardinfo();
    EXPECT_EQ(console(), "get  data error \n\r\nBoard info Error\r\n");
    for (const auto getter : {BDIF_HasCpld, BDIF_GetSlotNum, BDIF_IsOnBoard})
        EXPECT_EQ(getter(), 0xFFFFFFFFU);
    uint32_t flag = 9;
    EXPECT_EQ(BDIF_GetMasterSlave(&flag, &flag), 1U);
    EXPECT_EQ(flag, 9U);
    EXPECT_EQ(board.files.open_descriptors(), 0U);

    kernel.fault_on(sim::Operation::kRead).clear();
    EXPECT_EQ(BDIF_GetBoardType(), 825U);
    EXPECT_EQ(BDIF_GetBdInfoValue(nullptr), 1U);
    EXPECT_EQ(BDIF_GetMasterSlave(&flag, nullptr), 1U);
}

}  // namespace
