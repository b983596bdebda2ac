/*
 * Drives CLK_FUNC_AcrMainProc one selection window at a time and checks the global records it
 * leaves. Each window gets four equal method results, so a test chooses only the delay of each
 * direction. Tests of the later modes first complete an acquisition, set the mode by hand and then
 * feed more windows. The records persist between calls, so the number and order of windows decide
 * each result.
 */
#include "tests/engine_acr/acr_test.hpp"

namespace {

class AcrMainProcess : public AcrTest {
protected:
    /// Windows in which every method gives the same delays.
    void run(int windows, int32_t p = 5000, int32_t n = 7000)
    {
        for (int i = 0; i < windows; ++i) {
            CLK_FUNC_SaveStrPktSelToArry(selections, {{p, n}, {p, n}, {p, n}, {p, n}}, 60);
            ASSERT_EQ(CLK_FUNC_AcrMainProc(selections, CLKCBB_ACQUIRING_LEN, 60), 0U) << console();
        }
    }

    // Ten windows complete an acquisition on 5000 and 7000, which become the delay rule. The end
    // flags are then cleared and the mode is set by hand, so the next window starts in that mode
    // against a known rule.
    void acquire_and_enter(uint32_t mode)
    {
        set(acr.ulACRModeOld, {mode, mode});
        run(10);
        set(acr.ulAcquireEndFlag, {0, 0});
        set(acr.ulACRMode, {mode, mode});
    }

