/*
 * Feeds single delays to the ACR's PLL and compares the adjustments with quotients worked out by
 * hand. A result is a share of the change in delay plus, in normal mode, an integral share, and
 * the divisions carry their remainders into the next call. The state lives in global records, so
 * the order of the steps matters.
 */
#include "tests/engine_acr/acr_test.hpp"

namespace {

class AcrPll : public AcrTest {
protected:
    static int32_t step(int32_t delay, uint32_t stage = 1)
    {
        EXPECT_EQ(CLK_FUNC_AcrPll(delay, 0, stage), 0U);
        return g_stData.slAcrPllAdjustRes[0];
    }
};

TEST_F(AcrPll, GainsFollowTheBandwidth)
{
    const struct {
        uint32_t bandwidth, periodic;
        int32_t proportion_div, integral_div, integral_mul;
    } cases[] = {{360, 0, 3, 203, 1},   {240, 0, 4, 361, 1},   {180, 0, 6, 811, 1},     {90, 0, 13, 3803, 1},
                 {45, 0, 26, 15211, 0}, {20, 0, 58, 75691, 0}, {10, 0, 117, 308003, 0}, {240, 1, 4, 361, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bandwidth);
        acr.ulPeriodicFlag = c.periodic;
        EXPECT_EQ(CLK_FUNC_GetAcrPllPara(c.bandwidth, 1, 30), 0U);
        EXPECT_EQ(g_stData.slProportionDiv[1], c.proportion_div);
        EXPECT_EQ(g_stData.slIntegralDiv[1], c.integral_div);
        EXPECT_EQ(g_stData.slIntegralMul[1], c.integral_mul);
    }
}

TEST_F(AcrPll, DivisionTruncatesAndCarriesItsRemainder)
{
    CLK_FUNC_GetAcrPllPara(240, 0, 30);
    int32_t remainder = 0;
    int32_t out = 0;
    CLK_FUNC_AcrProportion(-7, &remainder, 0, &out);
    // -7 / 4 gives -1 and leaves -3; with the next -1 that makes -4, which gives -1 and leaves 0.
    EXPECT_EQ(std::pair(out, remainder), std::pair(-1, -3));
    CLK_FUNC_AcrProportion(-1, &remainder, 0, &out);
    EXPECT_EQ(std::pair(out, remainder), std::pair(-1, 0));
}

TEST_F(AcrPll, IntegralRunsOnInFastFllButCountsOnlyInNormalMode)
{
    acr.ulACRMode[0] = kFastFll;
    EXPECT_EQ(step(1000), 250);  // leaves 1000 - 2 x 361 = 278
    acr.ulACRMode[0] = kNormal;
    EXPECT_EQ(step(1000), 3);  // 1278 / 361
    // This delay leaves the previous result of 3 in place.
    EXPECT_EQ(step(-kInvalid), 3);

    acr.ulACRMode[0] = kAcquiring;
    step(kInvalid);
    acr.ulACRMode[0] = kNormal;
    // Acquiring cleared the old delay and the remainder, so this is 1000 / 4 + 1000 / 361 = 250 +
    // 2.
    EXPECT_EQ(step(1000), 252);
}

TEST_F(AcrPll, FastFllNarrowsByStageWhateverTheAdaptiveBandwidth)
{
    acr.ulACRMode[0] = kFastFll;
    acr.ulAcrPllBandWidth[0] = 10;
    // Each step raises the delay by 156, and division by 4, 6 and 13 gives 39, 26 and 12.
    // Bandwidth 10 would divide by 117.
    EXPECT_EQ(step(156, 1), 39);
    EXPECT_EQ(step(312, 2), 26);
    EXPECT_EQ(step(468, 3), 12);
}

TEST_F(AcrPll, ExtremeDelaysWrapAndZeroSettingsDoNotTrap)
{
    enter_normal_tracking();
    step(INT32_MIN);
    step(kInvalid - 1);
    acr.ulAcrPllBandWidth[0] = 0;
    CLKCBB_PKTSELECT_LEN = 0;
    step(5);
    EXPECT_EQ(g_stData.slDelayJitterOld[0], 5);
}

}  // namespace
