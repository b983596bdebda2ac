/*
 * Tests the MDIO engine behind the CPLD: clause 45 transfers, channel selection, the poll limit,
 * error reports and the reset lines. A transfer selects a channel, then runs an address phase and
 * a data phase, each started through 0x280 and awaited by polling 0x28B. The engine must be
 * described by epld_phy_parameter_init before it accepts transfers, which the main fixture does
 * and one test deliberately omits. Faults placed on the CPLD's operations show how far a transfer
 * got.
 */
#include "bsp/cpld_mdio.h"
#include "sim/devices/cpld_mdio.hpp"
#include "tests/cpld/cpld_test.hpp"

using sim::Operation;

namespace {

class CpldMdio : public CpldTest {
protected:
    CpldMdio()
    {
        epld_phy_parameter_init();
        EXPECT_THAT(console(), EndsWith(" board_epldinfo init \n"));
    }
    // Runs after each test body, so a descriptor left open on an error path fails the test that
    // took that path.
    ~CpldMdio() override { EXPECT_EQ(board.files.open_descriptors(), open_before); }

    sim::CpldMdio &engine = board.device<sim::CpldMdio>();
    // Member initialisers run before the constructor body, so this count also covers descriptors
    // opened by epld_phy_parameter_init.
    const size_t open_before = board.files.open_descriptors();
    // A recognisable value that failed reads must leave unchanged.
    uint16_t value = 0x7777;
};

// Uses the plain fixture so that the engine stays undescribed. Transfers then fail before opening
// any file, while reset_dev does not depend on the description and still works.
TEST_F(CpldTest, MdioEngineRefusesToWorkUntilItIsDescribed)
{
    board.files.logging = true;
    uint16_t value = 0;
    EXPECT_EQ(nlp_phy45_read(0, 3, 0, &value), -1);
    EXPECT_EQ(nlp_phy45_write(0, 3, 0, 0), -1);
    EXPECT_EQ(reset_phy_all(0), -1);
    EXPECT_THAT(board.files.log, IsEmpty());

    EXPECT_EQ(reset_dev(2, 0), 0);
    EXPECT_TRUE(cpld.in_reset(2));
}

TEST_F(CpldMdio, WritesAndReadsAPhyBehindASlowEngine)
{
    sim::PlainMdioDevice phy;
    engine.channels[1].attach(5, phy);
    // One busy poll fewer than the limit of 7000, so the slowest engine still accepted is covered.
    engine.busy_polls = 6999;
    // The high bits of 0x289 must survive: the address phase writes 0xF0 and the data phase 0xF1.
    cpld[0x289] = 0xF0;
    const uint64_t allocations = board.allocations.operations();

    // Port 0x25 is channel 1, phy 5 (0x25 = 1 * 32 + 5), which gives 0x02 in 0x28A and 5 in 0x283.
    // The register number goes out first as 0x80 and 0x16, then the data as 0xBE and 0xEF.
    EXPECT_EQ(nlp_phy45_write(0x25, 3, 0x8016, 0xBEEF), 0);
    EXPECT_EQ(phy.read45(3, 0x8016), 0xBEEF);
    EXPECT_THAT(cpld.writes(),
                ElementsAre(W(0x28A, 0x02), W(0x283, 5), W(0x280, 0), W(0x284, 3), W(0x286, 0x80),
                            W(0x285, 0x16), W(0x289, 0xF0), W(0x280, 1), W(0x280, 0), W(0x286, 0xBE),
                            W(0x285, 0xEF), W(0x289, 0xF1), W(0x280, 1), W(0x280, 0)));

    phy.write45(7, 0x0102, 0x1234);
    EXPECT_EQ(nlp_phy45_read(0x25, 7, 0x0102, &value), 0);
    EXPECT_EQ(value, 0x1234);
    EXPECT_EQ(board.allocations.operations(), allocations);
}

TEST_F(CpldMdio, PortAddressSelectsTheChannel)
{
    // Reading and writing have their own channel masks: port 0x85 selects 0x10 for a read but 0x01
    // for a write. A port with mask 0 still completes with result 0.
    const struct {
        uint16_t port;
        uint8_t on_read, on_write;
    } cases[] = {{0x105, 0x10, 0x10}, {0x85, 0x10, 0x01}, {0x7F, 0x08, 0x08}, {0x125, 0, 0}, {0xE5, 0, 0x08}};
    for (const auto &[port, on_read, on_write] : cases) {
        EXPECT_EQ(nlp_phy45_read(port, 1, 0, &value), 0);
        EXPECT_EQ(cpld[0x28A], on_read) << port;
        EXPECT_EQ(nlp_phy45_write(port, 1, 0, 0), 0);
        EXPECT_EQ(cpld[0x28A], on_write) << port;
    }
}

TEST_F(CpldMdio, GivesUpAfter7000Polls)
{
    engine.busy_polls = 7000;
    EXPECT_EQ(nlp_phy45_read(0, 3, 0, &value), -1);
    EXPECT_EQ(std::ranges::count(cpld.log, R(0x28B, 1)), 7000);
    EXPECT_THAT(
        console(),
        MatchesRegex(R"( mdio_get_reg\(fid\[[0-9]+\], cpldreg\[0x28b\], cpldreg_mask\[0x1\],value\[0x1\]\))"
                     "\n mdio_check_op_status delay timeout\\([0-9]+\\) error\n"));
    EXPECT_EQ(value, 0x7777);
}

TEST_F(CpldMdio, NamesTheStepInWhichATransferFails)
{
    constexpr int kPoll = -1;
    // The index in steps is the number of reads that succeed before the fault, and the entry is
    // the step number expected in the message. A repeated number means that two reads report the
    // same step; kPoll marks the wait for the engine, which reports in other words.
    const auto fail_each_read = [&](const std::string &direction, const std::vector<int> &steps,
                                    auto transfer) {
        for (size_t reads = 0; reads < steps.size(); ++reads) {
            device_fault(Operation::kRead).fail_after(reads);
            EXPECT_EQ(transfer(), -1);
            const std::string last = steps[reads] == kPoll ? "mdio_get_reg error line [0-9]+ "
                                                           : direction + std::to_string(steps[reads]);
            EXPECT_THAT(console(), MatchesRegex("get reg fail, reg=028[^\n]+\n" + last + "\n")) << reads;
        }
    };
    fail_each_read(" read error ", {0, 0, 1, 2, 3, 3, 4, 5, kPoll, 6, 7, 8, kPoll, 9, 9, 10},
                   [&] { return nlp_phy45_read(0, 3, 0, &value); });
    fail_each_read(" write error ", {0, 0, 1, 2, 3, 3, 4, 5, kPoll, 6, 7, 7, 8, 9, kPoll, 10},
                   [] { return nlp_phy45_write(0, 3, 0, 0); });

    // Port 0x40 is channel 2, hence the value 0004 in the message, and the failure is reported as
    // step 0.
    device_fault(Operation::kWrite).fail_next();
    EXPECT_EQ(nlp_phy45_write(0x40, 3, 0, 0), -1);
    device_fault(Operation::kOpen).fail_next();
    EXPECT_EQ(nlp_phy45_read(0, 3, 0, &value), -1);
    EXPECT_EQ(console(), "set reg fail, reg=028A val=0004 \n write error 0\nopen cpld fid -1 error \n");
    EXPECT_EQ(value, 0x7777);
}

TEST_F(CpldMdio, ClockSetting)
{
    uint8_t setting = 0;
    EXPECT_EQ(mdio_set_frequency(0x19), 0);
    EXPECT_EQ(mdio_get_frequency(&setting), 0);
    EXPECT_EQ(setting, 0x19);
    EXPECT_EQ(cpld[0x282], 0x19);

    device_fault(Operation::kOpen).fail_next();
    EXPECT_EQ(mdio_get_frequency(&setting), -1);
    EXPECT_EQ(console(), "Open cpld error iFd=-1\n\r\nmdio set frequency error \r\n");
}

TEST_F(CpldMdio, ResetLinesAreWritableOnlyDuringTheChange)
{
    EXPECT_EQ(reset_phy_all(0), 0);
    EXPECT_EQ(reset_dev(2, 1), 0);
    EXPECT_THAT(cpld.writes(), ElementsAre(W(0x0E, 0x0E), W(0x0D, 0xF1), W(0x0E, 0), W(0x0E, 0x04),
                                           W(0x0D, 0xF5), W(0x0E, 0)));

    EXPECT_EQ(reset_dev(8, 0), -1);
    EXPECT_EQ(reset_dev(0, 0x1A), -1);
    EXPECT_EQ(console(), "'chl range is 0---7\n reset phy enable 1a error \n");

    // The write that opens the line succeeds and the level write fails; 0x0E must still be closed
    // afterwards.
    device_fault(Operation::kWrite).fail_after(1);
    EXPECT_EQ(reset_dev(1, 1), -1);
    EXPECT_THAT(console(), EndsWith("\nset phy_reg error \n"));
    EXPECT_EQ(cpld[0x0E], 0);
}

}  // namespace