    CLKCBB_PKT_SELECT_RESULT_STRUCT_S selections[60]{};
    uint32_t &locked = g_stState.ulLockSuccess[0];
};

TEST_F(AcrMainProcess, TenthWindowEndsTheAcquisition)
{
    run(9);
    EXPECT_THAT(acr.ulAcquireEndFlag, Each(0U));
    run(1);
    EXPECT_THAT(acr.ulAcquireEndFlag, Each(1U));
    EXPECT_THAT(acr.ulAcquiringTime, Each(0U));
    EXPECT_THAT(g_stData.slDelayRule, ElementsAre(5000, 7000));
    EXPECT_THAT(g_stData.ulSelMethod, Each(0U));
}

TEST_F(AcrMainProcess, AcquisitionEndsWhenItsLengthIsLoweredBelowTheCount)
{
    run(8);
    // Eight windows are already counted, so the ninth is past 5; a test for equality would miss
    // the end.
    CLKCBB_ACQUIRING_LEN = 5;
    run(1);
    EXPECT_THAT(acr.ulAcquireEndFlag, Each(1U));
}

TEST_F(AcrMainProcess, FailedAcquisitionStartsAgainAndSkipsTheOtherDirection)
{
    run(9);
    EXPECT_EQ(CLK_FUNC_AcrMainProc(selections, 1, 60), 7U);
    EXPECT_THAT(console(), EndsWith("CLK FUNC GetAquireState: CLK FUNC AcrAcquire return is 7\n"
                                    "CLK FUNC AcrMainProc: CLK FUNC GetAquireState return is 7\n"));
    // The failure in direction 0 returns before direction 1 is handled: the first count falls from
    // 9 to 0, the second stays at 9.
    EXPECT_THAT(acr.ulAcquiringTime, ElementsAre(0, 9));
    EXPECT_THAT(acr.ulAcquireEndFlag, Each(0U));
}

TEST_F(AcrMainProcess, FastFllLocksInItsSecondStageAndEndsAfterAnHour)
{
    acquire_and_enter(kFastFll);
    locked = 1;
    run(40);
    EXPECT_EQ(locked, 0U);
    // Divisors 4, 6 and 13 belong to bandwidths 240, 180 and 90. Each stage lasts 40 windows, so
    // window 41 sets the lock, window 81 brings 13 and window 120 ends the mode.
    EXPECT_THAT(g_stData.slProportionDiv, Each(4));
    run(1);
    EXPECT_EQ(locked, 1U);
    run(39);
    EXPECT_THAT(g_stData.slProportionDiv, Each(6));
    run(1);
    EXPECT_THAT(g_stData.slProportionDiv, Each(13));
    run(38);
    EXPECT_THAT(acr.ulFastFllEndFlag, Each(0U));
    run(1);
    EXPECT_THAT(acr.ulFastFllEndFlag, Each(1U));
    EXPECT_THAT(acr.ulFastFllTime, Each(0U));
    EXPECT_THAT(acr.ulDelayRuleShiftFlag, Each(1U));
}

TEST_F(AcrMainProcess, SmallDelayChangeReachesItsOwnPllTenWindowsLater)
{
    acquire_and_enter(kNormal);
    run(10, 5100, 6960);
    EXPECT_THAT(g_stData.slAcrPllAdjustRes, Each(0));
    run(1, 5100, 6960);
    // Against the rule of 5000 and 7000 the changes are 100 and -40; divided by 4 they give 25 and
    // -10.
    EXPECT_THAT(g_stData.slAcrPllAdjustRes, ElementsAre(25, -10));
}

TEST_F(AcrMainProcess, OutlierIsRecordedAlsoForAnAcquiringSecondDirection)
{
    acquire_and_enter(kNormal);
    run(1, 5000, 1000);
    EXPECT_THAT(acr.ulPdvJitterExceedFlag, ElementsAre(0, 1));
    acr.ulACRMode[1] = kAcquiring;
    run(1, 9000, 7000);
    run(1);
    EXPECT_THAT(std::vector(g_strDFxData.ulAcrBigJumpCNY[0], g_strDFxData.ulAcrBigJumpCNY[0] + 3),
                ElementsAre(0, 1, 0));
    EXPECT_THAT(std::vector(g_strDFxData.ulAcrBigJumpCNY[1], g_strDFxData.ulAcrBigJumpCNY[1] + 3),
                ElementsAre(0, 1, 1));
}

TEST_F(AcrMainProcess, RestartForgetsTheHistories)
{
    acquire_and_enter(kNormal);
    g_stOldOsc.ModeChangeFlag = 1;
    // The same selections passed before; with the restart flag set, the call fails at the jitter
    // step.
    EXPECT_NE(CLK_FUNC_AcrMainProc(selections, 10, 60), 0U);
    EXPECT_THAT(console(), HasSubstr("CLK FUNC AcrMainProc: CLK FUNC GetPDVJitterValue return is "));
}

TEST_F(AcrMainProcess, BadArgumentsChangeNothing)
{
    EXPECT_EQ(CLK_FUNC_AcrMainProc(nullptr, 10, 60), 1U);
    EXPECT_EQ(console(), "CLK FUNC AcrMainProc: CLKCBB ERR PARA\n");
    EXPECT_EQ(CLK_FUNC_AcrMainProc(selections, 0, 60), 1U);
    EXPECT_EQ(CLK_FUNC_AcrMainProc(selections, 10, 0), 1U);
    EXPECT_EQ(CLK_FUNC_GetAquireState(selections, 10, 2), 1U);
    EXPECT_THAT(acr.ulAcquiringTime, Each(0U));
}

TEST_F(AcrMainProcess, EntryIntoAcrSkipsFastFllWhenTheFrequencyWasGood)
{
    CLKCBB_1588_T0 = 2;
    g_stSecondInfoFromDsp.slFromDspDA[2] = 111;
    g_stSecondInfoToDsp.slToDspKeepDA[2] = 222;
    // Without a failure the mode is normal and the DA is the DSP's 111, or the kept 222 once there
    // are keep samples. A failure count of 3 leads to fast FLL with 222 even without samples.
    const struct {
        uint32_t failure, keep_samples, next_mode;
        int32_t da;
    } cases[] = {{0, 0, kNormal, 111}, {0, 1, kNormal, 222}, {3, 0, kFastFll, 222}};
    for (const auto &c : cases) {
        g_stState.ulRudeFreqFailFlag[2] = c.failure;
        g_stState.ulKeepDataCount[2] = c.keep_samples;
        CLK_FUNC_NotAcrToAcr();
        EXPECT_THAT(acr.ulACRModeOld, Each(c.next_mode));
        EXPECT_EQ(g_stData.slDacData[2], c.da);
        EXPECT_EQ(g_stState.ulLockSuccess[2], c.failure == 0 ? 1U : 0U);
        EXPECT_EQ(g_stOldOsc.QuickLockStartFlag, c.failure == 0 ? 0U : 1U);
    }
}

}  // namespace
