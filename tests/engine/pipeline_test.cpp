/*
 * Runs single engine seconds, or one step of them, against a simulated DSP and checks what is
 * stored, sent and printed. A second reads the DSP's record, works on it and sends a record back;
 * edit_output and edit_report change the reply before the engine sees it. State lives in the g_
 * globals and carries over between calls, so the loops depend on their order.
 */
#include <algorithm>
#include <numeric>

#include "bsp/clk/acr.h"
#include "bsp/clk/old_osc.h"
#include "sim/core/random.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Pipeline = StartedEngineTest;
using Report = sim::Dsp::Report;

TEST_F(Pipeline, RecordsTravelUpperHalfFirst)
{
    dsp.edit_output = [](uint16_t, sim::Dsp::Output &words) {
        // Word i holds 0x8000 + i, so a field shows which words it came from: words 50 and 51 give
        // 0x80328033.
        std::iota(words.begin(), words.end(), 0x8000);
    };
    CLK_SECOND_INFO_FROMDSP_STRUCT_S from{};
    ASSERT_EQ(CLK_FLOW_GetSecondInfoFromDsp(&from), 0U);
    EXPECT_EQ(from.slFromDspMaxDelayP, -0x7FFF7FFF);
    EXPECT_EQ(from.ulBoardClass, 0x8000'8000 + 50 * 0x10000 + 51);
    EXPECT_EQ(from.ulOffsetNan_1588, 0x8000'8000 + 78 * 0x10000 + 79);
    EXPECT_THAT(from.usAlarmProErr, ElementsAre(0x8060, 0x8061, 0x8062, 0x8063));

    const CLK_SECOND_INFO_TODSP_STRUCT_S to{
        .slToDspDA = -2, .ulKeepMode = 0x10002, .ulDFxSynBadFlag = {0, 0, 3}};
    ASSERT_EQ(CLK_FLOW_SendtSecondInfoToDsp(&to), 0U);
    // -2 is 0xFFFFFFFE, which goes out as 0xFFFF and then 0xFFFE.
    sim::Dsp::Input expected{0xFFFF, 0xFFFE};
    expected[32] = 1;
    expected[33] = 2;
    expected[67] = 3;
    EXPECT_EQ(dsp.log.back().input, expected);
}

TEST_F(Pipeline, SilentDspStoresNothingAndGetsNoRecord)
{
    CLK_DEBUG_PrintSwitch(2);
    dsp.silence.fail_next();
    EXPECT_EQ(CLK_AUX_SecondProcess(), 4U);
    // A failed read ends the second early: the counter stays at 0 and the read command is the only
    // one sent.
    EXPECT_EQ(g_ulTk3904SecCnt, 0U);
    EXPECT_THAT(sent(), ElementsAre(Sent{9}));
    EXPECT_EQ(console(),
              "CLK FLOW GetSecondInfoFromDsp: CLK DRV SendDspCmd return is 4\n"
              "CLK AUX SecondProcess: CLK FLOW GetSecondInfoFromDsp return is 4\n");
}

TEST_F(Pipeline, PeerDelaysBecomeTheNDirection)
{
    g_stState.ulDelayMode = 1;
    dsp.edit_report = [](Report &report) { report = {300, 100, 200, 50, 30, 40, 7, INT32_MAX}; };
    ASSERT_EQ(CLK_AUX_SecondProcess(), 0U);
    // An N value is the negated P value less twice the peer delay: -100 - 2 x 30 = -160, -200 - 2
    // x 40 = -280 and -300 - 2 x 50 = -400.
    EXPECT_THAT(g_stData.strDspDelayData[0], FieldsAre(100, 200, -160, -280, 300, -400));
    // The arithmetic wraps at 32 bits: twice INT32_MAX becomes -2, so -(7 - 2) gives -5.
    EXPECT_EQ(g_stData.slDelayDataN, -5);
}

TEST_F(Pipeline, StuckSyncStampsUnlockOnlyA1588Source)
{
    g_stState.ulFreqSourceType[1] = 1;
    // Eight seconds without a change still leave index 1 locked, nine do not.
    for (const uint32_t stuck : {8, 9}) {
        g_DFxStateOld.ulT2NoChgCnt = stuck;
        ASSERT_EQ(CLK_AUX_SecondProcess(), 0U);
        EXPECT_THAT(g_stState.ulLockSuccess, ElementsAre(1, stuck == 8, 1));
    }
}

TEST_F(Pipeline, TimeStepsAreTakenOutOfTheDelaysUntilTheWindowEnds)
{
    CLK_DEBUG_PrintSwitch(1);
    g_stState.ulFreqSourceType[1] = 2;
    g_stData.strAdjustedOffset[0] = {0, 0, 250};
    for (int second = 1; second <= 1800; ++second) {
        g_stData.strDspDelayData[0] = {};
        ASSERT_EQ(CLK_FLOW_DataPretreatment(), 0U);
        // The P fields lose the step and the N fields gain it. Second 1800 ends the window and
        // drops the sum.
        const int32_t sum = second < 1800 ? 250 : 0;
        ASSERT_THAT(g_stData.strDspDelayData[0], FieldsAre(-sum, -sum, sum, sum, -sum, sum)) << second;
        // Cleared so that the step enters the sum once; from here on the 250 ns must come from the
        // engine's own running sum.
        g_stData.strAdjustedOffset[0] = {};
    }
    EXPECT_EQ(console(), "compensate DelayData and DelayRule,slAdjustedOffsetSumForFFO 0xfa\n ");
}

TEST_F(Pipeline, HoldWithoutHistoryRunsFreeAndASlaveBoardTraces)
{
    CLK_DEBUG_PrintSwitch(1);
    g_stState.ulPllWorkMode[2] = 2;
    // Index 2 has no saved means to hold on to, so its mode 2 is turned into 3 within the same
    // second.
    ASSERT_EQ(CLK_AUX_SecondProcess(), 0U);
    EXPECT_THAT(dsp.orders.work_mode, ElementsAre(1, 1, 3));
    EXPECT_THAT(console(), HasSubstr("Change To Free\xA3\xAC ulT0Index = 2 \n"));

    dsp.board_class = 1;
    ASSERT_EQ(CLK_AUX_SecondProcess(), 0U);
    EXPECT_THAT(dsp.orders.work_mode, Each(1));
}

TEST_F(Pipeline, DaStaysWithinTenPpm)
{
    CLK_DEBUG_PrintSwitch(1);
    dsp.edit_report = [](Report &report) { report.da = {3 * 1353245, -1, 5}; };
    ASSERT_EQ(CLK_AUX_SecondProcess(), 0U);
    // The limits are 0 and twice the nominal DA. Two of the three values are clipped, hence two
    // printed lines.
    EXPECT_THAT(g_stData.slDacData, ElementsAre(2 * 1353245, 0, 5));
    EXPECT_EQ(dsp.orders.da, 2 * 1353245);
    EXPECT_THAT(console(), EndsWith("Info \nFreOffset exceed 10ppm\nFreOffset exceed 10ppm\n"));
}

TEST_F(Pipeline, AcrWindowEndsEvenWhenTheHostShortensIt)
{
    g_stState.ulFreqSourceType[0] = 2;
    g_stState.ulIgnoreCnt[0] = 0;
    g_stOldOsc.ModeChangeFlag = 1;
    const auto windows_after = [](int seconds) {
        for (int i = 0; i < seconds; ++i) EXPECT_EQ(CLK_AUX_SecondProcess(), 0U);
        return std::ranges::count_if(g_stData.strPktSelectResult,
                                     [](auto &window) { return window.slMean[0] != 0; });
    };
    EXPECT_EQ(windows_after(1 + 29), 0);  // the second of the restart does not count
    EXPECT_EQ(windows_after(1), 1);
    EXPECT_EQ(windows_after(20), 1);
    // The window is already 20 seconds old, past the new length of 10. It must end on reaching or
    // passing the length; a test for equality would miss it.
    CLKCBB_PKTSELECT_LEN = 10;
    EXPECT_EQ(windows_after(1), 2);
}

TEST_F(Pipeline, OldOscillatorAcrRestsInTheSecondOfItsRestart)
{
    g_stState.ulFreqSourceType[0] = 2;
    g_stState.ulAcrAlgorithm = 0;
    g_stOldOsc.ModeChangeFlag = 1;
    g_stOldOsc.IgnoreFlag = 0;
    g_stOldOsc.QuickLockL2Cnt = 7;
    ASSERT_EQ(CLK_FLOW_1588Acr(), 0U);
    EXPECT_EQ(g_stOldOsc.ModeChangeFlag, 0U);
    EXPECT_EQ(g_stOldOsc.IgnoreFlag, 5U);
    EXPECT_EQ(g_stOldOsc.QuickLockL2Cnt, 0U);
}

TEST_F(Pipeline, AbsorbsRandomReplies)
{
    sim::Random random(7);
    dsp.edit_output = [&](uint16_t, sim::Dsp::Output &words) {
        for (uint16_t &word : words) word = static_cast<uint16_t>(random.next());
        words[38] = 0;  // a state copy is taken only with a valid packet-source T0
        // Keeps the T0 index within 0 to 2.
        words[39] %= 3;
    };
    for (const uint32_t time_source : {0, 1, 7}) {
        // The last round is a CPU restart, so the engine also loads its state from random words.
        ASSERT_EQ(start(time_source == 7 ? 0 : 1), 0U);
        g_stState.ulTimeSourceType = time_source;
        g_stState.ulFreqSourceType[CLKCBB_1588_T0] = time_source == 0 ? 2 : 0;
        g_stState.ulIgnoreCnt[CLKCBB_1588_T0] = 0;
        for (int second = 0; second < 1500; ++second) {
            ASSERT_EQ(CLK_AUX_SecondProcess(), 0U);
            // Whatever the DSP replies, the DA sent to it must stay between 0 and twice the
            // nominal value.
            ASSERT_THAT(dsp.orders.da, AllOf(Ge(0), Le(2 * 1353245)));
        }
    }
}

}  // namespace
