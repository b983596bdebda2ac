#pragma once

#include "bsp/clk/acr.h"
#include "bsp/clk/old_osc.h"
#include "tests/support/engine_test.hpp"

/// The old-oscillator ACR of T0A in its initial state, fed with delays directly and in an open loop.
class OldOscTest : public StartedEngineTest {
protected:
    static constexpr int32_t kStartDa = 1'000'000;
    static constexpr int32_t kHoldoverDa = 999'000;
    static constexpr int32_t kDaPerPpb = 135;
    static constexpr int32_t kInvalid = 0x7FFFFFFF;

    OldOscTest()
    {
        CLK_FUNC_InitAcrParaByAlgType(0);
        osc.IgnoreFlag = 0;
        da = kStartDa;
        g_stSecondInfoToDsp.slToDspKeepDA[0] = kHoldoverDa;
    }

    /// Runs seconds in which this clock gains `ppb` ns each.
    void feed(uint32_t seconds, int32_t ppb = 0)
    {
        for (uint32_t second = 0; second < seconds; ++second) {
            g_stData.strDspDelayData[0].slMinDelayDataP = delay_p += ppb;
            g_stData.strDspDelayData[0].slMinDelayDataN = delay_n -= ppb;
            ASSERT_EQ(CLK_FUNC_OldOscAcrPll(), 0U);
        }
    }

    void skip_quick_lock()
    {
        osc.QuickLockStartFlag = 0;
        osc.QuickLockEndFlag = 1;
    }

    CLK_OLDOSC_STRUCT_S &osc = g_stOldOsc;
    CLK_DFX_STATE_OLD_STRUCT_S &stamps = g_DFxStateOld;
    int32_t &da = g_stData.slDacData[0];
    uint32_t &locked = g_stState.ulLockSuccess[0];
    int32_t delay_p = 1'000'000;
    int32_t delay_n = 1'000'000;
};
