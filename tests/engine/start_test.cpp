/*
 * Checks the three ways the engine starts: a full start, a start after the DSP alone restarted,
 * and a start after the CPU alone restarted. The first configures the DSP and derives the DA
 * scales, the second sends the DSP what the engine still knows, and the third reads the engine's
 * state back from the DSP. Refused or failed starts must leave defaults and null buffers behind.
 */
#include <span>

#include "bsp/clk/acr.h"
#include "bsp/clk/acr_checks.h"
#include "tests/support/engine_test.hpp"

namespace {

using EngineStart = EngineTest;

TEST_F(EngineStart, FullStartConfiguresTheDspAndScalesTheDa)
{
    CLK_DEBUG_PrintSwitch(2);
    // Comes before the start because the start command carries this frequency and the third DA
    // scale is derived from it.
    EXPECT_EQ(CLK_AUX_SetDDSFreqT0C(19440), 0U);
    EXPECT_EQ(CLK_AUX_InitCLKCBB(1, 38880, 40000, 3, 1), 0U);
    EXPECT_THAT(sent(), ElementsAre(Sent{1, 1, 4, 0xD1FC, 39487, 38880, 40000, 19440, 3, 3, 1}));
    // The nominal DA scales with the output frequency and is truncated: 1353245 x 40000 / 38880 =
    // 1392227, and x 19440 / 38880 = 676622.
    EXPECT_THAT(CLKCBB_DASYSTEMPLL, ElementsAre(1353245, 1392227, 676622));
    // One ten-thousandth of the DA scale, truncated: 1392227 gives 139.
    EXPECT_THAT(ACR_PLLRES_TO_DA, ElementsAre(135, 139, 67));
    EXPECT_THAT(g_stData.slDacData, ElementsAre(1353245, 1392227, 676622));
    EXPECT_EQ(g_stState.ulPhaseToNs, 3U);
    EXPECT_EQ(console(), "Init CLKCBB done \r\n");
}

TEST_F(EngineStart, RefusesBadArgumentsAndAnotherDspProgram)
{
    // Each row spoils one argument, mostly by one step past its limit.
    const uint32_t cases[][5] = {{0, 38880, 25000, 0, 1}, {4, 38880, 25000, 0, 1}, {1, 19439, 25000, 0, 1},
                                 {1, 38880, 40001, 0, 1}, {1, 38880, 25000, 4, 1}, {1, 38880, 25000, 0, 3}};
    for (const auto &[oscillator, t0a, t0b, pll, type] : cases) {
        EXPECT_EQ(CLK_AUX_InitCLKCBB(oscillator, t0a, t0b, pll, type), 1U);
    }
    // The arguments are judged before the DSP is touched.
    EXPECT_EQ(driver.word_fault.operations(), 0U);

    dsp.word(sim::Dsp::kVersionLow) = 0x19;
    EXPECT_EQ(start(), 6U);
    EXPECT_EQ(g_stState.ulOscType, 0U);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(EngineStart, FailedAllocationLeavesNoBuffer)
{
    // Lets no allocation or just one succeed, so a buffer obtained before the failure must be
    // given up as well. The preceding good start means old pointers are there to be cleared.
    for (const uint64_t good : {0, 1}) {
        ASSERT_EQ(start(), 0U);
        board.allocations.fail_after(good);
        EXPECT_EQ(start(), 2U);
        EXPECT_EQ(g_pTk3904CLKCBB_Period, nullptr);
        EXPECT_EQ(g_pslTk3904PDVWarpBuf[0], nullptr);
    }
}

TEST_F(EngineStart, DspRestartSendsTheLastRecordAndKeepsTheState)
{
    ASSERT_EQ(start(), 0U);
    g_stState.ulWorkMode1588 = 4;
    // This second puts work mode 4 into the last record. The boot below makes the DSP forget it,
    // so finding 4 there again proves that the record was resent.
    ASSERT_EQ(CLK_AUX_SecondProcess(), 0U);
    dsp.boot();
    dsp.log.clear();

    CLK_DEBUG_PrintSwitch(2);
    EXPECT_EQ(CLK_AUX_InitCLKCBB(2, 38880, 25000, 0, 2), 0U);
    EXPECT_THAT(sent(), ElementsAre(_, Sent{1, 2, 4, 0xA768, 38125, 38880, 25000, 32768, 0, 0, 2}));
    EXPECT_EQ(dsp.orders.ne_mode, 4U);
    EXPECT_EQ(g_stState.ulWorkMode1588, 4U);
    EXPECT_EQ(CLKCBB_DASYSTEMPLL[0], 1353245U);
    EXPECT_EQ(console(), "");
}

TEST_F(EngineStart, CpuRestartResumesFromTheDspsCopy)
{
    dsp.packet_t0 = 1;
    dsp.da = {1000, 2000, 3000};
    dsp.orders = {.work_mode = {2, 1, 3},
                  .source = {0, 2, 0},
                  .time_source = 3,
                  .delay_mode = 1,
                  .frequency_failed = {1, 0, 1},
                  .keep_count = {100, 2, 0},
                  .ptp_source = 2,
                  .ne_mode = 5,
                  .stamp_stuck_seconds = {6, 7, 8, 9},
                  .sync_bad = {0, 0, 1}};
    ASSERT_EQ(start(0), 0U);

    // Reading the copy is the single command; a configuration here would disturb a DSP that kept
    // running.
    EXPECT_THAT(sent(), ElementsAre(Sent{11}));
    EXPECT_THAT(g_stState.ulPllWorkMode, ElementsAre(2, 1, 3));
    EXPECT_THAT(g_DFxStateOld.slDacDataOld, ElementsAre(1000, 2000, 3000));
    EXPECT_EQ(g_stState.ulWorkMode1588, 5U);
    EXPECT_EQ(g_DFxStateOld.ulT4NoChgCnt, 9U);
    EXPECT_THAT(g_DFxInfo.ulDFxSynBadFlag, ElementsAre(0, 0, 1));
    EXPECT_THAT(g_stData.slKeepData[0], Each(1000));
    // The saved counts refill the histories with the current DA: two means give two entries of
    // 2000.
    EXPECT_THAT(std::span(g_stData.slKeepData[1], 3), ElementsAre(2000, 2000, 0));
    // Index 2 has no means and falls back to its nominal DA, 1353245 x 32768 / 38880 = 1140512.
    EXPECT_THAT(g_stSecondInfoToDsp.slToDspKeepDA, ElementsAre(1000, 2000, 1140512));
    EXPECT_EQ(g_stState.ulAcrEnable, 1U);
    // The lock flags are the inverse of the failure flags 1, 0, 1 in the copy.
    EXPECT_THAT(g_stState.ulLockSuccess, ElementsAre(0, 1, 0));
    EXPECT_THAT(g_st3eAcrState.ulACRModeOld, Each(3));
}

TEST_F(EngineStart, CpuRestartKeepsTheDefaultsWithoutAUsableCopy)
{
    dsp.orders.work_mode = {3, 3, 3};
    // A T0 index of 3 is out of range, so the whole copy is rejected and the work modes of 3 must
    // not get through.
    dsp.packet_t0 = 3;
    EXPECT_EQ(start(0), 7U);
    EXPECT_THAT(g_stState.ulPllWorkMode, Each(1));
    EXPECT_EQ(CLKCBB_1588_T0, 0U);

    dsp.running = false;
    EXPECT_EQ(start(0), 4U);
    EXPECT_THAT(g_stState.ulPllWorkMode, Each(1));
    EXPECT_EQ(g_stData.slDacData[0], 1353245);
}

}  // namespace
