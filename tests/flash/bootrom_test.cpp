/*
 * Runs the boot update on simulated flash and checks that the copy not in use is brought level
 * with the one in use. The simulated driver supplies a state and a boot position: position 0 makes
 * boot1 the source and boot2 the target, position 1 the reverse. The fixture makes the copies
 * differ in one block, and the tests then compare contents with the recorded erases, writes and
 * mode changes.
 */
#include "sim/devices/bootrom.hpp"

#include "bsp/bootrom.h"
#include "tests/support/storage_test.hpp"

namespace {

using Range = sim::Flash::Partition::Range;

class Backup : public StorageTest {
protected:
    Backup() { make_third_blocks_differ(); }

    void make_third_blocks_differ()
    {
        // Only the third blocks differ, so a correct update has exactly one block to erase and
        // write.
        boot1.poke(2 * kBlock, first);
        boot2.poke(2 * kBlock, second);
    }

    sim::Bootrom &driver = board.device<sim::Bootrom>();
    sim::Flash::Partition &boot1 = flash[sim::Flash::kBoot1];
    sim::Flash::Partition &boot2 = flash[sim::Flash::kBoot2];
    const Bytes first = pattern(64, 1);
    const Bytes second = pattern(64, 2);
};

TEST_F(Backup, RewritesOnlyTheDifferingBlocksOfTheSpareCopy)
{
    // In state 1 the update reports success without changing boot1's mode.
    driver.state = 1;
    EXPECT_EQ(flash_update_boot(), 0);
    EXPECT_THAT(boot1.modes, IsEmpty());

    driver.state = 0;
    driver.position.content = "1\n";
    EXPECT_EQ(flash_update_boot(), 0);
    EXPECT_EQ(boot1.peek(2 * kBlock, 64), second);
    EXPECT_THAT(boot1.erases, ElementsAre(Range{2 * kBlock, kBlock}));
    EXPECT_THAT(boot2.writes, IsEmpty());
    // The source passes through modes 5 and 4 as well, although nothing is written to it.
    EXPECT_THAT(boot2.modes, ElementsAre(5, 4));
    EXPECT_EQ(console(), "");
}

TEST_F(Backup, WorksOnTwoDigitDevicesAndWhenCalledStepByStep)
{
    // Reading only one digit would turn both mtd10 and mtd11 into mtd1.
    board.files.plain("/proc/mtd").content =
        "mtd10: 00100000 00020000 \"BOOT1\"\nmtd11: 00100000 00020000 \"BOOT2\"\n";
    board.files.add("/dev/mtd10", boot1);
    board.files.add("/dev/mtd11", boot2);
    // The compare depends on the devices that get_boot_mtd() finds: before that call it returns 1,
    // afterwards it copies boot1's block to boot2.
    EXPECT_EQ(flash_patition_cmp(FROMBOOT), 1);
    ASSERT_EQ(get_boot_mtd(), 0);
    EXPECT_EQ(flash_patition_cmp(FROMBOOT), 0);
    EXPECT_EQ(boot2.peek(2 * kBlock, 64), first);
}

TEST_F(Backup, ASpareCopyThatCannotBeOpenedLeavesBothCopiesReadOnly)
{
    driver.state = 0;
    driver.position.content = "0\n";
    board.files.plain("/proc/mtd").content = "mtd6: 00100000 00020000 \"BOOT1\"\n";
    EXPECT_EQ(flash_update_boot(), 1);
    EXPECT_THAT(boot1.modes, ElementsAre(5, 4));
    EXPECT_THAT(boot2.modes, IsEmpty());

    board.files.plain("/proc/mtd").content =
        "mtd6: 00100000 00020000 \"BOOT1\"\nmtd7: 00100000 00020000 \"BOOT2\"\n";
    boot2.fault_on(sim::Operation::kOpen).fail_after(1);  // the open for writing, after the mode was set
    EXPECT_EQ(flash_update_boot(), 1);
    // The record runs on over both updates, so each adds its own 5 and 4.
    EXPECT_THAT(boot1.modes, ElementsAre(5, 4, 5, 4));
    EXPECT_THAT(boot2.modes, ElementsAre(5, 4));
    EXPECT_EQ(console(), " \n Open  device failed!\n \n Open mtd7 device failed!\n");
    EXPECT_THAT(boot1.writes, IsEmpty());
    expect_nothing_left_open();
}

TEST_F(Backup, TouchesNothingWithoutAClearBootPosition)
{
    // 4294967296 is 2^32, which cut to 32 bits would become 0, a valid position.
    const std::pair<const char *, const char *> cases[] = {
        {"2", "\n invalid boot postition! \n"},
        {"unknown position", "\n invalid boot postition! \n"},
        {"4294967296", "\n invalid boot postition! \n"},
        {"", "\n read count[0],postion has no valid data \n"},
    };
    for (const auto &[text, message] : cases) {
        driver.position.content = text;
        EXPECT_EQ(flash_update_boot(), 1) << text;
        EXPECT_EQ(console(), message);
    }
    EXPECT_EQ(boot1.fault.operations() + boot2.fault.operations(), 0U);
}

TEST_F(Backup, AFailureAtAnyStepIsReportedAndSparesTheCopyInUse)
{
    for (sim::Fault *fault : {&driver.fault, &driver.position.fault, &board.files.at("/proc/mtd").fault,
                              &boot1.fault, &boot2.fault, &boot2.short_transfers, &board.allocations}) {
        // Each round lets one more operation pass before the failure. A round in which the fault
        // did not strike has outrun the last operation, which ends the loop.
        for (uint64_t step = 0;; ++step) {
            // An earlier round may have rewritten or erased the spare block, so the difference is
            // restored to give the update work again.
            make_third_blocks_differ();
            fault->fail_after(step);
            const int result = flash_update_boot();
            if (!fault->struck()) break;

            // Only a failure that harms nothing may pass unreported, and no block is written unerased.
            const Bytes spare = boot2.peek(2 * kBlock, 64);
            EXPECT_TRUE(result == 1 || spare == first) << "step " << step;
            EXPECT_THAT(spare, AnyOf(first, second, Bytes(64, 0xFF))) << "step " << step;
            EXPECT_EQ(console().empty(), result == 0) << "step " << step;
            // A device that fails may also refuse the request that would set it back.
            for (sim::Flash::Partition *copy : {&boot1, &boot2}) {
                EXPECT_TRUE(copy->modes.empty() || copy->modes.back() == 4 || fault == &copy->fault)
                    << copy->name << ", step " << step;
            }
        }
        // The last round leaves its fault armed, and it would otherwise strike while the next one
        // is being tested.
        fault->clear();
    }
    EXPECT_THAT(boot1.erases, IsEmpty());
    EXPECT_THAT(boot1.writes, IsEmpty());
    expect_nothing_left_open();
}

}  // namespace
