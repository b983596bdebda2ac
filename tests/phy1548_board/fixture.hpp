/*
 * Prepares the simulated board for board-level PHY calls and drops the output of that setup, so a
 * test sees just its own messages. The helpers reach into the chip models and the CPLD directly,
 * without going through the driver. Each test also ends with a check that no lock is still held.
 */
#pragma once

#include "bsp/cpld_mdio.h"
#include "bsp/phy/88e1548_adapter.h"
#include "bsp/phy/88e1548_board.h"
#include "bsp/phy/88e1548_poll.h"
#include "sim/devices/cpld_mdio.hpp"
#include "sim/devices/phy88e1548.hpp"
#include "tests/support/board_test.hpp"
#include "tests/support/start.hpp"

/// The two chips behind the CPLD's engine, not yet brought up.
class PhyBoard : public BoardTest {
protected:
    static constexpr uint32_t kInterruptEnables = 17;
    static constexpr uint32_t kMdioClock = 0x282;

    PhyBoard()
    {
        start_buses();
        epld_phy_parameter_init();
        console();
    }

    ~PhyBoard() override { EXPECT_EQ(board.time.held_locks(), 0); }

    sim::MdioBus &bus(unsigned chip) { return board.device<sim::CpldMdio>().channels.at(chip); }
    uint16_t &reg(unsigned link, uint8_t page, uint8_t number)
    {
        // Links 0 to 3 are chip 0's ports and 4 to 7 chip 1's, so link 6 gives chip 1, port 2.
        return chips.at(link / 4).reg(link % 4, page, number);
    }

    static uint16_t polled(void (*poll)(uint32_t, uint16_t *), uint32_t chip)
    {
        // A poll that refuses its arguments leaves this value, which tells a refusal from an empty
        // map of 0.
        uint16_t map = 0xDEAD;
        poll(chip, &map);
        return map;
    }
    static uint16_t links(uint32_t chip) { return polled(PHY88E1548_ReadLinkStatus, chip); }
    static uint16_t changes(uint32_t chip) { return polled(PHY88E1548_ReadToClearIntFlag, chip); }

    sim::Cpld &cpld = board.device<sim::Cpld>();
    std::array<sim::Phy88e1548, 2> &chips = board.device<sim::Phy88e1548Pair>().chips;
};
