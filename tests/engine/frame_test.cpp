// The driver tables, the operation frame, the prints and the mailbox.
#include <algorithm>

#include "tests/support/engine_test.hpp"

namespace {

using EngineFrame = EngineTest;

TEST_F(EngineFrame, ReportsAMissingTableOrAFailingMutex)
{
    CLK_DEBUG_PrintSwitch(2);
    // A failed take returns before the frequency is stored, so it keeps 32768. A failed give comes
    // after the store, so 20000 stays although the call reports 10.
    driver.take_fault.fail_next();
    EXPECT_EQ(CLK_AUX_SetDDSFreqT0C(20000), 9U);
    EXPECT_EQ(CLKCBB_DDS_FREQ_T0C, 32768U);
    driver.give_fault.fail_next();
    EXPECT_EQ(CLK_AUX_SetDDSFreqT0C(20000), 10U);
    EXPECT_EQ(CLKCBB_DDS_FREQ_T0C, 20000U);
    EXPECT_EQ(console(), "pdrv take sem FAIL \npdrv give sem FAIL \n");

    // The installers accept incomplete tables and refuse only a null pointer; the gap is noticed
    // at start. Since the semaphore table is still incomplete when start reports 5, the DSP table
    // is checked first.
    const CLK_SEM_DRV_FUNC_S take_only{sim::EngineDriver::kSemTable.pdrv_take_sem, nullptr};
    const CLK_DSP_DRV_FUNC_S empty{};
    EXPECT_EQ(CLK_AUX_InstallSemDrvFunc(&take_only), 0U);
    EXPECT_EQ(start(), 8U);
    EXPECT_EQ(CLK_AUX_InstallDspDrvFunc(&empty), 0U);
    EXPECT_EQ(start(), 5U);
    EXPECT_EQ(CLK_AUX_InstallDspDrvFunc(nullptr), 1U);
    EXPECT_EQ(console(),
              "CLK AUX InitCLKCBB:CLKCBB SEM DRV NOT INSTALL \n"
              "CLK AUX InitCLKCBB:CLKCBB DSP DRV NOT INSTALL \n"
              "CLK AUX InstallDspDrvFunc: CLKCBB ERR PARA\n");

    // Switches on all message groups except 2, so the empty console shows that the messages of
    // these failures belong to group 2.
    CLK_DEBUG_PrintSwitch(~2U);
    uint16_t value = 0;
    EXPECT_EQ(CLK_DRV_ReadDSP(0, &value), 5U);
    EXPECT_EQ(CLK_DRV_WriteDSP(0, 0), 5U);
    EXPECT_EQ(CLK_DRV_ReadTK3904REG(0, &value, 0, 15), 5U);
    EXPECT_EQ(CLK_DRV_WriteTK3904REG(0, 0, 0, 15), 5U);
    EXPECT_EQ(CLK_DEBUG_Read(0, 1), 5U);
    EXPECT_EQ(console(), "");
}

TEST_F(EngineFrame, DarkLogReachesTheHostsSink)
{
    CLK_DEBUG_PrintSwitch(2);
    // Without a sink the call still succeeds and prints the text together with a note.
    EXPECT_EQ(CLK_DRV_DarkLog("lost"), 0U);
    EXPECT_EQ(console(), "CLK DRV DarkLog: lost \nCLK DRV DarkLog:CLKCBB DARK LOG NOT INSTALL \n");

    std::string log;
    // The third field is handed to the sink as self, which lets a lambda without captures reach
    // the string.
    const CLK_DFX_DRV_FUNC_S sinks{[](char *text, void *self) { *static_cast<std::string *>(self) += text; },
                                   nullptr, &log};
    // Marks access as taken, so the next installation prints the clash warning but is carried out
    // all the same.
    CLK_FUNC_ApplyAccess();
    EXPECT_EQ(CLK_AUX_InstallDfxDrvFunc(&sinks), 0U);
    // The %s must come through unchanged in the sink and on the console, which shows that the text
    // is not used as a format.
    EXPECT_EQ(CLK_DRV_DarkLog("100%s"), 0U);
    EXPECT_EQ(log, "100%s");
    EXPECT_EQ(console(), "WARNING:AUX CLASH!\nCLK DRV DarkLog: 100%s \n");
}

TEST_F(EngineFrame, PrintInfoIgnoresTheMaskAndShowsSignedValues)
{
    // The negative value must be printed as -5, not as a large unsigned number.
    g_stData.slDelayDataP = -5;
    g_stData.slDelayDataN = 7;
    CLK_DEBUG_PrintInfo();
    const std::string text = console();
    EXPECT_THAT(text, HasSubstr("\ndelayP is -5,delayN is 7 \n"));
    EXPECT_EQ(std::ranges::count(text, '\n'), 18);
}

class Mailbox : public EngineTest {
protected:
    uint32_t exchange() { return CLK_DRV_SendDspCmd(29, input.data(), output.data()); }

    /// Two looks at the control word, the command word, the post, and the words of both areas.
    static constexpr uint64_t kAccesses = 4 + 70 + 100;

