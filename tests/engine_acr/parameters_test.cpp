/*
 * Checks how the ACR parameters are initialised and updated, by filling global records with known
 * values and looking at what a call leaves of them. A byte pattern marks the words that an
 * initialisation does not write, and values such as 7 and 900 show which fields a call resets. The
 * delay-step and large-offset flags act as requests: they are set first and read 0 once an update
 * has served them.
 */
#include <bit>
#include <cstring>

#include "tests/engine_acr/acr_test.hpp"

namespace {

using AcrParameters = AcrTest;

constexpr uint32_t kUntouched = 0x55555555;

template <typename Record>
auto untouched_words(const Record &record)
{
    // The cast needs a trivially copyable record whose size is a multiple of 4. A word that was
    // given the pattern's own value would count as untouched.
    return std::ranges::count(std::bit_cast<std::array<uint32_t, sizeof(Record) / 4>>(record), kUntouched);
}

TEST_F(AcrParameters, EachSetWritesAllOfItsRecordButTheMeasurements)
{
    std::memset(&acr, 0x55, sizeof acr);
    std::memset(&g_stOldOsc, 0x55, sizeof g_stOldOsc);
    CLKCBB_PKTSELECT_LEN = 60;
    CLKCBB_PRECISE_RATIO_THRES[1] = 4;

    EXPECT_EQ(CLK_FUNC_InitAcrParaByAlgType(0), 0U);
    EXPECT_EQ(untouched_words(g_stOldOsc), 2 + 2 * (30 + 23 + 20));
    EXPECT_THAT(g_stOldOsc.DelayRule, Each(kInvalid));
    EXPECT_EQ(CLKCBB_PKTSELECT_LEN, 60U);

    EXPECT_EQ(CLK_FUNC_InitAcrParaByAlgType(1), 0U);
    EXPECT_EQ(untouched_words(acr), 2 + 3 + 2);
    EXPECT_THAT(acr.ulJitterValue, Each(kUntouched));
    EXPECT_EQ(CLKCBB_PKTSELECT_LEN, 30U);
    EXPECT_EQ(CLKCBB_PRECISE_RATIO_THRES[1], 2.5);
}

TEST_F(AcrParameters, UnknownTypesAreRefused)
{
    g_stOldOsc.ModeChangeFlag = 1;
    acr.ulPktSelectTime = 7;
    EXPECT_EQ(CLK_FUNC_InitAcrParaByAlgType(2), 1U);
    EXPECT_EQ(CLK_FUNC_AcrParaInit(2, 0), 1U);
    EXPECT_EQ(console(),
              "CLK FUNC InitAcrParaByAlgType: CLKCBB ERR PARA\nCLK FUNC AcrParaInit: CLKCBB ERR PARA\n");
    EXPECT_EQ(CLK_FUNC_AcrParaInit(0, 2), 1U);
    // A refusal can still have effects: after these calls the flag is 0, while the packet time
    // keeps its 7.
    EXPECT_EQ(g_stOldOsc.ModeChangeFlag, 0U);
    EXPECT_EQ(acr.ulPktSelectTime, 7U);
}

TEST_F(AcrParameters, NextSecondAppliesAChosenMethodAndADelayStep)
{
    g_stData.ulSelMethodNew[0] = 2;
    acr.ulSelectMethodChangeFlag[0] = 1;
    acr.ulDelayRuleStepFlag[1] = 1;
    set(acr.ulAcquiringTime, {4, 4});
    EXPECT_EQ(CLK_FUNC_AcrParaUpdate(1, 2), 0U);
    EXPECT_THAT(g_stData.ulSelMethod, ElementsAre(2, 1));
    EXPECT_THAT(acr.ulSelMethodUpdateCnt, ElementsAre(1, 0));
    EXPECT_EQ(g_strDFxData.ulSelMethodChangeCNT[1], 1U);
    // The delay step restarts the count of direction 1 alone; direction 0 keeps its 4 although its
    // method changed.
    EXPECT_THAT(acr.ulAcquiringTime, ElementsAre(4, 0));
    EXPECT_THAT(acr.ulDelayRuleStepFlag, Each(0U));
}

TEST_F(AcrParameters, LargeOffsetResetsTheFirstDirectionOnlyAndHoldResetsBoth)
{
    std::ranges::fill(g_stData.slDelayRule, 900);
    acr.ulFreqOffsetGreatFlag = 1;
    CLK_FUNC_AcrParaUpdate(1, 2);
    EXPECT_THAT(g_stData.slDelayRule, ElementsAre(0, 900));
    EXPECT_EQ(acr.ulFreqOffsetGreatFlag, 0U);

    acr.ulPktSelectTime = 7;
    CLK_FUNC_AcrParaUpdate(2, 2);
    EXPECT_THAT(g_stData.slDelayRule, Each(0));
    EXPECT_EQ(acr.ulPktSelectTime, 0U);
}

}  // namespace
