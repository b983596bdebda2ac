/*
 * Tests the ways to the board's CPLD registers: the wrappers over a function table, the mapped
 * register window beneath them and the device file /dev/cpld. Until CPLDCFG_UsrInit() has filled
 * the table, the wrappers return fixed results and touch nothing. Afterwards an access counts only
 * if its chip is described and its register lies inside the window; others are dropped silently.
 * The access log is compared as a whole, so it also proves what was not touched.
 */
#include <fcntl.h>

#include "tests/cpld/cpld_test.hpp"

using sim::Operation;

namespace {

using CpldAccess = CpldTest;

TEST_F(CpldAccess, WrappersGiveTheirEmptySlotResultsBeforeStartUp)
{
    // Both buffers start with a pattern, so that a wrapper that writes to them without a real read
    // is noticed.
    uint8_t byte = 0x77;
    uint16_t word = 0x7777;
    CPLD_RegRead(0, 0x0A, &byte);
    CPLD_RegWrite(0, 0x0B, 1);
    CPLDRW_ReadReg(0, 0x0A, &byte);
    CPLD_SetActLEDAuto(0, 1);
    CPLD_SetResetType();
    CPLD_HiJtagGpio(0);

    // The fallback depends on the wrapper: 1 in this group, 0 in the next.
    const std::vector<uint64_t> ones = {CPLD_DisableInt(0),
                                        CPLD_EnableInt(0),
                                        CPLD_IntConnect(0, nullptr, 0),
                                        CPLD_ResetChip(0x59),
                                        CPLD_GetBackBoardInfo(&byte),
                                        CPLD_GetBackBoardId(&byte),
                                        CPLD_CtrlLed(0, 1),
                                        CPLD_GetCPLDVersion(0),
                                        CPLD_GetCPLDFormalVersion(0),
                                        CPLD_SelfTest(),
                                        CPLD_TestClk(0, 0),
                                        CPLD_SelectPllClk(0),
                                        CPLD_SelectBackplanClk(0),
                                        CPLD_IsPowerGood(0),
                                        CPLD_IsPoePowerIn(),
                                        CPLD_GetPeerBoardMaster(),
                                        CPLD_SetSlotID(0),
                                        CPLD_GetJtagGpio(0)};
    const std::vector<uint64_t> zeros = {
        CPLD_GetCardOnline(),       CPLD_GetResetTypeReg(), CPLD_GetPllLocked(),  CPLD_GetPowerCheck(&word),
        CPLD_SetBoardMastEnalbe(1), CPLD_SetBoardMast(1),   CPLD_GetBoardMaster()};
    EXPECT_THAT(ones, Each(1U));
    EXPECT_THAT(zeros, Each(0U));
    EXPECT_EQ(byte, 0x77);
    EXPECT_EQ(word, 0x7777);
    EXPECT_THAT(accesses(), IsEmpty());
}

TEST_F(CpldAccess, StartUpOpensTheWholeWindowAndNoMore)
{
    console();
    // A null table is ignored without a message, so the text below appears once, from the second
    // call.
    CPLDCFG_UsrInit(nullptr);
    CPLDCFG_UsrInit(&g_strBspCpldTbl);
    EXPECT_EQ(console(), "\r\nCPLD userspace init ok\r\n");
    EXPECT_EQ(CPLD_EnableInt(0), 1U);
    EXPECT_EQ(CPLDRW_Cfg(nullptr, CPLD_WriteReg16Bit), 1U);

    uint8_t byte = 0x77;
    // Register 0x100000 is the first one past the window, and chips 1 and 4 are not described.
    // None of these accesses may reach the log, which at the end holds only the two to 0xFFFFF,
    // the last valid register.
    for (const auto &[chip, reg] : {std::pair{0U, 0x100000U}, {1, 0}, {4, 0}}) {
        CPLD_RegWrite(chip, reg, 1);
        CPLD_RegRead(chip, reg, &byte);
        CPLD_WriteReg16Bit(chip, reg, 1);
        CPLD_ReadReg16Bit(chip, reg, &byte);
    }
    // A null buffer is ignored, and no read is logged for it.
    CPLD_RegRead(0, 0, nullptr);
    EXPECT_EQ(byte, 0x77);

    CPLD_RegWrite(0, 0xFFFFF, 0x12);
    CPLD_RegRead(0, 0xFFFFF, &byte);
    EXPECT_EQ(byte, 0x12);
    EXPECT_THAT(accesses(), ElementsAre(W(0xFFFFF, 0x12), R(0xFFFFF, 0x12)));
}

TEST_F(CpldAccess, SecondCpldOnAWordBusStaysInsideTheWindow)
{
    CPLD_CFG_T rows[4] = {*CPLD_GetCpldCfg(0), *CPLD_GetCpldCfg(0), *CPLD_GetCpldCfg(0), {}};
    // The first chip now ends at 0x0F, so the write to 0x10 below is dropped.
    rows[0].u32AddrSize = 0x10;
    rows[1].u32CpldNum = 1;
    rows[1].u32UioOffset = 0xFFF00;
    rows[1].u32AddrSize = 0x100;
    rows[2].u32CpldNum = 4;
    pBoardConfig->pCpldCfgData = rows;
    start_cpld();

    uint8_t byte = 0;
    CPLD_WriteReg8Bit(0, 0x10, 1);
    // On the 16-bit bus register n sits at byte offset 2 * n. 0x80 becomes 0x100, which equals the
    // size and is dropped. 0x7F becomes 0xFE, and with the chip's offset 0xFFF00 that is 0xFFFFE.
    CPLD_WriteReg16Bit(1, 0x80, 1);
    CPLD_WriteReg16Bit(1, 0x7F, 0x34);
    CPLD_ReadReg16Bit(1, 0x7F, &byte);
    EXPECT_EQ(byte, 0x34);
    EXPECT_THAT(accesses(), ElementsAre(W(0xFFFFE, 0x34), R(0xFFFFE, 0x34)));
}

TEST_F(CpldAccess, IncompleteBoardDescriptionsAreSurvived)
{
    start_cpld();
    // The name no longer matches a mapped window and the bit map is gone, so the init has to give
    // up and leave the table empty. The self test then reads 0 in place of its 0x55, and the reset
    // reason is unknown.
    CPLD_GetCpldCfg(0)->pcCpldUioName = "elsewhere";
    pBoardConfig->pCpldBitMap = nullptr;
    CPLDCFG_UsrInit(&g_strBspCpldTbl);
    EXPECT_EQ(console(), "\r\n Get Cpld Phy Adrs and Size failed!\r\n");
    EXPECT_EQ(g_strBspCpldTbl.regRead, nullptr);
    EXPECT_EQ(CPLD_GetCpldUioMapAdrs(0), nullptr);
    EXPECT_EQ(CPLDDRV_SelfTest(), 1U);
    EXPECT_EQ(CPLDDRV_GetRstReason(), UNKNOWN_RESET);
    EXPECT_EQ(console(),
              "\r\n!!! CPLD0 selftest FAIL Write[55] Read[0]!!!\r\n\r\nReset reason is invalid ff");
}

// Goes through the start-up steps by hand. The table is filled before the window is mapped, so the
// first write is lost and the register stays 0; once UIO_UsrInit() has run, the same table reaches
// the register.
TEST_F(BoardTest, AccessesAreDroppedUntilTheWindowIsMapped)
{
    BCDB_InitBoardCfg(825);
    CPLDCFG_UsrInit(&g_strBspCpldTbl);
    CPLDDRV_SetResetLog(1);
    EXPECT_EQ(board.device<sim::Cpld>()[0x0B], 0);
    UIO_UsrInit();
    CPLDDRV_SetResetLog(2);
    EXPECT_EQ(CPLDDRV_GetResetLog(), 2);
}

TEST_F(CpldAccess, JtagPinsAreTheBitsOfOneRegister)
{
    start_cpld();
    // Setting bit 2 turns 0x81 into 0x85, and clearing bit 7 leaves 0x05. Pin 32 is outside the
    // register: the value is written back unchanged.
    cpld[0x1B] = 0x81;
    CPLD_HiJtagGpio(2);
    CPLD_LowJtagGpio(7);
    CPLD_HiJtagGpio(32);
    EXPECT_THAT(cpld.writes(), ElementsAre(W(0x1B, 0x85), W(0x1B, 0x05), W(0x1B, 0x05)));
    EXPECT_EQ(CPLD_GetJtagGpio(2), 1U);
    EXPECT_EQ(CPLD_GetJtagGpio(8), 0U);
}

TEST_F(CpldAccess, DeviceFileIsOpenedForEachByte)
{
    start_cpld();
    CPLD_RegWrite(0, 0x509, 0x42);
    // Logging starts after the write, so the list holds only the file operations of the read.
    board.files.logging = true;

    uint8_t byte = 0;
    // The chip number 9 has no effect on this path; the register number alone sets the file
    // position.
    EXPECT_EQ(CPLDDEBUG_ReadReg(9, 0x509, &byte), 0);
    EXPECT_EQ(byte, 0x42);
    EXPECT_THAT(board.files.log,
                ElementsAre(FieldsAre("/dev/cpld", Operation::kOpen, O_RDWR, _),
                            FieldsAre(_, Operation::kSeek, 0x509, _), FieldsAre(_, Operation::kRead, _, 1),
                            FieldsAre(_, Operation::kClose, _, _)));
}

TEST_F(CpldAccess, DeviceFileFailuresAreReportedAndTouchNoRegister)
{
    const size_t open_before = board.files.open_descriptors();
    uint8_t byte = 0;
    console();

    for (sim::Fault *fault : {&device_fault(Operation::kSeek), &cpld.short_transfers}) {
        // Two failures are armed, one for the read and one for the write that follows.
        fault->fail_next(2);
        EXPECT_EQ(CPLDDEBUG_ReadReg(0, 0x509, &byte), -1);
        EXPECT_THAT(console(), StartsWith("read cpld reg fail FUNCTION[CPLDDEBUG_ReadReg] LINE["));
        EXPECT_EQ(CPLDDEBUG_WriteReg(0, 0x509, 1), -1);
        EXPECT_THAT(console(), StartsWith("write cpld reg fail FUNCTION[CPLDDEBUG_WriteReg] LINE["));
    }
    // The failed calls must have closed the files they opened.
    EXPECT_EQ(board.files.open_descriptors(), open_before);

    board.files.remove("/dev/cpld");
    EXPECT_EQ(CPLDDEBUG_WriteReg(0, 0x509, 1), -1);
    EXPECT_EQ(epld_get_byfid(0, 0, &byte), -1);
    EXPECT_EQ(epld_set_byfid(-1, 0, &byte), -1);
    EXPECT_EQ(console(), "Open cpld error iFd=-1\nfid=0\nfid=ffffffff\n");
    // A failed open ends the call at once: no register access and no stray file call may follow.
    EXPECT_THAT(accesses(), IsEmpty());
    EXPECT_EQ(board.files.stray_calls, 0U);
}

}  // namespace
