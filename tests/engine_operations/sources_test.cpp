/*
 * Checks how a change of source, work mode or time setting reaches both the DSP and the ACR. A
 * change can send commands, open a switch window by loading counters and flags for a T0, and ask
 * the ACR to restart. These marks are engine globals shared by the calls, so the tests clear them
 * between steps to see what a single step set. Faults and a busy mailbox show which values are
 * stored before the command and which only after it.
 */
#include "bsp/clk/sources.h"

#include <numeric>

#include "bsp/clk/old_osc.h"
#include "tests/support/engine_test.hpp"

namespace {

class Sources : public StartedEngineTest {
protected:
    // The base class is constructed first, so marks left by that construction do not count as a
    // result of the test's own calls.
    Sources() { forget_switches(); }

    // Static because it touches engine globals only. Call it before the step under test, since a
    // window opened earlier would otherwise look like that step's work.
    static void forget_switches()
    {
        std::ranges::fill(g_DFxStateOld.ulMSSwitchSrcChgCnt, 0);
        std::ranges::fill(g_stState.ulModeSwitchFlag, 0);
        g_stState.ulOffsetIgnoreCnt = g_stOldOsc.ModeChangeFlag = g_stOldOsc.IgnoreFlag = 0;
    }
};

TEST_F(Sources, OneT0AtATimeHoldsThePacketSource)
{
    EXPECT_EQ(CLK_AUX_SetFreqSourceType(1, 2), 0U);
    EXPECT_THAT(sent(), ElementsAre(Sent{23, 1}, Sent{4, 1, 2}));
    EXPECT_THAT(g_DFxStateOld.ulMSSwitchSrcChgCnt, ElementsAre(0, 1000, 0));
    EXPECT_THAT(g_stState.ulModeSwitchFlag, ElementsAre(0, 1, 0));
    EXPECT_EQ(g_stOldOsc.ModeChangeFlag, 1U);

    forget_switches();
    // T0 1 still holds the packet source, so T0 2 is refused with 3 and sends nothing. The next
    // sent() therefore lists only the commands of the repeated request for T0 1.
    EXPECT_EQ(CLK_AUX_SetFreqSourceType(2, 1), 3U);
    EXPECT_EQ(CLK_AUX_SetFreqSourceType(1, 2), 0U);
    EXPECT_THAT(sent(), ElementsAre(Sent{23, 1}, Sent{4, 1, 2}));
    EXPECT_EQ(g_stOldOsc.ModeChangeFlag, 0U) << "an unchanged source restarted the ACR";

    EXPECT_EQ(CLK_AUX_SetFreqSourceType(1, 0), 0U);
    // Giving up the packet source leaves the recorded T0 at 1. It moves when another T0 takes the
    // source.
    EXPECT_EQ(CLKCBB_1588_T0, 1U);
    EXPECT_EQ(CLK_AUX_SetFreqSourceType(2, 1), 0U);
    EXPECT_EQ(CLKCBB_1588_T0, 2U);
}

TEST_F(Sources, AcrEnableChoosesTheKindOfPacketSource)
{
    // No T0 has a packet source yet, so the choice is only remembered. It takes effect in the next
    // request, where type 1 is stored and sent as type 2.
    EXPECT_EQ(CLK_AUX_SetAcrEnable(1), 0U);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(CLK_AUX_SetFreqSourceType(2, 1), 0U);
    EXPECT_THAT(g_stState.ulFreqSourceType, ElementsAre(0, 0, 2));

    forget_switches();
    // Switching ACR off turns the stored type 2 into 1 and tells the DSP, but does not restart the
    // ACR. Switching it on again does.
    EXPECT_EQ(CLK_AUX_SetAcrEnable(0), 0U);
    EXPECT_THAT(g_stState.ulModeSwitchFlag, ElementsAre(0, 0, 1));
    EXPECT_EQ(g_stOldOsc.ModeChangeFlag, 0U);

    forget_switches();
    EXPECT_EQ(CLK_AUX_SetAcrEnable(1), 0U);
    EXPECT_THAT(g_DFxStateOld.ulMSSwitchSrcChgCnt, ElementsAre(0, 0, 1000));
    EXPECT_EQ(g_stOldOsc.ModeChangeFlag, 1U);
    EXPECT_THAT(sent(), ElementsAre(Sent{23, 2}, Sent{4, 2, 2}, Sent{4, 2, 1}, Sent{4, 2, 2}));
}

TEST_F(Sources, AcrResumesLockedFromHoldButNotFromFreeRun)
{
    CLK_AUX_SetFreqSourceType(0, 2);
    // A nonzero count makes it visible whether the holdover data outlives a work mode change.
    g_stState.ulKeepDataCount[0] = 9;
    CLK_AUX_SetPllWorkMode(0, 2);
    forget_switches();
    EXPECT_EQ(CLK_AUX_SetPllWorkMode(0, 1), 0U);
    EXPECT_EQ(g_stState.ulLockSuccess[0], 1U);
    EXPECT_EQ(g_stState.ulRudeFreqFailFlag[0], 0U);
    EXPECT_EQ(g_stState.ulOffsetIgnoreCnt, 40U);
    EXPECT_EQ(g_stState.ulKeepDataCount[0], 9U);
    EXPECT_EQ(g_stOldOsc.ModeChangeFlag, 1U);

    // Drops the commands of the first half so that the next list starts with the loop.
    sent();
    // Four calls yield two commands. Mode 2 straight after mode 3 sends nothing, and so does the
    // repeated mode 1. The resume is thus treated as coming from mode 3: the fail flag is set and
    // the holdover count is gone.
    for (const uint32_t mode : {3U, 2U, 1U, 1U}) EXPECT_EQ(CLK_AUX_SetPllWorkMode(0, mode), 0U);
    EXPECT_THAT(sent(), ElementsAre(Sent{2, 0, 3}, Sent{2, 0, 1}));
    EXPECT_EQ(g_stState.ulRudeFreqFailFlag[0], 1U);
    EXPECT_EQ(g_stState.ulKeepDataCount[0], 0U);
}

TEST_F(Sources, ANewInputDropsTheLastMinuteOfHoldover)
{
    auto &means = g_stData.slKeepData[1];
    std::iota(std::begin(means), std::end(means), 100);
    // With a single entry there are not two to drop, so the count has to stop at 0 instead of
    // wrapping, and the array is not shifted.
    g_stState.ulKeepDataCount[1] = 1;
    EXPECT_EQ(CLK_AUX_FreSourceChange(1, 1), 0U);
    EXPECT_EQ(g_stState.ulKeepDataCount[1], 0U);
    EXPECT_EQ(means[0], 100);

    g_stState.ulKeepDataCount[1] = 10;
    EXPECT_EQ(CLK_AUX_FreSourceChange(1, 1), 0U);
    // Two entries are dropped from the front and the rest move up: means[0] takes the 102 of index
    // 2, and means[43] the 145 of index 45.
    EXPECT_EQ(g_stState.ulKeepDataCount[1], 8U);
    EXPECT_EQ(means[0], 102);
    EXPECT_EQ(means[43], 145);
    EXPECT_EQ(g_stOldOsc.IgnoreFlag, 5U);
    EXPECT_THAT(sent(), ElementsAre(Sent{34, 1}, Sent{34, 1}));
}

TEST_F(Sources, NotificationsOpenTheirSwitchWindows)
{
    CLKCBB_RTC_T0 = 2;
    // Neither the value 7 nor a second argument of 0 counts as a change. Both calls succeed
    // without sending a command or opening a window.
    EXPECT_EQ(CLK_AUX_TimeSourceChange(7), 0U);
    EXPECT_EQ(CLK_AUX_FreSourceChange(0, 0), 0U);
    EXPECT_EQ(CLK_AUX_TimeSourceChange(1), 0U);
    EXPECT_THAT(g_DFxStateOld.ulMSSwitchSrcChgCnt, ElementsAre(0, 0, 1000));
    EXPECT_THAT(g_stState.ulModeSwitchFlag, Each(0));

    // Opens the windows of every T0 and, unlike the time source change before it, also sets the
    // mode switch flags. The single command 35 belongs to that time source change.
    EXPECT_EQ(CLK_AUX_MSSwitch(), 0U);
    EXPECT_THAT(g_DFxStateOld.ulMSSwitchSrcChgCnt, Each(1000));
    EXPECT_THAT(g_stState.ulModeSwitchFlag, Each(1));
    EXPECT_THAT(sent(), ElementsAre(Sent{35}));
}

TEST_F(Sources, TimeRecoveryRestartsOnlyOnAChange)
{
    g_stState.ulATRTime = 77;
    // Type 0 and enable 1 are already in force. The commands are sent all the same, but the
    // recovery time of 77 survives.
    CLK_AUX_SetTimeSourceType(0);
    CLK_AUX_SetTimeEnable(1);
    EXPECT_EQ(g_stState.ulATRTime, 77U);
    CLK_AUX_SetTimeSourceType(5);
    // Any of the tested real changes clears the recovery time, but type 5 leaves the ignore
    // counter at 0 whereas type 1 loads 40.
    EXPECT_EQ(g_stState.ulATRTime, 0U);
    EXPECT_EQ(g_stState.ulOffsetIgnoreCnt, 0U);
    CLK_AUX_SetTimeSourceType(1);
    EXPECT_EQ(g_stState.ulOffsetIgnoreCnt, 40U);
    EXPECT_THAT(sent(), ElementsAre(Sent{19}, Sent{36, 1}, Sent{19, 5}, Sent{19, 1}));

    forget_switches();
    // Switching off and on with type 1 still selected counts as a change too.
    CLK_AUX_SetTimeEnable(0);
    CLK_AUX_SetTimeEnable(1);
    EXPECT_EQ(g_stState.ulOffsetIgnoreCnt, 40U);
}

TEST_F(Sources, ABusyDspLeavesOnlyWhatWasStoredBeforeTheCommand)
{
    g_stState.ulKeepDataCount[0] = 9;
    // The CPU's mark in the control word makes the mailbox look occupied, so each call below gives
    // up with 4. The braces guarantee that the calls run from left to right.
    dsp.word(sim::Dsp::kControl) = sim::Dsp::kCpuMark;
    EXPECT_THAT(
        (std::array{CLK_AUX_SetFreqSourceType(1, 1), CLK_AUX_SetPllWorkMode(0, 3), CLK_AUX_SetDelayMode(1),
                    CLK_AUX_SetRTCFre(2), CLK_AUX_SetTimeEnable(0), CLK_AUX_SetTimeSourceType(3),
                    CLK_AUX_FreSourceChange(0, 1), CLK_AUX_TimeSourceChange(1)}),
        Each(4));
    // These were changed before the command was tried, so they keep the new values despite the
    // error. The next group is stored only after the DSP has accepted, and still shows the old
    // ones.
    EXPECT_THAT((std::array{CLKCBB_1588_T0, g_stState.ulKeepDataCount[0], g_stState.ulTimeEnable,
                            g_stState.ulTimeSourceType}),
                ElementsAre(1, 0, 0, 3));
    EXPECT_THAT((std::array{g_stState.ulFreqSourceType[1], g_stState.ulPllWorkMode[0], g_stState.ulDelayMode,
                            g_stState.ulRTCFre}),
                ElementsAre(0, 1, 0, 0));
    EXPECT_THAT(g_DFxStateOld.ulMSSwitchSrcChgCnt, Each(0));
}

TEST_F(Sources, RtcFrequencyLoadsTheCounter)
{
    // High half, then low half. For code 1, 0x0773 and 0x5939 join to 124,999,993, which is seven
    // below 125 million.
    const std::array<uint16_t, 2> counts[] = {{0x945, 0x0BF9}, {0x773, 0x5939}, {0xB96, 0x4EF9}};
    for (uint32_t code = 0; code < std::size(counts); ++code) {
        uint32_t reported = 9;
        EXPECT_EQ(CLK_AUX_SetRTCFre(code), 0U);
        EXPECT_EQ((std::array{driver.registers[0x5168], driver.registers[0x5169]}), counts[code]);
        EXPECT_EQ(CLK_AUX_GetRTCFre(&reported), 0U);
        EXPECT_EQ(reported, code);
    }
}

TEST_F(Sources, FrequencyDifferenceIsTheLowRegisterUnsigned)
{
    driver.registers = {{0x1165, 0x1FF}, {0x1166, 0xFFFE}};
    int32_t difference = 0;
    EXPECT_EQ(CLK_AUX_GetPhyFreqDiff(3, &difference), 0U);
    // The result is 65534 and not -2, and the 0x1FF in 0x1165 has no part in it.
    EXPECT_EQ(difference, 0xFFFE);
}

}  // namespace
