#pragma once

#include "bsp/phy/framework.h"
#include "sim/devices/smi.hpp"
#include "tests/support/board_test.hpp"
#include "tests/support/start.hpp"

/// Started buses, and the PHY that answers as device 0.
class PhyTest : public BoardTest {
protected:
    PhyTest()
    {
        start_buses();
        console();
        bus.logging = true;
    }

    /// What a getter gives for device 0; it must succeed.
    static uint32_t get(PFUNCPHY_Get getter)
    {
        uint32_t value = 0xBAD;
        EXPECT_EQ(getter(0, 0, &value), 0U);
        return value;
    }

    /// The logged writes, as register and value.
    [[nodiscard]] std::vector<std::pair<int, int>> writes() const
    {
        std::vector<std::pair<int, int>> found;
        for (const sim::MdioTransfer &transfer : bus.log) {
            if (transfer.kind == sim::MdioTransfer::kWrite22)
                found.emplace_back(transfer.reg, transfer.value);
        }
        return found;
    }

    /// Runs `attempt` once for each of its transfers, with that one failing. It gives the operation's result.
    void expect_every_failure_reported(const std::function<uint32_t()> &attempt)
    {
        for (unsigned good = 0;; ++good) {
            SCOPED_TRACE(good);
            bus.fault.fail_after(good);
            const uint32_t result = attempt();
            EXPECT_EQ(result, bus.fault.struck() ? 1U : 0U);
            if (!bus.fault.struck()) break;
        }
        bus.fault.clear();
    }

    sim::MdioBus &bus = board.device<sim::Smi>().processor[0].bus;
};
