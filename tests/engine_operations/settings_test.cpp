/*
 * Checks the time settings and the ACR tuning calls of a started engine. The time settings live in
 * the DSP, so they are judged by the commands sent and by what the getters fetch back. The tuning
 * calls change engine globals, which the tests read directly to see which direction and which
 * field a call touched.
 */
#include "bsp/clk/acr.h"
#include "bsp/clk/debug.h"
#include "bsp/clk/old_osc.h"
#include "bsp/clk/time_settings.h"
#include "tests/support/engine_test.hpp"

namespace {

using Settings = StartedEngineTest;

TEST_F(Settings, TheDspKeepsTheTimeSettings)
{
    CLK_AUX_SetDelayComp(1, 65535);
    CLK_AUX_SetInputDelay(1, 3, 1, 0x8002'8003);
    CLK_AUX_Set1PpsOutClass(4);
    CLK_AUX_SetLeapSecond(37);
    CLK_AUX_SetTodLosIgnore(1);
    CLK_AUX_SetExtProtocal(3, 2);
    CLK_AUX_SetTodFormat(2, 1);
    CLK_AUX_SetSlaveBdTimeSrcR520Enable(1);
    // The 32-bit input delay travels as two 16-bit arguments, high half first: 0x80028003 becomes
    // 0x8002 and 0x8003. The getter has to join them again.
    EXPECT_THAT(sent(), ElementsAre(Sent{21, 1, 65535}, Sent{37, 1, 3, 1, 0x8002, 0x8003}, Sent{28, 4},
                                    Sent{30, 37}, Sent{32, 1}, Sent{39, 3, 2}, Sent{41, 2, 1}, Sent{43, 1}));

    uint32_t got[11] = {};
    CLK_AUX_GetDelayComp(&got[0], &got[1]);
    CLK_AUX_GetInputDelay(1, 3, &got[2], &got[3]);
    CLK_AUX_Get1PpsOutClass(&got[4]);
    // The two leap second getters use different commands, 45 and 31, and both must answer 37.
    CLK_AUX_GetSettedLeapSecond(&got[5]);
    CLK_AUX_GetLeapSecond(&got[6]);
    CLK_AUX_GetTodLosIgnore(&got[7]);
    CLK_AUX_GetExtProtocal(3, &got[8]);
    CLK_AUX_GetTodFormat(2, &got[9]);
    CLK_AUX_GetSlaveBdTimeSrcR520Enable(&got[10]);
    EXPECT_THAT(got, ElementsAre(1, 65535, 1, 0x8002'8003, 4, 37, 37, 1, 2, 1, 1));
    // The earlier sent() took the setters' commands away, so this list holds one query for each
    // getter.
    EXPECT_THAT(sent(), ElementsAre(Sent{22}, Sent{38, 1, 3}, Sent{29}, Sent{45}, Sent{31}, Sent{33},
                                    Sent{40, 3}, Sent{42, 2}, Sent{44}));
}

TEST_F(Settings, ASilentDspLeavesAGettersOutputsAlone)
{
    dsp.silence.fail_always();
    // The marker 9 differs from what a cleared output would hold, so an output that was zeroed on
    // failure would be noticed.
    uint32_t got[] = {9, 9};
    EXPECT_EQ(CLK_AUX_GetLeapSecond(&got[0]), 4U);
    EXPECT_EQ(CLK_AUX_GetDelayComp(&got[0], &got[1]), 4U);
    EXPECT_EQ(CLK_AUX_GetInputDelay(0, 0, &got[0], &got[1]), 4U);
    EXPECT_THAT(got, Each(9));
}

TEST_F(Settings, TuningLastsUntilTheNewAlgorithmIsChosenAgain)
{
    CLK_AUX_Debug_SetAcrPktSelectLen(60);
    // Neither choosing 1 here nor moving to 0 touches the tuned 60. The later move from 0 to 1
    // loads 30 again.
    for (const uint32_t algorithm : {1U, 0U}) EXPECT_EQ(CLK_AUX_SetAcrAlgorithm(algorithm), 0U);
    EXPECT_EQ(CLKCBB_PKTSELECT_LEN, 60U);
    EXPECT_EQ(CLK_AUX_SetAcrAlgorithm(1), 0U);
    EXPECT_EQ(CLKCBB_PKTSELECT_LEN, 30U);
}

TEST_F(Settings, ADirectionCanBeChosenOnlyInTwoWayOperation)
{
    // The second argument is kept only together with direction 2: the 5 given with direction 1 and
    // the 3 of the refused call both leave the threshold at 7.
    EXPECT_EQ(CLK_AUX_Debug_SetAcrDirection(2, 7), 0U);
    EXPECT_EQ(CLK_AUX_Debug_SetAcrDirection(1, 5), 0U);
    // The flags are cleared so that whoever sets them can be identified. Choosing mode 1 and then
    // 0 leaves them clear, and the step from 0 to 1 sets them all.
    std::ranges::fill(g_stOldOsc.FirstFilterFlag, 0);
    CLK_AUX_SetAcrOperationMode(1);
    CLK_AUX_SetAcrOperationMode(0);
    EXPECT_EQ(CLK_AUX_Debug_SetAcrDirection(0, 3), 1U);
    EXPECT_EQ(g_stState.ulAcrSpecifyDirection, 1U);
    EXPECT_EQ(g_st3eAcrState.ulTwoWayThres, 7U);
    EXPECT_THAT(g_stOldOsc.FirstFilterFlag, Each(0));
    CLK_AUX_SetAcrOperationMode(1);
    EXPECT_THAT(g_stOldOsc.FirstFilterFlag, Each(1));
}

TEST_F(Settings, ASetModeUsesOnlyItsOwnArgumentsAndDirection)
{
    EXPECT_EQ(CLK_AUX_Debug_SetAcrPktSelAcquirePara(1, 3, 0), 0U);
    // With set mode 0 the method argument 9 is ignored and direction 1 ends with method 1, while
    // direction 0 keeps the 3 it was given.
    EXPECT_EQ(CLK_AUX_Debug_SetAcrPktSelAcquirePara(0, 9, 1), 0U);
    EXPECT_THAT(g_st3eAcrState.ulPktSelMethodSetMode, ElementsAre(1, 0));
    EXPECT_THAT(g_stData.ulSelMethod, ElementsAre(3, 1));
    EXPECT_THAT(g_stData.ulSelMethodNew, ElementsAre(3, 1));

    // Set mode 1 takes only the threshold, here 500, and the zeros passed beside it must not reach
    // the limits or the ratio of direction 0. Set mode 0 does the reverse for direction 1: limits
    // 5000 and 300 and ratio 4 are stored, and its threshold stays 1000 instead of becoming 0.
    EXPECT_EQ(CLK_AUX_Debug_SetAcrDelayRuleStepPara(1, 0, 0, 0, 500, 0), 0U);
    EXPECT_EQ(CLK_AUX_Debug_SetAcrDelayRuleStepPara(0, 5000, 300, 4, 0, 1), 0U);
    EXPECT_THAT(g_st3eAcrState.ulDelayRuleStepThres, ElementsAre(500, 1000));
    EXPECT_THAT(CLKCBB_DELAYRULE_STEP_UPLIMIT, ElementsAre(1'000'000'000, 5000));
    EXPECT_THAT(CLKCBB_DELAYRULE_STEP_LOWLIMIT, ElementsAre(200, 300));
    EXPECT_THAT(CLKCBB_PRECISE_RATIO_THRES, ElementsAre(2.5, 4.0));
}

TEST_F(Settings, BandwidthIsSetForBothDirectionsAndReadAsTheirMean)
{
    uint32_t bandwidth = 0;
    CLK_AUX_Debug_SetAcrPllBandWidth(180);
    // Makes the directions 361 and 180. Their sum is 541, so the mean of 270.5 also shows that the
    // getter rounds down.
    g_st3eAcrState.ulAcrPllBandWidth[0] += 181;
    EXPECT_EQ(CLK_AUX_Debug_GetAcrPllBandWidth(&bandwidth), 0U);
    EXPECT_EQ(bandwidth, 270U);
}

TEST_F(Settings, RawAccessReachesWordsBeyondTheMemoryPort)
{
    uint16_t word = 0;
    EXPECT_EQ(CLK_AUX_Debug_WriteDsp(0x2C000, 0xBEEF), 0U);
    EXPECT_EQ(CLK_AUX_Debug_ReadDsp(0x2C000, &word), 0U);
    EXPECT_EQ(word, 0xBEEF);
}

}  // namespace