    sim::Dsp::Input input{};
    sim::Dsp::Output output{};
};

TEST_F(Mailbox, MovesEveryWordAndStopsAtTheFirstFailingAccess)
{
    // Only the last word of each area is marked, so a copy that ends one word early is noticed.
    input.back() = 0x1234;
    dsp.edit_output = [](uint16_t, sim::Dsp::Output &reply) { reply.back() = 0x5678; };
    EXPECT_EQ(exchange(), 0U);
    EXPECT_EQ(dsp.log.at(0).input, input);
    EXPECT_EQ(output.back(), 0x5678);
    EXPECT_EQ(driver.word_fault.operations(), kAccesses);

    for (const uint32_t code : {4U, 6U, 7U}) {
        // Fails each of the 174 accesses in turn, for three error codes. The exchange must return
        // the code unchanged and stop there: good + 1 operations mean neither a retry nor a
        // closing access.
        for (uint64_t good = 0; good < kAccesses; ++good) {
            const uint64_t before = driver.word_fault.operations();
            // Cleared in each round, otherwise a flag left by an earlier failure would satisfy the
            // check.
            g_strClkCbbCheck = {};
            driver.failure_code = code;
            driver.word_fault.fail_after(good);
            ASSERT_EQ(exchange(), code) << good;
            ASSERT_EQ(driver.word_fault.operations() - before, good + 1);
            ASSERT_THAT(g_strClkCbbCheck, FieldsAre(0U, code == 4 ? 0U : 1U));
        }
    }
}

TEST_F(Mailbox, BusyDspGetsThreeLooksAndNoWrite)
{
    CLK_DEBUG_PrintSwitch(1);
    // The mark makes the mailbox look taken. The exchange looks three times and gives up without
    // writing, so the pending content stays intact.
    dsp.word(sim::Dsp::kControl) = sim::Dsp::kCpuMark;
    EXPECT_EQ(exchange(), 4U);
    EXPECT_EQ(driver.word_fault.operations(), 3U);
    EXPECT_EQ(g_strClkCbbCheck.ulMailBoxAbnFlag, 1U);
    EXPECT_EQ(console(), "CLK DRV SendDspCmd: ACCESS DSP ERRO \n");
}

TEST_F(Mailbox, SilentDspIsAFailureAndLeavesTheMailboxFree)
{
    CLK_DEBUG_PrintSwitch(1);
    dsp.silence.fail_next();
    EXPECT_EQ(exchange(), 4U);
    // One look at the control word, 70 input words with command and post, 10,000 looks for the
    // answer, and one last access that frees the mailbox. Without that last one the next exchange
    // would find it busy.
    EXPECT_EQ(driver.word_fault.operations(), 1 + 72 + 10'000 + 1U);
    EXPECT_EQ(g_strClkCbbCheck.ulMailBoxAbnFlag, 1U);
    EXPECT_EQ(console(), "CLK DRV SendDspCmd: ACCESS DSP ERRO \n");
    EXPECT_EQ(exchange(), 0U);
}

TEST_F(Mailbox, CarriesOnlyTheWordsBeyondThePort)
{
    uint16_t near = 0;
    uint16_t far = 0;
    // 0x2BFFF is the last address reached directly; 0x2C000 is the first that needs a command. The
    // mailbox carries the address in two halves, 2 and 0xC000, with command 6 for a write and 7
    // for a read.
    EXPECT_EQ(CLK_DRV_WriteDSP(0x2BFFF, 11), 0U);
    EXPECT_EQ(CLK_DRV_WriteDSP(0x2C000, 22), 0U);
    EXPECT_EQ(CLK_DRV_ReadDSP(0x2BFFF, &near), 0U);
    EXPECT_EQ(CLK_DRV_ReadDSP(0x2C000, &far), 0U);
    EXPECT_EQ(near, 11);
    EXPECT_EQ(far, 22);
    EXPECT_THAT(sent(), ElementsAre(Sent{6, 2, 0xC000, 22}, Sent{7, 2, 0xC000}));
}

TEST_F(Mailbox, DumpTakesTheEngineMutexOnlyForMailboxReads)
{
    CLK_DEBUG_PrintSwitch(1);
    dsp.word(0x20000) = 0xAB;
    dsp.word(0x2C001) = 0xCD;
    // Stays armed through the direct read at 0x20000, which takes no mutex, and strikes at the
    // first mailbox read, which returns 9. The repeated call then succeeds.
    driver.take_fault.fail_next();
    EXPECT_EQ(CLK_DEBUG_Read(0x20000, 1), 0U);
    EXPECT_EQ(CLK_DEBUG_Read(0x2C000, 2), 9U);
    EXPECT_EQ(CLK_DEBUG_Read(0x2C000, 2), 0U);
    // A count of 101 is refused without printing anything.
    EXPECT_EQ(CLK_DEBUG_Read(0x20000, 101), 1U);
    EXPECT_EQ(console(),
              "CLK DEBUG Read: 0x00020000: 0x000000ab \n"
              "CLK DEBUG Read: 0x2c000: 0x00000000 \n"
              "CLK DEBUG Read: 0x2c001: 0x000000cd \n");
}

}  // namespace
