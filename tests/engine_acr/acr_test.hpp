// The fixture for the steps of the new ACR.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "bsp/clk/acr.h"
#include "bsp/clk/dfx.h"
#include "bsp/clk/engine.h"
#include "bsp/clk/old_osc.h"
#include "bsp/clk/records.h"
#include "tests/support/board_test.hpp"

using Two = std::array<uint32_t, 2>;

constexpr uint32_t kAcquiring = 1;
constexpr uint32_t kFastFll = 2;
constexpr uint32_t kNormal = 3;
constexpr int32_t kInvalid = 0x7FFFFFFF;

/// T0A with the start values, both directions allowed, and failure lines switched on.
class AcrTest : public BoardTest {
protected:
    AcrTest()
    {
        CLK_DEBUG_PrintSwitch(2);
        CLK_FUNC_InitAcrParaByAlgType(1);
        g_stState.ulAcrOperationMode = 1;
        g_stState.ulAcrSpecifyDirection = 2;
    }

    static void set(uint32_t (&words)[2], Two values) { std::ranges::copy(values, words); }

    static void enter_normal_tracking()
    {
        set(acr.ulACRMode, {kNormal, kNormal});
        set(acr.ulACRModeOld, {kNormal, kNormal});
    }

    static inline CLK_3EACR_STATE_STRUCT_S &acr = g_st3eAcrState;
};
