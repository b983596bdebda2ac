#pragma once

#include <vector>

#include "bsp/clk/acr.h"
#include "bsp/clk/acr_checks.h"
#include "bsp/clk/engine.h"
#include "bsp/clk/old_osc.h"
#include "bsp/clk/records.h"
#include "tests/support/board_test.hpp"

using Series = std::vector<int32_t>;

enum AcrMode : uint32_t { kAcquiring = 1, kFastFll, kNormal };

/// An engine that was never started, with its load-time tunables and its failure lines switched on.
class NumericsTest : public BoardTest {
protected:
    NumericsTest() { CLK_DEBUG_PrintSwitch(2); }

    CLK_3EACR_STATE_STRUCT_S &acr = g_st3eAcrState;
};
