/*
 * Checks what the engine reports about itself and the chip: the self-check's fault bits, the PLL
 * lock bits and the version. The self-check needs a fresh sign of life from the DSP before each
 * run and gathers earlier mailbox and driver trouble, which it then forgets. Its findings and its
 * return code are separate, so the tests look at both.
 */
#include "bsp/clk/status.h"

#include "bsp/clk/time_settings.h"
#include "tests/support/engine_test.hpp"

namespace {

class Status : public StartedEngineTest {
protected:
    /// The chip's test register reads back inverted.
    Status()
    {
        // Starting from a copy keeps the remaining driver entries working. The replacement has no
        // captures, as a plain function pointer requires, and so reaches the real write through
        // the static table.
        CLK_DSP_DRV_FUNC_S table = sim::EngineDriver::kDspTable;
        table.pdrv_tk3904_reg_write = [](uint32_t number, uint16_t value, uint8_t first, uint8_t last) {
            const auto stored = static_cast<uint16_t>(number == 2 ? ~value : value);
            return sim::EngineDriver::kDspTable.pdrv_tk3904_reg_write(number, stored, first, last);
        };
        CLK_AUX_InstallDspDrvFunc(&table);
    }

    /// The self-check's findings, after the DSP program has shown life.
    uint32_t faults(uint32_t expected_code = 0)
    {
        // The mark has to be set again for each check, because a second check without it reports
        // bit 1.
        dsp.word(sim::Dsp::kLiveness) = sim::Dsp::kDspMark;
        // A value with all bits set reveals a check that returns without filling in its findings.
        uint32_t found = ~0U;
        EXPECT_EQ(CLK_AUX_CheckClkCBB(&found), expected_code);
        return found;
    }
};

TEST_F(Status, TheDspMustShowLifeBetweenChecks)
{
    uint32_t found = faults();
    EXPECT_EQ(found, 0U);
    EXPECT_EQ(CLK_AUX_CheckClkCBB(&found), 0U);
    EXPECT_EQ(found, 1U);
}

TEST_F(Status, PastTroubleIsReportedOnce)
{
    dsp.silence.fail_next();
    CLK_AUX_SetLeapSecond(1);
    driver.word_fault.fail_next();
    CLK_AUX_SetLeapSecond(1);
    // The unanswered command accounts for 4 and the failed word access for 8. Reading them clears
    // them, so the next check finds nothing.
    EXPECT_EQ(faults(), 4U + 8U);
    EXPECT_EQ(faults(), 0U);

    // The occupied mailbox gives 4 and the work mode of 0 gives 16, though the check itself still
    // returns 0.
    dsp.word(sim::Dsp::kControl) = sim::Dsp::kCpuMark;
    g_stState.ulPllWorkMode[2] = 0;
    EXPECT_EQ(faults(), 4U + 16U);
}

TEST_F(Status, TheCheckGoesOnAfterAFailureAndReturnsOnlyTheLastReads)
{
    driver.register_fault.fail_next(2);
    EXPECT_EQ(faults(), 2U);
    // The first word access is the one that looks for life, so its failure is reported as 1 as
    // well as 8. When the third access fails instead, the check also returns the driver's 6.
    driver.word_fault.fail_next();
    EXPECT_EQ(faults(), 1U + 8U);
    driver.word_fault.fail_after(2);
    EXPECT_EQ(faults(6), 4U + 8U);

    const CLK_DSP_DRV_FUNC_S empty{};
    // An empty table has null entries, so the check must return 5 before calling through any of
    // them.
    CLK_AUX_InstallDspDrvFunc(&empty);
    EXPECT_EQ(CLK_AUX_CheckClkCBB(nullptr), 5U);
}

TEST_F(Status, LockBitsComeRawFromTheChip)
{
    // Register 0x1728 has every bit but the lowest set and still yields 0, so only bit 0 counts
    // there. The results 0, 1, 0, 1 for PLLs 2 to 5 match bits 3 to 6 of 0x429.
    driver.registers = {{0x1728, 0xFFFE}, {0x1828, 1}, {0x429, 0b101'0000}, {0x210, 3}};
    uint32_t bits[7] = {};
    for (uint32_t pll = 0; pll < 6; ++pll) EXPECT_EQ(CLK_AUX_GetPllStatus(pll, &bits[pll]), 0U);
    EXPECT_EQ(CLK_AUX_GetMainOSCState(&bits[6]), 0U);
    driver.register_fault.fail_next();
    // Aimed at an output that already holds 1, which must survive the failed read.
    EXPECT_EQ(CLK_AUX_GetPllStatus(0, &bits[1]), 6U);
    EXPECT_THAT(bits, ElementsAre(0, 1, 0, 1, 0, 1, 1));
}

TEST_F(Status, VersionIsPrintedAsAnEvent)
{
    uint32_t version = 0;
    CLK_DEBUG_PrintSwitch(1);
    EXPECT_EQ(CLK_AUX_GetVersion(&version), 0U);
    EXPECT_EQ(version, 0x17000018U);
    // The digits of 0x17000018 reappear in the text as B17, D00 and 0018.
    EXPECT_EQ(console(), "Version: M300B17D00FX0018\n");
}

}  // namespace
