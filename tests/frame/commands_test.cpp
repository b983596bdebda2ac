/*
 * Runs shell commands against simulated devices and compares the printed text to the character. A
 * test sets up its devices, calls start() to bring up the buses and register the commands, and
 * then sends lines through answer(). Some functions are called directly, where the return code
 * matters too.
 */
#include "bsp/commands.h"

#include "sim/devices/board_info.hpp"
#include "sim/devices/cpld.hpp"
#include "sim/devices/i2c.hpp"
#include "sim/devices/smi.hpp"
#include "sim/host/shell.hpp"
#include "tests/support/board_test.hpp"
#include "tests/support/start.hpp"

namespace {

class Commands : public BoardTest {
protected:
    void start()
    {
        start_buses();
        ASSERT_EQ(BSPCMD_Init(), 0U);
        // Reading the console empties it, so the start-up messages do not end up in the first
        // answer.
        console();
    }

    std::string answer(const char *line)
    {
        EXPECT_EQ(sim::host::run_command(line), sim::host::Outcome::kDone) << line;
        return console();
    }
};

TEST_F(Commands, AnswerAtTheShell)
{
    start();
    sim::Cpld &cpld = board.device<sim::Cpld>();
    cpld[0x300F] = 0xAB;
    // The message shows the whole value 1cd, but the register keeps only the low byte, cd, as the
    // first dump below shows.
    EXPECT_EQ(BSPCMD_SetCpldReg(0x3010, 0x1CD), 0U);
    EXPECT_EQ(BSPCMD_SetCpldReg(0x4001, 0), 1U);
    EXPECT_EQ(console(), "CPLD Set 0x3010 = val1cd \r\n \r\n ulAddr error\r\n");
    board.files.plain("/proc/bspversion").content = "\nV1\r\nV2\n";

    // The dump breaks its line where the address reaches a multiple of 16, here 0x3010. In the
    // fourth case 0xFFFFFFFE + 4 would wrap to 2 in 32 bits, and it must still be refused.
    const std::pair<const char *, const char *> cases[] = {
        {"cpld get 0x300F 3", "ab \r\n00003010:cd 00 \r\n"},
        {"cpld get 0xFFFFC 1", "00 \r\n"},
        {"cpld get 0xFFFFD 1", "\r\nreg start or size error\r\n"},
        {"cpld get 0xFFFFFFFE 4", "\r\nreg start or size error\r\n"},
        {"cpld get 0 1025", "\r\n size error\r\n"},
        {"bsp show info 6", "\r\nV1\r\nV2\r\n\r\n"},
        {"bsp show info 7", "This board not support this query\r\n"},
        {"bsp show info 11", "\r\nInfo: Input para error, please check!\r\n"},
        {"phy module dump 0 0", "\r\nPhyCmd_DumpModule:para error\r\n"},
    };
    for (const auto &[line, expected] : cases) EXPECT_EQ(answer(line), expected) << line;
    // The creation date and time can differ between builds, so only their lengths are fixed.
    EXPECT_THAT(answer("bsp show version"),
                MatchesRegex("\r\nbsp so Creation Date : .{11}, .{8}\r\n\r\nV1.*"));
}

TEST_F(Commands, ALongFileIsCutAndPrintedInPaces)
{
    sim::PlainFile &file = board.files.add_plain("/proc/long", std::string(5000, '\n'));
    EXPECT_EQ(BSPCMD_PrintFile("/proc/long"), 0U);
    // The text is cut at 4096 characters, each newline becomes two characters, and a closing pair
    // follows: 2 * 4096 + 2 = 8194.
    EXPECT_EQ(console().size(), 2 * 4096U + 2);
    EXPECT_EQ(board.time.now(), 900ms);

    file.fault_on(sim::Operation::kRead).fail_next();
    EXPECT_EQ(BSPCMD_PrintFile("/proc/long"), 1U);
    EXPECT_EQ(console(), "get data /proc/long failed.(err = -1)\r\n");
    EXPECT_EQ(board.files.open_descriptors(), 0U);

    char parsed[4] = "...";
    // The output has room for 2 characters, so the pair made from the newline is cut after its
    // first half. The dot left in third place shows that nothing is written beyond the room, not
    // even a terminator.
    EXPECT_EQ(BSPCMD_Parse(parsed, "a\nb", 2, 3), 2U);
    EXPECT_STREQ(parsed, "a\r.");
}

TEST_F(Commands, ABoardTypeWithPhysDumpsAPage)
{
    // The board type sits above the low four bits of the word.
    board.device<sim::BoardInfo>().set_word(67 << 4);
    sim::MdioBus &bus = board.device<sim::Smi>().processor[0].bus;
    sim::PlainMdioDevice phy;
    phy.registers[29] = 0xBEE;
    bus.attach(1, phy);
    start();

    // The page number is written to register 22, and the simulated PHY simply keeps it, so it
    // appears in the dump.
    EXPECT_THAT(answer("phy module dump 0 3"), AllOf(StartsWith("\r\nPage[03]:\r\nValue[00] = 0x0000"),
                                                     HasSubstr("[22] = 0x0003"), EndsWith("[29] = 0x0bee")));
    EXPECT_EQ(answer("phy module dump 1 3"), "\r\nPhyCmd_DumpModule:para error\r\n");
    EXPECT_EQ(answer("phy module dump -1 3"), "\r\nPhyCmd_DumpModule:para error\r\n");
    bus.fault.fail_next();
    EXPECT_THAT(answer("phy module dump 0 16"), EndsWith("\r\nRead id 0x0 page:0x10 FAIL\r\n"));
}

TEST_F(Commands, ReachI2cRegisters)
{
    start();
    sim::I2cByteRegisters chip;
    board.device<sim::I2c>().buses[2].attach(0xAA, chip);
    // Both calls return only a status; the value read, 0x5a, can be seen only on the console.
    EXPECT_EQ(BSP_IICWriteReg(35, 0x10, 0x5A), 0U);
    EXPECT_EQ(BSP_IICReadReg(35, 0x10), 0U);
    EXPECT_EQ(BSP_IICReadReg(99, 0), 1U);
    EXPECT_THAT(console(), AllOf(HasSubstr("\r\n I2C Read device[35] offset[0x10] val[0x5a]\r\n"),
                                 EndsWith("\r\n I2C Read fail return 1\r\n")));
}

}  // namespace
