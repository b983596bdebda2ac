// How a change of source or mode is made known to the diagnostics.
#pragma once

#include <cstdint>

#include "bsp/clk/dfx.h"
#include "bsp/clk/records.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/codes.hpp"

namespace bsp::clk {

inline void open_switch_window(uint32_t t0)
{
    g_DFxStateOld.ulMSSwitchSrcChgCnt[t0] = kSwitchWindowSeconds;
}

/// Opens the window and has the frequency-lock verdict start afresh.
inline void note_mode_switch(uint32_t t0)
{
    g_stState.ulModeSwitchFlag[t0] = 1;
    open_switch_window(t0);
}

}  // namespace bsp::clk
