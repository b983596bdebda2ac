/*
 * Checks the functions that copy engine data out to a caller: raw words of numbered records,
 * stamps, clock data, configuration and sync offset. Tests either fill the globals directly or
 * alter the simulated DSP's report and run a second, then compare the copied output. Refused calls
 * are expected to leave the caller's buffers as they were.
 */
#include "bsp/clk/readout.h"

#include "tests/engine_diagnostics/diagnostics_test.hpp"

namespace {

using Readout = StartedEngineTest;

TEST_F(Readout, RawWordsEndWhereEachRecordEnds)
{
    // The index is the record number, the value its length in words. Two words read at length - 2
    // just fit; one word further on, the read would overrun and returns 1.
    const uint32_t lengths[] = {50, 53, 3093, 261, 34, 50, 118, 7806, 2851};
    int32_t words[2] = {};
    for (uint32_t record = 0; record < std::size(lengths); ++record) {
        EXPECT_EQ(CLK_AUX_GetClkCbbData(record, lengths[record] - 2, 2, words), 0U) << record;
        EXPECT_EQ(CLK_AUX_GetClkCbbData(record, lengths[record] - 1, 2, words), 1U) << record;
    }
    words[0] = 77;
    // Offset plus count wraps to 1 in 32 bits, so a bound check on the plain sum would let this
    // read through.
    EXPECT_EQ(CLK_AUX_GetClkCbbData(0, 0xFFFFFFFF, 2, words), 1U);
    EXPECT_EQ(CLK_AUX_GetClkCbbData(0, 0, 0, words), 1U);
    // Record 20 is accepted but writes nothing, so the 77 survives; 21 is refused.
    EXPECT_EQ(CLK_AUX_GetClkCbbData(20, 0, 1, words), 0U);
    EXPECT_EQ(CLK_AUX_GetClkCbbData(21, 0, 1, words), 1U);
    EXPECT_EQ(words[0], 77);
}

TEST_F(Readout, RawWordsPackTheLowerPortInTheUpperHalf)
{
    g_stSecondInfoFromDsp.ulOffsetNan_1588 = 0x01020304;
    g_stSecondInfoFromDsp.usAlarmPpsClass[0] = 3;
    g_stSecondInfoFromDsp.usAlarmPpsClass[1] = 5;
    int32_t words[2] = {};
    EXPECT_EQ(CLK_AUX_GetClkCbbData(VARIABLE_G_ST_SECONDINFOFROMDSP, 39, 2, words), 0U);
    // Port 0 takes the upper half: 3 << 16 | 5 = 0x00030005.
    EXPECT_THAT(words, ElementsAre(0x01020304, 0x00030005));
}

TEST_F(Readout, StampsAreThoseOfTheLastSnapshot)
{
    dsp.edit_report = [](sim::Dsp::Report &report) { report.stamps = {{{1, 2}, {3, 4}, {5, 6}, {7, 8}}}; };
    run_seconds(1);
    dsp.edit_report = nullptr;
    // Processes a fresh report without taking a snapshot, so the stamps read below must still be
    // the earlier ones.
    ASSERT_EQ(CLK_AUX_SecondProcess(), 0U);
    uint32_t stamps[8] = {};
    EXPECT_EQ(CLK_AUX_GetTimeStamp(stamps), 0U);
    EXPECT_THAT(stamps, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(Readout, ReportsTheDefaultsAndTheDspsOwnDa)
{
    dsp.edit_report = [](sim::Dsp::Report &report) { report.da = {11, 22, 33}; };
    run_seconds(1);
    CLKCBB_DEBUG_DATA data{};
    EXPECT_EQ(CLK_AUX_GetClockData(&data), 0U);
    EXPECT_THAT(data.slDA, ElementsAre(11, 22, 33));

    CLKCBB_DEBUG_CONFIG config{};
    EXPECT_EQ(CLK_AUX_GetClockConfig(&config), 0U);
    EXPECT_EQ(config.ulDate, 0x20131203U);
    EXPECT_THAT(config.ulPllWorkMode, Each(kTrace));
}

TEST_F(Readout, SyncOffsetNeedsNoMutexAndPrintsTheDelays)
{
    const CLK_SEM_DRV_FUNC_S none{};
    CLK_AUX_InstallSemDrvFunc(&none);
    CLK_DEBUG_PrintSwitch(2);
    g_stSecondInfoFromDsp.ulOffsetNan_1588 = 40;
    g_stData.slOriginalOffset[0] = -2;
    g_stData.strDspDelayData[0] = {-1, 2, 3, 4, 5, 6};
    uint32_t out[4] = {9, 9, 9, 9};
    // A single null pointer refuses the call before any of the other three outputs is written.
    EXPECT_EQ(CLK_AUX_GetSyncOffset(&out[0], &out[1], &out[2], nullptr), 1U);
    EXPECT_THAT(out, Each(9));
    EXPECT_EQ(CLK_AUX_GetSyncOffset(&out[0], &out[1], &out[2], &out[3]), 0U);
    // The original offset of -2 comes back as its 32-bit pattern.
    EXPECT_THAT(out, ElementsAre(0, 0, 40, 0xFFFFFFFE));
    EXPECT_EQ(console(),
              "TK3904 Get offset from zsp as below : \n"
              "MinDelayP[0xffffffff] MaxDelayP[0x5] MinDelayN[0x3] MaxDelayN[0x6] \n\r\n");
}

}  // namespace
