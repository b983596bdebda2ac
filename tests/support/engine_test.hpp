// The fixtures of the clock-recovery engine's tests.
#pragma once

#include <vector>

#include "bsp/clk/dfx.h"
#include "bsp/clk/engine.h"
#include "bsp/clk/steps.h"
#include "sim/devices/engine_driver.hpp"
#include "tests/support/board_test.hpp"

/// The engine with its tables installed on the DSP model, not yet started.
class EngineTest : public BoardTest {
protected:
    EngineTest()
    {
        CLK_AUX_InstallDspDrvFunc(&sim::EngineDriver::kDspTable);
        CLK_AUX_InstallSemDrvFunc(&sim::EngineDriver::kSemTable);
        dsp.logging = true;
    }

    ~EngineTest() override { EXPECT_FALSE(driver.locked) << "the engine mutex was not given back"; }

    /// Starts with the board's clock figures: 1 in full, 0 after a restart of the CPU, 2 of the DSP.
    static uint32_t start(uint32_t init_type = 1)
    {
        return CLK_AUX_InitCLKCBB(1, 38880, 25000, 0, init_type);
    }

    /// Runs engine seconds as the clock chip's task does: the pipeline, then the diagnostics.
    void run_seconds(uint32_t seconds)
    {
        for (uint32_t second = 0; second < seconds; ++second) {
            ASSERT_EQ(CLK_AUX_SecondProcess(), 0U) << "in second " << g_ulTk3904SecCnt;
            ASSERT_EQ(CLK_AUX_GetDFxInfo(&snapshot), 0U) << "in second " << g_ulTk3904SecCnt;
        }
    }

    /// A command as its id and then its input words, without the zeros at their end.
    using Sent = std::vector<uint16_t>;

    /// The commands that the DSP received since the last call.
    std::vector<Sent> sent()
    {
        std::vector<Sent> commands;
        for (const auto &[id, input] : dsp.log) {
            Sent &words = commands.emplace_back(1, id);
            words.insert(words.end(), input.begin(), input.end());
            while (words.size() > 1 && words.back() == 0) words.pop_back();
        }
        dsp.log.clear();
        return commands;
    }

    sim::EngineDriver &driver = board.device<sim::EngineDriver>();
    sim::Dsp &dsp = driver.dsp;
    CLK_DFX_INFO_S snapshot{};
};

/// The engine after a full start.
class StartedEngineTest : public EngineTest {
protected:
    StartedEngineTest()
    {
        EXPECT_EQ(start(), 0U);
        dsp.log.clear();
    }
};
