/*
 * Checks that getters return what setters stored, and that the trace output tells the truth about
 * it. A table pairs each setter with its getter, while the other tests look at the cases where
 * storing, sending and printing must happen in a certain order. The trace is silent until a print
 * switch selects the kind of line wanted.
 */
#include "bsp/clk/debug.h"
#include "bsp/clk/sources.h"
#include "bsp/clk/time_settings.h"
#include "tests/support/engine_test.hpp"

namespace {

class StoredValues : public StartedEngineTest {
protected:
    static constexpr uint32_t kFailureLines = 2;
    static constexpr uint32_t kChangeLines = 256;

    // Index arguments come before the output pointer, so one helper serves getters with and
    // without an index. The preset ~0U exposes a getter that reports success but writes nothing.
    template <typename Getter, typename... Index>
    static uint32_t read(Getter getter, Index... index)
    {
        uint32_t value = ~0U;
        EXPECT_EQ(getter(index..., &value), 0U);
        return value;
    }
};

TEST_F(StoredValues, EachGetterReadsWhatItsSetterStored)
{
    struct Setting {
        uint32_t (*set)(uint32_t);
        uint32_t (*get)(uint32_t *);
        uint32_t value;  // not the default
    };
    // The rows run in order on one engine. The keep mode is derived from the current state, so it
    // differs from the default whatever that is.
    const Setting settings[] = {
        {CLK_AUX_SetAcrEnable, CLK_AUX_GetAcrEnable, 1},
        {CLK_AUX_SetTimeSourceType, CLK_AUX_GetTimeSourceType, 4},
        {CLK_AUX_SetPTPSourceType, CLK_AUX_GetPTPSourceType, 2},
        {CLK_AUX_SetTimeEnable, CLK_AUX_GetTimeEnable, 0},
        {CLK_AUX_SetDelayMode, CLK_AUX_GetDelayMode, 1},
        {CLK_AUX_SetNeMode, CLK_AUX_GetNeMode, 5},
        {CLK_AUX_SetKeepMode, CLK_AUX_GetKeepMode, g_stState.ulKeepMode ^ 1},
        {CLK_AUX_SetRtcT0, CLK_AUX_GetRtcT0, 2},
        {CLK_AUX_SetAcrAlgorithm, CLK_AUX_GetAcrAlgorithm, 0},
        {CLK_AUX_SetPtpTransport, CLK_AUX_GetPtpTransport, 3},
        {CLK_AUX_SetAcrOperationMode, CLK_AUX_GetAcrOperationMode, 0},
    };
    for (const Setting &setting : settings) {
        SCOPED_TRACE(&setting - settings);
        // Without this check, a row whose value was already in place would pass even if its setter
        // did nothing.
        EXPECT_NE(read(setting.get), setting.value);
        EXPECT_EQ(setting.set(setting.value), 0U);
        EXPECT_EQ(read(setting.get), setting.value);
    }
}

TEST_F(StoredValues, TheCurrentDaIsTheDspsNotTheEngines)
{
    // The two stores get different numbers so that the result tells which one was read.
    g_stSecondInfoFromDsp.slFromDspDA[1] = 1234;
    g_stData.slDacData[1] = 5678;
    int32_t da = 0;
    EXPECT_EQ(CLK_AUX_GetCurrentDA(1, &da), 0U);
    EXPECT_EQ(da, 1234);
}

TEST_F(StoredValues, OnlyAChangeThatTheDspAcceptedIsTraced)
{
    CLK_DEBUG_PrintSwitch(kChangeLines);
    // Mode 1 is already set, so this call succeeds without a trace line. The silenced change to 2
    // leaves mode 1 stored and prints nothing either, which leaves one line, for mode 3.
    EXPECT_EQ(CLK_AUX_SetPllWorkMode(1, 1), 0U);
    dsp.silence.fail_next();
    EXPECT_EQ(CLK_AUX_SetPllWorkMode(1, 2), 4U);
    EXPECT_EQ(read(CLK_AUX_GetPllWorkMode, 1U), 1U);
    EXPECT_EQ(CLK_AUX_SetPllWorkMode(1, 3), 0U);
    EXPECT_EQ(console(), "CLK AUX SetPllWorkMode, ulPllWorkMode is 0x3 ,ulT0Index = 1\n");
}

TEST_F(StoredValues, AFailedCounterWriteIsNamedAndKeepsTheOldRtcFrequency)
{
    CLK_DEBUG_PrintSwitch(kFailureLines);
    // The first half of the counter is written and the second, named L in the message, fails. The
    // frequency code is stored and the DSP told only after both halves, so neither has happened.
    driver.register_fault.fail_after(1);
    EXPECT_EQ(CLK_AUX_SetRTCFre(1), 6U);
    EXPECT_THAT(console(),
                testing::EndsWith("CLK AUX SetRTCFre: CLK DRV WriteTK3904REG 125M L return is 6\n"));
    EXPECT_EQ(g_stState.ulRTCFre, 0U);
    EXPECT_THAT(sent(), IsEmpty());
}

}  // namespace
