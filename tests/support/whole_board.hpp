// The board as its main process runs it.
#pragma once

#include "bsp/clk/acr.h"
#include "bsp/clk/sources.h"
#include "bsp/cpld_mdio.h"
#include "bsp/phy/88e1548_board.h"
#include "bsp/start.h"
#include "bsp/tk3904/per_second.h"
#include "sim/devices/dsp.hpp"
#include "tests/support/board_test.hpp"

/// The main root and the PHYs, with clock recovery from packets against an oscillator that is 100 ppb off.
inline void start_whole_board(sim::Board &board)
{
    constexpr uint32_t kAcrSource = 2;
    BSP_SoRoot();
    epld_phy_parameter_init();
    ASSERT_EQ(PHY88E1548_Init(0, 0), 0U);
    board.device<sim::Dsp>().oscillator_ppb = 100;
    ASSERT_EQ(CLK_AUX_SetFreqSourceType(0, kAcrSource), 0U);
}

/// What the host does each second.
inline void run_host_seconds(sim::Board &board, uint32_t seconds)
{
    for (; seconds != 0; --seconds) {
        TK3904_TOD_SecondProcess();
        TK3904_T0B_SckOut_SecondProcess();
        board.time.sleep(1s);
    }
}

inline bool acr_is_tracking()
{
    constexpr uint32_t kNormalTracking = 3;
    return g_st3eAcrState.ulACRMode[0] == kNormalTracking && g_st3eAcrState.ulACRMode[1] == kNormalTracking;
}
