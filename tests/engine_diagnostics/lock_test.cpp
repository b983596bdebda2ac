/*
 * Checks the codes that judge frequency lock and time lock. Tests set drifts, offsets and modes by
 * hand and let diagnose() pass the seconds, because a verdict takes several snapshots to appear or
 * clear. The engine state holds rough codes, which can differ from the codes published in the
 * snapshot, so some tests read both.
 */
#include "tests/engine_diagnostics/diagnostics_test.hpp"

namespace {

using FrequencyLock = DiagnosticsTest;
using TimeLock = DiagnosticsTest;

TEST_F(FrequencyLock, JudgesPhaseDriftWithHysteresis)
{
    state.ulPhaseToNs = 1;
    // The order matters, as each step starts from the code before it: 641 raises code 3, 300 keeps
    // it and 299 clears it. The sign of the drift plays no part.
    for (const auto &[drift, code] : {std::pair{640, 0U}, {-641, 3}, {300, 3}, {299, 0}}) {
        g_stData.slPhaseData[1][0] = drift;  // the oldest kept phase stays 0
        diagnose(5);
        EXPECT_EQ(snapshot.ulDFxFreqLockFlag[1], code) << drift;
    }
}

TEST_F(FrequencyLock, IsNotJudgedFor43SecondsAfterHoldover)
{
    state.ulPllWorkMode[2] = kHold;
    diagnose(4);
    EXPECT_THAT(snapshot.ulDFxFreqLockFlag, ElementsAre(0, 0, 1));
    state.ulPllWorkMode[2] = kTrace;
    state.ulModeSwitchFlag[2] = 1;
    // Code 7 still stands at the 43rd snapshot after tracking resumes; the 44th gives the first
    // verdict.
    diagnose(43);
    EXPECT_EQ(state.ulRudeFreqFailFlag[2], 7U);
    diagnose();
    EXPECT_EQ(state.ulRudeFreqFailFlag[2], 0U);
}

TEST_F(FrequencyLock, TellsATimeStepFromDriftOfTheForwardDelay)
{
    state.ulFreqSourceType[0] = k1588;
    report.ulFromDspT2Nan = 5000;
    diagnose(50);

    g_stData.strAdjustedOffset[0] = {SIGN_POSITIVE, 0, 2000};
    diagnose();
    EXPECT_EQ(state.ulIgnoreCnt[0], 2U);
    // The adjustment lasts one second. T2 then falls by the same 2000 ns, from 5000 to 3000, which
    // must not count as drift.
    g_stData.strAdjustedOffset[0] = {};
    report.ulFromDspT2Nan = 3000;
    diagnose(10);
    EXPECT_EQ(state.ulRudeFreqFailFlag[0], 0U);

    // No offset accounts for this move, and 641 is one beyond the limit.
    report.ulFromDspT2Nan += 641;
    diagnose(5);
    EXPECT_EQ(snapshot.ulDFxFreqLockFlag[0], 3U);
    EXPECT_EQ(state.ulRudeTimeFailFlag, 2U);

    frozen[1] = true;
    diagnose(9);
    EXPECT_EQ(snapshot.ulDFxFreqLockFlag[0], 2U);
    EXPECT_EQ(state.ulRudeFreqFailFlag[0], 2U);
}

TEST_F(FrequencyLock, ShowsAnAcrLossOfLockFromItsFourthSecond)
{
    state.ulFreqSourceType[0] = kAcr;
    g_st3eAcrState.ulACRMode[0] = 3;
    state.ulLockSuccess[0] = 0;
    diagnose(3);
    EXPECT_EQ(snapshot.ulDFxFreqLockFlag[0], 0U);
    diagnose();
    EXPECT_EQ(snapshot.ulDFxFreqLockFlag[0], 3U);

    g_st3eAcrState.ulACRMode[0] = 2;
    // The rough code is 4 for both reasons, but reason 2 publishes 0.
    for (const auto &[reason, code] : {std::pair{2U, 0U}, {1, 4}}) {
        state.ulAcrIntoFastFllReason = reason;
        diagnose(4);
        EXPECT_EQ(snapshot.ulDFxFreqLockFlag[0], code);
        EXPECT_EQ(state.ulRudeFreqFailFlag[0], 4U);
        EXPECT_EQ(state.ulLockSuccess[0], 0U) << "moving stamps are no proof of lock";
    }
}

TEST_F(FrequencyLock, WeighsNewerPhaseSamplesMore)
{
    ACR_PLLRES_TO_DA[0] = 3;
    const int32_t samples[] = {-4, 0};
    uint32_t drift = 0;
    // The result is a magnitude: samples at or below zero still give a positive drift.
    EXPECT_EQ(CLK_DFx_AcrPhaseDriftValueCal(samples, 2, &drift), 0U);
    EXPECT_EQ(drift, 2U);
}

TEST_F(TimeLock, JudgesTheSignedSumOfOffsetsWithHysteresis)
{
    const struct {
        CLKCBB_OFFSET_STRUCT_S offset;
        uint32_t code;
    } steps[] = {{{1, 0, 499}, 0}, {{1, 0, 1}, 5}, {{0, 0, 259}, 5}, {{0, 0, 1}, 0}, {{0, 1, 240}, 5}};
    // The sums run -499, -500, -241, -240 and then exactly 1 s. The code rises at a magnitude of
    // 500 and falls at 240, so the steps cannot be reordered.
    for (const auto &step : steps) {
        g_stData.strAdjustedOffset[0] = step.offset;
        diagnose();
        // Cleared after one snapshot so that the offset enters the sum once and not four times.
        g_stData.strAdjustedOffset[0] = {};
        diagnose(3);
        EXPECT_EQ(snapshot.ulDFxTimeLockFlag, step.code) << "step " << &step - steps;
        EXPECT_EQ(state.ulRudeTimeFailFlag, step.code);
    }
    for (const auto &[time_source, code] : {std::pair{1U, 0U}, {5, 1}}) {
        state.ulTimeSourceType = time_source;
        diagnose(4);
        EXPECT_EQ(snapshot.ulDFxTimeLockFlag, code);
    }
}

TEST_F(TimeLock, RoughCodeWaitsAfterIgnoredOffsets)
{
    state.ulOffsetIgnoreCnt = 40;
    // The 55-second wait starts after the 40 ignored offsets, so the verdict comes with snapshot
    // 96.
    diagnose(40 + 55);
    EXPECT_EQ(state.ulRudeTimeFailFlag, 7U);
    diagnose();
    EXPECT_EQ(state.ulRudeTimeFailFlag, 0U);
}

}  // namespace
