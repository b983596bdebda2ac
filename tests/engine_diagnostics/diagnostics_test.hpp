#pragma once

#include <algorithm>

#include "bsp/clk/acr.h"
#include "bsp/clk/dfx_steps.h"
#include "bsp/clk/old_osc.h"
#include "tests/support/engine_test.hpp"

constexpr uint32_t kPhysical = 0, k1588 = 1, kAcr = 2;
constexpr uint32_t kTrace = 1, kHold = 2;
constexpr int32_t kHidden = 0x7FFFFFFF;

/// A started engine whose switch windows have passed. Tests write the measurements in place of the pipeline.
class DiagnosticsTest : public StartedEngineTest {
protected:
    DiagnosticsTest()
    {
        std::ranges::fill(g_DFxStateOld.ulMSSwitchSrcChgCnt, 0U);
        report.slFromDspDA[0] = g_stSecondInfoToDsp.slToDspDA = 1353245;
        diagnose(100);
    }

    /// Takes snapshots, with new values of the stamps that are not frozen.
    void diagnose(uint32_t seconds = 1)
    {
        uint32_t *const stamps[] = {&report.ulFromDspT1Sec, &report.ulFromDspT2Sec, &report.ulFromDspT3Sec,
                                    &report.ulFromDspT4Sec};
        for (uint32_t second = 0; second < seconds; ++second) {
            for (size_t i = 0; i < frozen.size(); ++i) *stamps[i] += frozen[i] ? 0 : 1;
            ASSERT_EQ(CLK_AUX_GetDFxInfo(&snapshot), 0U);
        }
    }

    CLK_STATE_STRUCT_S &state = g_stState;
    CLK_SECOND_INFO_FROMDSP_STRUCT_S &report = g_stSecondInfoFromDsp;
    std::array<bool, 4> frozen{};  ///< T1 to T4
};
