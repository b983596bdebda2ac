#pragma once

#include <utility>
#include <vector>

#include "sim/devices/tk3904.hpp"
#include "tests/support/board_test.hpp"
#include "tests/support/start.hpp"

constexpr uint32_t kSequenceFailed = 0xFFFFFFFF;

/// The clock chip within reach, but not brought up.
class ChipTest : public BoardTest {
protected:
    using Writes = std::vector<sim::Tk3904::Write>;

    ChipTest()
    {
        start_buses();
        console();
        chip.logging = true;
    }

    ~ChipTest() override { EXPECT_EQ(board.time.held_locks(), 0); }

    /// The accesses since the last call.
    Writes writes() { return std::exchange(chip.writes, {}); }
    std::vector<uint32_t> reads() { return std::exchange(chip.reads, {}); }

    sim::Tk3904 &chip = board.device<sim::Tk3904>();
};
