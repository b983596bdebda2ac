/*
 * Follows the tracking loop stage by stage: windows of delay variation choose class, weights and
 * direction; a direction studies its delay rule and fills its filter; then the filter output
 * steers the DA. Tests of a single stage write its inputs into the shared osc state, and the
 * others reach it by feeding seconds, so their counts depend on the seconds fed before. Raw delays
 * are 20 times the units of the delay rule.
 */
#include "tests/engine_old_osc/old_osc_test.hpp"

namespace {

class OldOscTracking : public OldOscTest {
protected:
    OldOscTracking() { skip_quick_lock(); }

    /// Ends a PDV window with these sums.
    void end_window(int32_t pdv_p, int32_t pdv_n)
    {
        std::ranges::fill(osc.PD1588Min, 0);
        osc.SumWindowPdv[0] = pdv_p;
        osc.SumWindowPdv[1] = pdv_n;
        // The call below counts as second 90 and closes the window; the zero minima add nothing to
        // the sums.
        osc.SumWindowPdvCnt = 89;
        EXPECT_EQ(CLK_FUNC_OldOscComparePDV(), 0U);
    }

    int32_t proportional[2]{};
    int32_t integral[2]{};
};

TEST_F(OldOscTracking, ClassesAndWeightsFollowThePdv)
{
    // Over 90 seconds 2250 averages exactly 25, the top of its class, and 2251 is already in the
    // next.
    end_window(2250, 2251);
    EXPECT_THAT(osc.FirInMin, ElementsAre(-100, -250));
    end_window(22'501, 11'251);
    EXPECT_THAT(osc.PdvMultiAdd, ElementsAre(0, 3));
    EXPECT_THAT(osc.AqRatio, ElementsAre(20, 10));
    end_window(0, 39);
    EXPECT_THAT(osc.AqRatio, ElementsAre(1, 39));
}

TEST_F(OldOscTracking, FourWindowsChooseTheQuieterDirectionAndRestartTheIntegral)
{
    // 24,599 is just under 82 % of 30,000, and it takes four such windows in a row to switch. The
    // new direction's integral then starts from its last filter value, the 9, with no old
    // remainder.
    osc.FirDelayDiffOld[1] = osc.KiRmd[0] = 9;
    for (int window = 0; window < 4; ++window) {
        EXPECT_EQ(osc.DirectionSelected, 0U);
        end_window(30'000, 24'599);
    }
    EXPECT_EQ(osc.DirectionSelected, 1U);
    EXPECT_THAT(osc.Kkn, ElementsAre(0, 9));
    EXPECT_THAT(osc.KiRmd, Each(0));

    end_window(50'000, 40'001);
    EXPECT_EQ(osc.AcrRuntimeMethod, 2U) << "both directions are very noisy";
}

TEST_F(OldOscTracking, AStalledDirectionStopsThePdvWindowAndHandsOverAfter90Seconds)
{
    // -39 raw is -1.95 units, cut towards zero to -1.
    delay_n = -39;
    stamps.ulT1NoChgCnt = 89;
    feed(1);
    EXPECT_THAT(osc.PD1588Min, ElementsAre(kInvalid, -1));
    EXPECT_EQ(osc.DirectionSelected, 0U);
    stamps.ulT1NoChgCnt = 90;
    feed(1);
    EXPECT_EQ(osc.DirectionSelected, 1U);
    EXPECT_EQ(osc.SumWindowPdvCnt, 0U);

    g_stState.ulAcrOperationMode = 0;
    std::swap(stamps.ulT1NoChgCnt, stamps.ulT3NoChgCnt);
    feed(1);
    EXPECT_EQ(osc.SumWindowPdvCnt, 1U) << "direction N is not needed in this mode";
}

TEST_F(OldOscTracking, StudiesAndFillsInValidSecondsOnly)
{
    // N misses this second and stays one behind: 150 valid seconds against P's 151 at the first
    // check, 311 against 312 at the second.
    stamps.ulT4NoChgCnt = 1;
    feed(1);
    stamps.ulT4NoChgCnt = 0;
    feed(1 + 149);
    EXPECT_THAT(osc.ACR_state, ElementsAre(ACR_STATE_FILL_FILTER, ACR_STATE_STUDY));
    EXPECT_THAT(osc.DelayRule, Each(50'000));
    feed(161);
    EXPECT_THAT(osc.ACR_state, ElementsAre(ACR_STATE_NORMAL, ACR_STATE_FILL_FILTER));
    EXPECT_EQ(da, kStartDa);
}

TEST_F(OldOscTracking, TheDelayRuleFollowsTheLastSecondsOnlyWhenTheyAreClearlyLower)
{
    g_stState.ulAcrOperationMode = 2;  // no PDV windows, so the step stays 250
    feed(1 + 119);
    // P's last delays end up 300 units below its mean of 49,900, more than the step of 250, so the
    // rule takes their level, 49,600. N's are 150 below, and its rule keeps the mean.
    delay_p -= 400 * 20;
    delay_n -= 200 * 20;
    feed(30);
    // 30 of the 119 averaged delays are lower: by 100.8 and 50.4 in the mean.
    EXPECT_THAT(osc.PDVPhaseFIRData_Min, ElementsAre(49'900, 49'950));
    EXPECT_THAT(osc.DelayRule, ElementsAre(49'600, 49'950));
}

TEST_F(OldOscTracking, SamplesTheLeastOfThreeDelaysAndRejectsJumps)
{
    osc.DelayRule[0] = 0;
    // Every third call stores a sample: 100 from the first three delays, then 1100, which is
    // refused as a jump and stored as 0.
    std::ranges::copy(std::array{120, 100, 110, 1100, 1200, 1300}, osc.delayPDV[0]);
    for (int second = 0; second < 6; ++second) CLK_FUNC_OldOscFirUpdate(0);
    EXPECT_THAT(std::span(osc.PDVPhaseFIRData[0]).last(2), ElementsAre(100, 0));
    EXPECT_THAT(std::span(g_strDFxData.ulAcrBigJumpCNY[0]).first(2), ElementsAre(1, 0));
    EXPECT_EQ(osc.ACR_AvailFIRCnt[0], 1U);
}

TEST_F(OldOscTracking, CarriesRemaindersAndGivesTheDirectionsOppositeSigns)
{
    // -50 / 23 is -2, remainder -4, and P's sign turns it into 2. For the integral 60 / 25 is 2,
    // remainder 10, while 2 / 25 leaves the whole 2 for later.
    osc.PDVPhaseFIRData[0][3] = -50;
    osc.PDVPhaseFIRData[1][3] = 23 * 60;
    for (const uint32_t d : {0, 1}) CLK_FUNC_OldOscFirCalc(d, proportional, integral);
    EXPECT_THAT(osc.FirOutputRmd, ElementsAre(-4, 0));
    EXPECT_THAT(proportional, ElementsAre(2, 60));
    EXPECT_THAT(integral, ElementsAre(0, 2));
    EXPECT_THAT(osc.KiRmd, ElementsAre(2, 10));

    osc.PdvMultiAdd[0] = 12;
    CLK_FUNC_OldOscGetFinalPhaseD1588(proportional, integral);
    EXPECT_EQ(osc.PhaseD1588, 2 * 18);
    osc.AcrRuntimeMethod = 2;
    osc.DirectionValidFlag[1] = 0;
    // Method 2 adds the directions up: P's 36, then N's 60 * 6 and its integral of 2.
    CLK_FUNC_OldOscGetFinalPhaseD1588(proportional, integral);
    EXPECT_EQ(osc.PhaseD1588, 2 * 18 + 60 * 6 + 2);
}

TEST_F(OldOscTracking, ALastingStepStaysOutOfTheFilterAndBarsTheDirectionFor311Seconds)
{
    g_stState.ulAcrOperationMode = 0;
    feed(1 + 149 + 14 * 30);
    delay_p += 60 * 20;  // above twice the quietest class's step, yet acceptable to its filter
    feed(59);
    EXPECT_EQ(osc.StudyCnt[0], 0U);
    feed(1);
    EXPECT_THAT(osc.StudyCnt, ElementsAre(1, 0));
    EXPECT_EQ(da, kStartDa);

    // Mode 0 steers by P alone, so while P learns its new level the DA rests at the holdover
    // value.
    feed(311);
    EXPECT_EQ(osc.needKeepFlag, 1U);
    EXPECT_EQ(da, kHoldoverDa);
    feed(1);
    EXPECT_EQ(osc.needKeepFlag, 0U);
    EXPECT_EQ(osc.DelayRule[0], 50'060);
}

}  // namespace
