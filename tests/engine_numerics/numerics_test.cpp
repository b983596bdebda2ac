/*
 * Pins the arithmetic helpers down at their edges: history shifting, extremes and sorting,
 * rounding, means, deviation, line fit, spectrum, offsets, stamps and the DA clamp. The helpers
 * return a status and write their results through pointers, so the tests look at both, and in
 * places at values that a refused call has to leave untouched.
 */
#include <cmath>
#include <numbers>

#include "tests/engine_numerics/fixture.hpp"

namespace {

using Numerics = NumericsTest;

// Index 0 holds the newest value, and the 99 behind the three used entries catches a write past
// the given length. Deleting moves the entries forward and leaves the last one doubled: 3, 5, 6
// becomes 5, 6, 6.
TEST_F(Numerics, HistoriesMoveOnlyWithinTheirLength)
{
    int32_t history[] = {5, 6, 7, 99};
    EXPECT_EQ(CLK_FUNC_SaveS32ToArry(history, 4, 3), 0U);
    EXPECT_THAT(history, ElementsAre(4, 5, 6, 99));
    CLK_FUNC_SaveS32ToArry(history, 3, 1);
    EXPECT_THAT(history, ElementsAre(3, 5, 6, 99));
    CLK_FUNC_DelS32FromArry(history, 3);
    EXPECT_THAT(history, ElementsAre(5, 6, 6, 99));
    // After the fill the entries are INT32_MIN, INT32_MIN, 6; taking 1 from the lowest value wraps
    // round to INT32_MAX.
    CLK_FUNC_FillOneS32ToArry(history, INT32_MIN, 2);
    CLK_FUNC_S32ArryMinusOneValue(history, 1, 3);
    EXPECT_THAT(history, ElementsAre(INT32_MAX, INT32_MAX, 5, 99));

    EXPECT_EQ(CLK_FUNC_SaveS32ToArry(history, 1, 0), 1U);
    EXPECT_EQ(console(), "CLK FUNC SaveS32ToArry: CLKCBB ERR PARA\n");
}

TEST_F(Numerics, MembersAreTakenByPosition)
{
    // Members hold their own position, plus 10 in the newer record, so reading position i gives 10
    // + i and then i.
    CLKCBB_DSP_DELAY_DATA_STRUCT_S seconds[2] = {{0, 1, 2, 3, 4, 5}};
    CLK_FUNC_SaveStrDspDelayToArry(seconds, {10, 11, 12, 13, 14, 15}, 2);
    CLKCBB_PKT_SELECT_RESULT_STRUCT_S windows[2] = {{{0, 1}, {2, 3}, {4, 5}, {6, 7}}};
    CLK_FUNC_SaveStrPktSelToArry(windows, {{10, 11}, {12, 13}, {14, 15}, {16, 17}}, 2);

    int32_t out[2];
    for (int32_t i = 0; i < 6; ++i) {
        CLK_FUNC_GetStrDspDelayArryMem(seconds, 2, i, out);
        EXPECT_THAT(out, ElementsAre(10 + i, i));
    }
    for (int32_t i = 0; i < 8; ++i) {
        CLK_FUNC_GetStrPktSelArryMem(windows, 2, i / 2, i % 2, out);
        EXPECT_THAT(out, ElementsAre(10 + i, i));
    }
    EXPECT_EQ(CLK_FUNC_GetStrDspDelayArryMem(seconds, 2, 6, out), 7U);
    EXPECT_EQ(CLK_FUNC_GetStrPktSelArryMem(windows, 2, 4, 0, out), 7U);
    EXPECT_EQ(CLK_FUNC_GetStrPktSelArryMem(windows, 2, 0, 2, out), 1U);
}

TEST_F(Numerics, ExtremesAndSortsKeepTheOrderOfEqualsAndTheSignedness)
{
    // Both arrays have the same bits, but -1 is the smallest signed value here and the largest
    // unsigned one, so minimum and maximum trade places. Of equal values the first index is
    // reported.
    const int32_t values[] = {3, -1, 3, -1};
    const uint32_t words[] = {3, UINT32_MAX, 3, UINT32_MAX};
    uint32_t at[4];
    CLK_FUNC_CalcSLMin(values, 4, &at[0]);
    CLK_FUNC_CalcSLMax(values, 4, &at[1]);
    CLK_FUNC_CalcULMin(words, 4, &at[2]);
    CLK_FUNC_CalcULMax(words, 4, &at[3]);
    EXPECT_THAT(at, ElementsAre(1, 0, 0, 1));

    int32_t sorted[4];
    CLK_FUNC_SLSort(values, 4, sorted, at);
    EXPECT_THAT(sorted, ElementsAre(-1, -1, 3, 3));
    EXPECT_THAT(at, ElementsAre(1, 3, 0, 2));
    uint32_t sorted_words[4];
    CLK_FUNC_ULSort(words, 4, sorted_words, at);
    EXPECT_THAT(at, ElementsAre(0, 2, 1, 3));
    EXPECT_EQ(CLK_FUNC_SLSort(values, 0, sorted, at), 1U);

    CLK_FUNC_FindMin(values, 4, &sorted[0]);
    CLK_FUNC_FindMax(values, 4, &sorted[1]);
    EXPECT_THAT(std::pair(sorted[0], sorted[1]), Pair(-1, 3));
    const double reals[] = {-2, 1.5, 1.5};
    double largest = 0;
    CLK_FUNC_CalcDBMax(reals, 3, &largest, at);
    EXPECT_THAT(std::pair(largest, at[0]), Pair(1.5, 1));
}

TEST_F(Numerics, RoundsHalvesAwayFromZeroAndSaturates)
{
    const double reals[] = {2.5, -2.5, 0.49, -0.49, -0.7, 3e9, 5e9, -3e9, NAN};
    int32_t values[9];
    uint32_t words[9];
    CLK_FUNC_RoundDB2SL(reals, 9, values);
    CLK_FUNC_RoundDB2UL(reals, 9, words);
    EXPECT_THAT(values, ElementsAre(3, -3, 0, 0, -1, INT32_MAX, INT32_MAX, INT32_MIN, 0));
    EXPECT_THAT(words, ElementsAre(3, 0, 0, 0, 0, 3'000'000'000, UINT32_MAX, 0, 0));
}

TEST_F(Numerics, OneMeanTruncatesAndTheOtherRounds)
{
    // -3 and 0 average -1.5, which one function cuts to -1 and the other rounds away from zero to
    // -2. Two INT32_MAX need a sum wider than 32 bits.
    const struct {
        Series values;
        int32_t truncated, rounded;
    } cases[] = {{{1, 2}, 1, 2}, {{-3, 0}, -1, -2}, {{INT32_MAX, INT32_MAX}, INT32_MAX, INT32_MAX}};
    int32_t mean = 0;
    for (const auto &c : cases) {
        CLK_FUNC_FindMean(c.values.data(), 2, &mean);
        EXPECT_EQ(mean, c.truncated);
        CLK_FUNC_CalcSLMean(c.values.data(), 2, &mean);
        EXPECT_EQ(mean, c.rounded);
    }
    const Series many(2001, INT32_MAX);
    int64_t sum = 0;
    CLK_FUNC_Sum(many.data(), 4, &sum);
    EXPECT_EQ(sum, 0x1'FFFF'FFFC);
    EXPECT_EQ(CLK_FUNC_FindMean(many.data(), 2001, &mean), 7U);
    EXPECT_EQ(CLK_FUNC_FindMean(many.data(), 0, &mean), 1U);
    EXPECT_EQ(CLK_FUNC_CalcSLMean(many.data(), 0, &mean), 0U);
    EXPECT_EQ(mean, 0);
}

TEST_F(Numerics, DeviationIsThatOfASampleAndNeverNan)
{
    const int32_t pair[] = {1, 3};
    double deviation = -1;
    EXPECT_EQ(CLK_FUNC_CalcSLSTD(pair, 1, &deviation), 7U);
    EXPECT_EQ(console(), "CLK FUNC CalcSLSTD: CLKCBB ERR OUTRANGE\n");
    EXPECT_EQ(deviation, -1);
    // The squared deviations from the mean 2 add up to 2 and are divided by n - 1 = 1; a single
    // value would mean dividing by 0.
    CLK_FUNC_CalcSLSTD(pair, 2, &deviation);
    EXPECT_EQ(deviation, std::numbers::sqrt2);

    // The square of 100,000,001 is above 2^53 and has no exact double. A variance formed from such
    // squares could fall just below zero, and its root would be NaN.
    EXPECT_EQ(CLK_FUNC_CalcSLSTD(Series(10, 100'000'001).data(), 10, &deviation), 0U);
    EXPECT_EQ(deviation, 0);
    deviation = -1;
    EXPECT_EQ(CLK_FUNC_CalcDBSTD(std::vector(10, 100'000'001.0).data(), 10, &deviation), 0U);
    EXPECT_EQ(deviation, 0);
}

TEST_F(Numerics, FitsALine)
{
    const int32_t xs[] = {0, 1, 2, 3};
    const int32_t ys[] = {1, 3, 2, 6};
    double slope = 0;
    double intercept = 0;
    CLK_FUNC_LSFit(xs, ys, 4, &slope, &intercept);
    EXPECT_DOUBLE_EQ(slope, 1.4);
    EXPECT_DOUBLE_EQ(intercept, 0.9);
}

TEST_F(Numerics, DftFindsALineAndWritesHalfTheBins)
{
    // -5, plus a cosine of 3 and a sine of 4 in bin 2.
    const int32_t values[] = {-2, -1, -8, -9, -2, -1, -8, -9};
    // Bins are unscaled magnitudes: 8 * 5 = 40 for the constant and 8 / 2 * 5 = 20 for the
    // amplitude 5 made of 3 and 4. Eight values fill four bins, so the fifth entry keeps -1.
    std::vector<double> bins(5, -1);
    EXPECT_EQ(CLK_FUNC_CalcDFT(values, 8, bins.data()), 0U);
    EXPECT_THAT(bins, Pointwise(DoubleNear(1e-9), {40, 0, 20, 0, -1}));

    board.allocations.fail_next();
    EXPECT_EQ(CLK_FUNC_CalcDFT(values, 1, bins.data()), 2U);
    EXPECT_EQ(bins[0], 40);
    EXPECT_EQ(CLK_FUNC_CalcDFT(values, 1, bins.data()), 0U);
    EXPECT_EQ(bins[0], 2);
}

TEST_F(Numerics, DftOfAnImpulseIsFlatToFullPrecision)
{
    Series values(480);
    values[7] = 1;
    std::vector<double> bins(240);
    CLK_FUNC_CalcDFT(values.data(), 480, bins.data());
    // A lone 1 turns the phase but not the magnitude. The tolerance is about nine times the
    // spacing of doubles just above 1, which leaves little room for errors that build up along the
    // series.
    EXPECT_THAT(bins, Each(DoubleNear(1, 2e-15)));
}

TEST_F(Numerics, OffsetsCarryBorrowAndChangeSign)
{
    using Offset = CLKCBB_OFFSET_STRUCT_S;
    // Sign 1 means negative, and the nanoseconds stay below 1,000,000,000: -5 ns less -2 s is 2 s
    // - 5 ns, that is 1 s and 999,999,995 ns. A zero result can carry sign 1, as the last two rows
    // show.
    const struct {
        Offset a, b, sum, difference;
    } cases[] = {
        {{0, 1, 600'000'000}, {0, 0, 400'000'000}, {0, 2, 0}, {0, 1, 200'000'000}},
        {{0, 1, 0}, {1, 1, 1}, {1, 0, 1}, {0, 2, 1}},
        {{0, 0, 5}, {0, 0, 7}, {0, 0, 12}, {1, 0, 2}},
        {{1, 0, 5}, {1, 2, 0}, {1, 2, 5}, {0, 1, 999'999'995}},
        {{1, 1, 0}, {0, 0, 999'999'999}, {1, 0, 1}, {1, 1, 999'999'999}},
        {{1, 3, 0}, {1, 3, 0}, {1, 6, 0}, {1, 0, 0}},
        {{1, 1, 500'000'000}, {0, 1, 500'000'000}, {1, 0, 0}, {1, 3, 0}},
    };
    const auto is = [](Offset o) { return FieldsAre(o.ulSign, o.ulSec, o.ulNan); };
    Offset result{};
    for (const auto &c : cases) {
        CLK_FUNC_StrOffsetAdd(c.a, c.b, &result);
        EXPECT_THAT(result, is(c.sum));
        CLK_FUNC_StrOffsetSub(c.a, c.b, &result);
        EXPECT_THAT(result, is(c.difference));
    }
    // Size counts here, not sign: -2 s and -1 ns give 1.999999999 s, while 9 ns is smaller than 1
    // s and makes the call return 2.
    EXPECT_EQ(CLK_FUNC_StrOffsetMaxMinusMin({1, 2, 0}, {1, 0, 1}, &result), 0U);
    EXPECT_THAT(result, is({0, 1, 999'999'999}));
    EXPECT_EQ(CLK_FUNC_StrOffsetMaxMinusMin({0, 0, 9}, {0, 1, 0}, &result), 2U);
    EXPECT_EQ(console(), "CLK FUNC StrOffsetMaxMinusMin: CLKCBB ERR FUNEXE\n");
}

TEST_F(Numerics, StampsAreTheSameOnlyInBothFields)
{
    const CLKCBB_STAMP_STRUCT_S stamps[] = {{1, 2}, {1, 2}, {1, 3}, {2, 3}};
    uint32_t same[4];
    CLK_FUNC_IsStampSame(stamps, 0, &same[0]);
    CLK_FUNC_IsStampSame(stamps, 2, &same[1]);
    CLK_FUNC_IsStampSame(stamps, 3, &same[2]);
    CLK_FUNC_IsStampSame(stamps + 2, 2, &same[3]);
    EXPECT_THAT(same, ElementsAre(1, 1, 0, 0));
    // There are four stamps, so this count has to be refused before they are read.
    EXPECT_EQ(CLK_FUNC_IsStampSame(stamps, 2001, same), 1U);
}

TEST_F(Numerics, DaIsClampedToTwiceTheChannelsNominal)
{
    int32_t das[] = {-5, 1'740'283, 1'740'285};
    for (int32_t &da : das) EXPECT_EQ(CLK_FUNC_IsDaTooBig(&da, CHN_T0B), 0U);
    EXPECT_THAT(das, ElementsAre(0, 1'740'283, 1'740'284));
    EXPECT_EQ(CLK_FUNC_IsDaTooBig(das, 3), 1U);
}

}  // namespace
