// The virtual board's own promises, on which the other tests rest.
#include <gtest/gtest-spi.h>

#include "bsp/support/file.hpp"
#include "sim/devices/uio.hpp"
#include "tests/support/board_test.hpp"

namespace {

using VirtualBoard = BoardTest;

TEST_F(VirtualBoard, FailsAndShortensTheChosenOperation)
{
    sim::PlainFile &node = board.files.add_plain("/proc/text", "abcdefgh");
    const bsp::File file = bsp::File::open("/proc/text", O_RDONLY);
    char text[9] = {};

    node.fault.fail_after(1);
    EXPECT_EQ(file.read(text, 2), 2);
    EXPECT_EQ(file.read(text, 2), -1);
    EXPECT_EQ(errno, EIO);
    node.short_transfers.fail_next();
    EXPECT_EQ(file.read(text + 2, 4), 2);
    EXPECT_STREQ(text, "abcd");
    EXPECT_EQ(file.write("x", 1), -1);
    EXPECT_FALSE(bsp::File::open("/etc/passwd", O_RDONLY));
}

TEST_F(VirtualBoard, APowerCutKeepsOnlyPersistentMemory)
{
    sim::Uio &uio = board.device<sim::Uio>();
    const int status = in_own_process([&] {
        uio.bsp_para.store_be32(0, 7);
        uio.tdm_switch.store_be32(0, 7);
        printf("last words");
        sim::Board::cut_power();
    });
    EXPECT_EQ(status, sim::Board::kPowerCutStatus);
    EXPECT_EQ(uio.bsp_para.load_be32(0), 7U);
    EXPECT_EQ(uio.tdm_switch.load_be32(0), 0U);
    EXPECT_EQ(console(), "last words");
}

TEST_F(VirtualBoard, ACrashInAChildFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(in_own_process([] { raise(SIGKILL); }), "died of signal 9");
}

}  // namespace
