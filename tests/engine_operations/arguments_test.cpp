// The limits of the operations' arguments, and the frame around them.
#include "bsp/clk/debug.h"
#include "bsp/clk/outputs.h"
#include "bsp/clk/sources.h"
#include "bsp/clk/status.h"
#include "bsp/clk/time_settings.h"
#include "tests/support/engine_test.hpp"

namespace {

using Arguments = StartedEngineTest;
using Values = std::vector<uint32_t>;

/// An operation with the lowest and the highest value of each argument.
struct Limits {
    // The number of parameters is deduced from the function pointer, which lets setters with one,
    // two or three arguments share a table behind a single call signature.
    template <typename... Parameters>
    Limits(const char *words, uint32_t (*operation)(Parameters...), Values low, Values high)
        : name(words),
          lowest(std::move(low)),
          highest(std::move(high)),
          call([operation](const Values &values) {
              // Exactly as many values are copied as the operation has parameters, so a row needs
              // at least that many in both lists. std::apply then spreads the array over the
              // arguments.
              std::array<uint32_t, sizeof...(Parameters)> arguments{};
              std::copy_n(values.begin(), arguments.size(), arguments.begin());
              return std::apply(operation, arguments);
          })
    {}

    std::string name;
    Values lowest, highest;
    std::function<uint32_t(const Values &)> call;
};

std::vector<Limits> setters()
{
    // The names are compared with the console output, which is why some carry the word Debug. One
    // lower limit is ~0U, that is -1 passed as unsigned: one step below it is 0xFFFFFFFE, and the
    // accepted run goes from ~0U through 0 up to 2.
    return {
        {"SetFreqSourceType", CLK_AUX_SetFreqSourceType, {0, 0}, {2, 2}},
        {"SetPllWorkMode", CLK_AUX_SetPllWorkMode, {0, 1}, {2, 3}},
        {"FreSourceChange", CLK_AUX_FreSourceChange, {0, 0}, {2, 1}},
        {"SetTimeSourceType", CLK_AUX_SetTimeSourceType, {0}, {5}},
        {"SetPTPSourceType", CLK_AUX_SetPTPSourceType, {0}, {2}},
        {"SetNeMode", CLK_AUX_SetNeMode, {1}, {5}},
        {"SetRTCFre", CLK_AUX_SetRTCFre, {0}, {2}},
        {"SelectSystemSource", CLK_AUX_SelectSystemSource, {0, 0}, {2, 19}},
        {"SelectExtPllSource", CLK_AUX_SelectExtPllSource, {0, 0}, {1, 19}},
        {"SelectSourceFre", CLK_AUX_SelectSourceFre, {0, 0}, {4, 1}},
        {"Set8kFramePhase", CLK_AUX_Set8kFramePhase, {0, 0}, {18, 3}},
        {"Set8kFramePhaseFP8K14TO17", CLK_AUX_Set8kFramePhaseFP8K14TO17, {14, ~0U}, {17, 2}},
        {"SetFrameFre", CLK_AUX_SetFrameFre, {0, 0}, {18, 1}},
        {"SetClockOutEnable", CLK_AUX_SetClockOutEnable, {0, 0}, {10, 1}},
        {"SetRtcT0", CLK_AUX_SetRtcT0, {0}, {2}},
        {"SetPtpTransport", CLK_AUX_SetPtpTransport, {0}, {3}},
        {"SetDelayComp", CLK_AUX_SetDelayComp, {0, 0}, {1, 65535}},
        {"SetLeapSecond", CLK_AUX_SetLeapSecond, {0}, {255}},
        {"SetExtProtocal", CLK_AUX_SetExtProtocal, {0, 1}, {3, 2}},
        {"SetTodFormat", CLK_AUX_SetTodFormat, {0, 0}, {3, 1}},
        {"Debug SetAcrDirection", CLK_AUX_Debug_SetAcrDirection, {0, 1}, {2, 10}},
        {"Debug SetAcrPllBandWidth", CLK_AUX_Debug_SetAcrPllBandWidth, {12}, {720}},
        {"Debug SetAcrPllPara", CLK_AUX_Debug_SetAcrPllPara, {60, 2}, {240, 10}},
        {"Debug SetAcrPktSelectLen", CLK_AUX_Debug_SetAcrPktSelectLen, {10}, {120}},
        {"Debug SetAcrAcquiringLen", CLK_AUX_Debug_SetAcrAcquiringLen, {5}, {60}},
        {"Debug SetAcrFreqOffsetLen", CLK_AUX_Debug_SetAcrFreqOffsetLen, {40}, {120}},
        {"Debug SetAcrSelMethodDetectPara", CLK_AUX_Debug_SetAcrSelMethodDetectPara, {10, 1}, {40, 10}},
        {"Debug SetAcrJitterGreatPara",
         CLK_AUX_Debug_SetAcrJitterGreatPara,
         {1000, 200, 1},
         {1'000'000'000, 1000, 15}},
    };
}

TEST_F(Arguments, AValueJustOutsideItsRangeIsRefusedBeforeTheLock)
{
    CLK_DEBUG_PrintSwitch(2);
    for (const Limits &limits : setters()) {
        // Adding ~0U is subtracting 1 modulo 2^32, so a lower limit of 0 is tested with
        // 0xFFFFFFFF.
        for (const auto &[edge, outwards] : {std::pair{limits.lowest, ~0U}, std::pair{limits.highest, 1U}}) {
            EXPECT_EQ(limits.call(edge), 0U) << limits.name;
            // Read after the accepted call, which may take the mutex itself; from here on the
            // count has to stand still.
            const uint64_t takes = driver.take_fault.operations();
            for (size_t i = 0; i < edge.size(); ++i) {
                // One argument at a time leaves its range while the others stay at accepted
                // values, so the refusal can be put down to that argument.
                Values outside = edge;
                outside[i] += outwards;
                EXPECT_EQ(limits.call(outside), 1U) << limits.name << ", argument " << i;
                EXPECT_EQ(console(), "CLK AUX " + limits.name + ": CLKCBB ERR PARA\n");
            }
            EXPECT_EQ(driver.take_fault.operations(), takes) << limits.name;
        }
    }
}

TEST_F(Arguments, EverySetterReportsTroubleWithTheMutex)
{
    // A table without functions stands for a driver that was not installed.
    const CLK_SEM_DRV_FUNC_S empty{};
    CLK_DEBUG_PrintSwitch(2);
    for (const Limits &limits : setters()) {
        CLK_AUX_InstallSemDrvFunc(&empty);
        EXPECT_EQ(limits.call(limits.highest), 8U) << limits.name;
        // The spaces around the colon are optional because the setters do not agree on them.
        EXPECT_THAT(console(), MatchesRegex("CLK AUX " + limits.name + " ?: ?CLKCBB SEM DRV NOT INSTALL \n"));

        // The simulated driver has to be back before the faults are armed, because an empty table
        // ends the call earlier, with 8.
        CLK_AUX_InstallSemDrvFunc(&sim::EngineDriver::kSemTable);
        driver.take_fault.fail_next();
        // Both faults are armed at once but strike in turn. The first call fails to take the mutex
        // and returns 9 without reaching the give, so the give fault waits for the second call,
        // which takes the mutex, fails to release it and returns 10. The console therefore shows
        // one line of each kind.
        driver.give_fault.fail_next();
        EXPECT_EQ(limits.call(limits.highest), 9U) << limits.name;
        EXPECT_EQ(limits.call(limits.highest), 10U) << limits.name;
        EXPECT_EQ(console(), "pdrv take sem FAIL \npdrv give sem FAIL \n");
    }
}

TEST_F(Arguments, GettersRefuseNullAndAnIndexPastTheEnd)
{
    // The list needs a single element type, so it holds just the getters whose one parameter is
    // the output pointer.
    for (const auto get :
         {CLK_AUX_GetAcrEnable, CLK_AUX_GetKeepMode, CLK_AUX_GetTimeSourceType, CLK_AUX_GetPTPSourceType,
          CLK_AUX_GetTimeEnable, CLK_AUX_GetDelayMode, CLK_AUX_GetNeMode, CLK_AUX_GetRTCFre, CLK_AUX_GetRtcT0,
          CLK_AUX_GetLeapSecond, CLK_AUX_GetVersion, CLK_AUX_CheckClkCBB, CLK_AUX_GetMainOSCState}) {
        EXPECT_EQ(get(nullptr), 1U);
    }

    // The number beside each getter is its highest valid index, not a count: 2 stands for the
    // three indices 0 to 2.
    const std::pair<uint32_t (*)(uint32_t, uint32_t *), uint32_t> indexed[] = {
        {CLK_AUX_GetFreqSourceType, 2}, {CLK_AUX_GetPllWorkMode, 2}, {CLK_AUX_GetKeepCounter, 2},
        {CLK_AUX_GetFreLcokSuccess, 2}, {CLK_AUX_GetSyncBadFlag, 2}, {CLK_AUX_GetExtProtocal, 3},
        {CLK_AUX_GetTodFormat, 3},      {CLK_AUX_GetPllStatus, 5},
    };
    for (const auto &[get, last] : indexed) {
        uint32_t value = 0;
        // The last index succeeds, the next one is refused, and so is a null output even with the
        // valid index 0. The extra parentheses keep the macro from splitting its argument at the
        // commas inside the braces.
        EXPECT_THAT((std::array{get(last, &value), get(last + 1, &value), get(0, nullptr)}),
                    ElementsAre(0, 1, 1));
    }
}

}  // namespace
