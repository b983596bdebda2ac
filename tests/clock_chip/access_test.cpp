/*
 * Tests access to the clock chip's registers and, through a port made of some of those registers,
 * to the memory of its DSP. The calls return distinct codes for bad pointers, addresses, bit
 * ranges, locks and a busy port, and the tests check both the code and what reached the simulated
 * chip. Later tests build on this with image loading, self tests and the shell commands.
 */
#include "bsp/tk3904/commands.h"
#include "bsp/tk3904/dsp.h"
#include "sim/host/shell.hpp"
#include "tests/clock_chip/chip_test.hpp"

namespace {

using ChipAccess = ChipTest;

TEST_F(ChipAccess, FieldsAreRightAlignedAndLeaveTheirNeighbours)
{
    chip[0x3000] = 0xA5C0;
    uint16_t value = 0;
    // The two numbers after the value are the first and last bit: bits 8 to 11 of 0xA5C0 hold 5.
    // Below, 3 in bits 1 to 2 adds 6.
    EXPECT_EQ(TK3904_REG_Read(0x3000, &value, 8, 11, 0), 0U);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(TK3904_REG_Write(0x3000, 3, 1, 2, 0), 0U);
    EXPECT_EQ(chip[0x3000], 0xA5C6);
}

TEST_F(ChipAccess, RefusalsTouchNothing)
{
    uint16_t value = 0;
    for (const uint32_t reg : {0x1900, 0x2FFF, 0x7000}) {
        EXPECT_EQ(TK3904_REG_Read(reg, &value, 0, 15, 0), 4U);
        EXPECT_EQ(TK3904_REG_Write(reg, 0, 0, 15, 0), 4U);
    }
    // The address is out of range too, so this code shows that the pointer is checked first.
    EXPECT_EQ(TK3904_REG_Read(0x7000, nullptr, 0, 15, 0), 1U);
    EXPECT_EQ(TK3904_REG_Read(0, &value, 3, 2, 0), 5U);
    EXPECT_EQ(TK3904_REG_Write(0, 0, 0, 16, 0), 5U);
    // 4 needs three bits and the field has two; the value is refused, not cut.
    EXPECT_EQ(TK3904_REG_Write(0, 4, 0, 1, 0), 5U);
    EXPECT_EQ(TK3904_WriteReg(0x80000, 1, 0), 4U);
    EXPECT_EQ(TK3904_ReadReg(0x80000, &value, 0), 4U);
    EXPECT_EQ(TK3904_ZSP_SocRead(0, nullptr, 0), 1U);
    board.time.lock_fault.fail_next();
    EXPECT_EQ(TK3904_REG_Write(0, 0, 0, 15, 0), 3U);
    EXPECT_THAT(reads(), IsEmpty());
    EXPECT_THAT(writes(), IsEmpty());
    // Comes after the checks for silence because it does write. This call takes addresses up to
    // 0x7FFFF, including those that the field functions refuse.
    EXPECT_EQ(TK3904_WriteReg(0x7FFFF, 1, 0), 0U);
}

TEST_F(ChipAccess, SelfTestWantsTheComplement)
{
    EXPECT_EQ(TK3904_SelfTest(0x1234), 0U);
    // The chip should answer 0xEDCB, the complement of 0x1234. With bit 2 forced high it answers
    // 0xEDCF, whose complement is the 0x1230 in the message.
    chip.raised[0x202] = 0x0004;
    EXPECT_EQ(TK3904_SelfTest(0x1234), 1U);
    EXPECT_EQ(console(), "TK3904 self test fail wr[0x1234] rd[0x1230]\r\n");
}

TEST_F(ChipAccess, TheLongestDelayEnds)
{
    const sim::Duration before = board.time.now();
    TK3904_Delay_200ns(20'000'000);
    // 20,000,000 units of 200 ns would be 4 seconds, but the call returns after about 100 us.
    EXPECT_EQ(board.time.now() - before, 100'001ns);
}

TEST_F(ChipAccess, PortTakesByteAddressesAndTellsBusyBeforeFromBusyAfter)
{
    uint16_t word = 0;
    EXPECT_EQ(TK3904_ZSP_SocRead(0x2BD00, &word, 0), 0U);
    // Word address 0x2BD00 is byte address 0x57A00, split into 0x5 and 0x7A00 over the two address
    // registers.
    EXPECT_THAT((std::vector{chip[0x22], chip[0x23], word}), ElementsAre(0x5, 0x7A00, 0xAA55));
    // The port may be busy for 9,999 polls, and the 10,000th has to find it idle. One more busy
    // poll gives 6 before the access; an idle poll followed by 10,000 busy ones gives 7.
    chip.port_busy.fail_next(9'999);
    EXPECT_EQ(TK3904_ZSP_SocWrite(0, 1, 0), 0U);
    chip.port_busy.fail_next(10'000);
    EXPECT_EQ(TK3904_ZSP_SocWrite(0, 1, 0), 6U);
    chip.port_busy.fail_after(1, 10'000);
    EXPECT_EQ(TK3904_ZSP_SocWrite(0, 1, 0), 7U);
    EXPECT_EQ(chip[0x21], 0);
}

TEST_F(ChipAccess, ImagesAreLittleEndianPaddedBoundedAndVerified)
{
    const std::vector<uint8_t> odd{0x11, 0x22, 0x33};
    EXPECT_EQ(TK3904_ZSP_MemLoad(odd.data(), 3, 0x20000, 0), 0U);
    EXPECT_EQ(chip.dsp.word(0x20000), 0x2211);
    EXPECT_EQ(chip.dsp.word(0x20001), 0x0033);
    EXPECT_EQ(TK3904_ZSP_MemLoad(odd.data(), 3, 0x10000, 0), kSequenceFailed);
    // The second word is lost on its way, and reading the image back reveals it.
    chip.lost_words.fail_after(1);
    EXPECT_EQ(TK3904_ZSP_MemLoad(odd.data(), 3, 0, 0), kSequenceFailed);

    const std::vector<uint8_t> large(0x28001, 0x5A);
    EXPECT_EQ(TK3904_ZSP_MemLoad(large.data(), 0x28001, 0, 0), kSequenceFailed);
    // Checks word 2 because the failed load before this one had already reached the start of the
    // memory. An image of 0x28001 bytes needs 0x14001 words, one too many, and is refused before
    // anything is written.
    EXPECT_EQ(chip.dsp.word(2), 0);
    EXPECT_EQ(TK3904_ZSP_MemLoad(large.data(), 0x28000, 0, 0), 0U);
    EXPECT_EQ(chip.dsp.word(0x13FFF), 0x5A5A);
}

TEST_F(ChipAccess, OneParityBitDoesNotWipeTheOther)
{
    chip[0x277] = 2;
    uint16_t program = 9;
    uint16_t data = 9;
    EXPECT_EQ(TK3904_ZSP_RamParityCheck(&program, &data), 0U);
    // Bit 1 is the data error and bit 0 the program error. Starting both variables at 9 shows that
    // both are written, and the register is cleared afterwards.
    EXPECT_THAT((std::vector{program, data, chip[0x277]}), ElementsAre(0, 1, 0));
}

TEST_F(ChipAccess, HandOverSucceedsOnce)
{
    EXPECT_EQ(TK3904_ZSP_RwSelfTest(0), 0U);
    EXPECT_EQ(chip.dsp.word(0x2BD00), 0x55AA);
    // The first run leaves 0x55AA where the port test above reads 0xAA55, so a second run no
    // longer finds its starting value.
    EXPECT_EQ(TK3904_ZSP_RwSelfTest(0), kSequenceFailed);
}

TEST_F(ChipAccess, DebugCommandsWorkFromTheShell)
{
    TK3904CMD_Init();
    TK3904DebugCMD_Init();
    // The rows depend on their order, since each read expects what the set before it stored. They
    // also probe the limits: 0x18ff, 0x2bfff and level 512 are accepted, and the next value up is
    // refused.
    const std::pair<const char *, const char *> cases[] = {
        {"tk3904 set 0x18ff 0xab", "Tk3904 Write Reg 0x18ff value 0xab success"},
        {"tk3904 read 0x18ff", "Tk3904 Read Reg 0x18ff value 0xab success"},
        {"tk3904 read 0x1900", "Read address out of range"},
        {"tk3904 set 0x1900 1", "Tk3904 Write Reg 0x1900 fail"},
        {"zsp set 0x2bfff 7", "ZSP Write Reg 0x2bfff value 0x7 success"},
        {"zsp read 0x2bfff", "ZSP Read Reg 0x2bfff value 0x7 success"},
        {"zsp read 0x14000", "Read address out of range"},
        {"zsp read 0x2c000", "Read address out of range"},
        {"tk3904 debug print level 512", "Set clock debug print level 0x200"},
        {"tk3904 debug print level 513", "Level out of range"},
    };
    for (const auto &[line, answer] : cases) {
        sim::host::run_command(line);
        EXPECT_THAT(console(), HasSubstr(std::string("\r\n") + answer + "\r\n")) << line;
    }
}

TEST_F(ChipAccess, ASetCommandWritesWhatItPrintsOrNothing)
{
    TK3904DebugCMD_Init();
    chip[0x18ff] = 0x1111;
    chip.dsp.word(0x2bfff) = 0x2222;
    // The last two columns are the register and the DSP word after the command, and changes carry
    // over from row to row. 0x12345 does not fit into 16 bits and must not be stored as 0x2345.
    const std::tuple<const char *, const char *, uint16_t, uint16_t> cases[] = {
        {"tk3904 set 0x18ff 0x12345", "Tk3904 Write Reg 0x18ff fail", 0x1111, 0x2222},
        {"zsp set 0x2bfff 0x10000", "ZSP Write Reg 0x2bfff fail", 0x1111, 0x2222},
        {"tk3904 set 0x18ff 0xffff", "Tk3904 Write Reg 0x18ff value 0xffff success", 0xffff, 0x2222},
        {"zsp set 0x2bfff 0xffff", "ZSP Write Reg 0x2bfff value 0xffff success", 0xffff, 0xffff},
    };
    for (const auto &[line, answer, reg, word] : cases) {
        sim::host::run_command(line);
        EXPECT_EQ(console(), std::string("\r\n") + answer + "\r\n") << line;
        EXPECT_EQ(chip[0x18ff], reg) << line;
        EXPECT_EQ(chip.dsp.word(0x2bfff), word) << line;
    }
}

}  // namespace
