/*
 * Runs the bring-up of the simulated clock chip, either inside the whole board start with
 * BSP_SoRoot() or alone with TK3904_Init_OneStep(), and checks the loaded DSP memory, the
 * registers, the task and the console text. A failure test first damages one thing, such as an
 * image file, a mapping or a status bit, and then starts the board. Tests that call
 * TK3904_Init_OneStep() directly need start_buses() before it. The last test uses ChipTest instead
 * and works on a chip that was not brought up.
 */
#include "bsp/tk3904/bringup.h"

#include <cmath>

#include "bsp/clk/acr.h"
#include "bsp/clk/engine.h"
#include "bsp/clk/records.h"
#include "bsp/clk/sources.h"
#include "bsp/os.h"
#include "bsp/start.h"
#include "sim/devices/cpld.hpp"
#include "sim/devices/uio.hpp"
#include "sim/host/imports.hpp"
#include "tests/clock_chip/chip_test.hpp"

namespace {

using sim::Operation;
using sim::Tk3904;

// Unlike ChipTest, this fixture starts no buses and discards no console text, so a test sees the
// start from its very beginning.
class BringUp : public BoardTest {
protected:
    // Two image bytes share one DSP word, low byte first: byte 5 is the upper half of word start +
    // 2.
    void expect_in_dsp(const char *path, uint32_t start)
    {
        const std::string &image = board.files.plain(path).content;
        std::string loaded;
        for (uint32_t at = 0; at < image.size(); ++at)
            loaded += static_cast<char>(chip.dsp.word(start + at / 2) >> (at % 2 * 8));
        EXPECT_EQ(loaded, image) << path;
    }

    // A failed clock chip must not stop the board: the FAIL line follows the message directly, yet
    // the console still ends with the success text. No task and no held lock may remain. An empty
    // message leaves only the FAIL line to be checked.
    void expect_failed_start(const std::string &message)
    {
        BSP_SoRoot();
        EXPECT_THAT(console(), AllOf(HasSubstr(message + "\r\nInitializing TK3904:FAIL\r\n"),
                                     EndsWith("sucessful!\r\n")));
        // Lets simulated time pass first, so that a thread started by mistake has had a chance to
        // show up.
        board.time.sleep(1ms);
        EXPECT_THAT(board.time.thread_names(), Not(Contains("tk3904")));
        EXPECT_EQ(board.time.held_locks(), 0);
    }

    Tk3904 &chip = board.device<Tk3904>();
};

TEST_F(BringUp, LoadsTheDspProgramsTheChipAndStartsTheTask)
{
    // Junk in these two words must be zero after the start, which shows that the load also clears
    // memory the image does not fill.
    chip.dsp.word(0x13FFF) = chip.dsp.word(0x2BFFF) = 0xDEAD;
    BSP_SoRoot();
    EXPECT_THAT(console(), HasSubstr("\r\nInitializing TK3904:OK \r\n"));
    expect_in_dsp(Tk3904::kProgramImage, 0);
    expect_in_dsp(Tk3904::kDataImage, 0x20000);
    EXPECT_EQ(chip.dsp.word(0x13FFF) | chip.dsp.word(0x2BFFF), 0);

    EXPECT_EQ(chip[0x1420], 24) << "this board's delay compensation";
    EXPECT_EQ(chip[0x6192], 1) << "channel 4 is the working one";
    EXPECT_EQ(chip[0x12E0], 0x25A8);
    EXPECT_EQ(board.device<sim::Cpld>()[0x686], 3);
    EXPECT_THAT(sim::host::commands(), AllOf(Contains(Field(&cmdline_t::command, StrEq("zsp read"))),
                                             Not(Contains(Field(&cmdline_t::command, StrEq("zsp set"))))));

    // After this delay the task is counting, and a span of ten seconds must add exactly ten.
    board.time.sleep(1500ms);
    const uint32_t seconds = g_ulTk3904SecCnt;
    board.time.sleep(10s);
    EXPECT_EQ(g_ulTk3904SecCnt, seconds + 10);
    EXPECT_THAT(board.time.thread_names(), Contains("tk3904"));
}

TEST_F(BringUp, AcrReachesNormalTrackingThroughTheMemoryPort)
{
    // The oscillator starts 100 ppb off. Tracking has to bring the remaining error below 50 ppb in
    // either direction.
    chip.dsp.oscillator_ppb = 100;
    start_buses();
    ASSERT_EQ(TK3904_Init_OneStep(0), 0U);
    ASSERT_EQ(CLK_AUX_SetFreqSourceType(CHN_T0A, 2), 0U);
    pthread_t task{};
    const auto body = [](void *) -> void * {
        TK3904_Task();
        return nullptr;
    };
    ASSERT_EQ(BSP_taskCreate("TK3904", &task, body, nullptr), 0);

    // The wait ends as soon as this mode is reached. The limit of 5000 simulated seconds turns a
    // mode that never comes into a failed expectation instead of a hang.
    constexpr uint32_t kNormal = 3;
    while (g_st3eAcrState.ulACRMode[0] != kNormal && board.time.now() < 5000s) board.time.sleep(10s);
    EXPECT_EQ(g_st3eAcrState.ulACRMode[0], kNormal);
    EXPECT_LT(std::abs(chip.dsp.frequency_error_ppb(CHN_T0A)), 50);
}

TEST_F(BringUp, SucceedsAlthoughNoPllLocks)
{
    start_buses();
    // These status bits keep the PLLs from locking. The failure is only printed, and the init
    // still returns 0.
    chip.raised = {{0x255, 1}, {0x258, 1}, {0x429, 0x60}};
    EXPECT_EQ(TK3904_Init_OneStep(0), 0U);
    EXPECT_THAT(console(), HasSubstr("drv_tk3904_syspll_t0b_init FAIL 2"));
}

TEST_F(BringUp, NamesWhatIsWrongWithAnImageAndLeavesNothingOpen)
{
    start_buses();
    const size_t open_before = board.files.open_descriptors();
    const std::tuple<const char *, Operation, const char *> cases[] = {
        {Tk3904::kProgramImage, Operation::kOpen, "Open file imem fail\r\n"},
        {Tk3904::kProgramImage, Operation::kMap, "Mmap file imem fail\r\n"},
        {Tk3904::kDataImage, Operation::kOpen, "Open file dmem fail\r\n"},
        {Tk3904::kDataImage, Operation::kMap, "Mmap file dmem fail\r\n"},
    };
    for (const auto &[path, operation, message] : cases) {
        board.files.at(path).fault_on(operation).fail_next();
        EXPECT_EQ(TK3904_Init_OneStep(0), 1U);
        EXPECT_THAT(console(), EndsWith(message));
        // A failed map comes after a successful open, so this count shows that the file was closed
        // again.
        EXPECT_EQ(board.files.open_descriptors(), open_before);
    }
}

TEST_F(BringUp, FailsWithoutAnImage)
{
    board.files.remove(Tk3904::kDataImage);
    expect_failed_start(
        "Tk3904 get firmware file len [/mnt/squash/file/zsp_d.bin] fail \r\nGet file len fail\r\n");
}

TEST_F(BringUp, FailsWithAnEmptyImage)
{
    // A length of 0 ends the start with the same closing message as a missing file.
    board.files.plain(Tk3904::kProgramImage).content.clear();
    expect_failed_start("Get file len fail\r\n");
}

TEST_F(BringUp, FailsWithoutTheWindow)
{
    // The first four mappings succeed and the fifth, the one for the clock chip, fails.
    board.device<sim::Uio>().fault_on(Operation::kMap).fail_after(4);
    expect_failed_start("TK3904 get Uio Map Address fail!\r\nSelf test fail\r\n");
}

TEST_F(BringUp, FailsWithAnOversizedImageAndKeepsTheDspInReset)
{
    // One byte more than 0x18000, which is 0xC000 words and would end exactly at 0x2BFFF.
    board.files.plain(Tk3904::kDataImage).content.resize(0x18001);
    expect_failed_start("");
    EXPECT_EQ(chip[4], 1);
}

TEST_F(BringUp, FailsOnAParityErrorAndKeepsTheDspInReset)
{
    chip.raised[0x277] = 2;
    expect_failed_start("");
    EXPECT_EQ(chip[4], 1);
}

TEST_F(BringUp, FailsWithADeadPort)
{
    chip.port_busy.fail_always();
    expect_failed_start("");
}

TEST_F(BringUp, FailsWithAProgramOfAnotherVersion)
{
    // The hook swaps the version word as the DSP starts, after the images are loaded, so the
    // version check fails and not the load.
    chip.on_dsp_start = [&] { chip.dsp.word(sim::Dsp::kVersionLow) = 0x17; };
    expect_failed_start("");
}

using EngineBinding = ChipTest;

TEST_F(EngineBinding, RestartsBesideARunningDspAndLeavesAHeldMutexHeld)
{
    EXPECT_EQ(TK3904_CBB_DrvSoftInit(0), 0);
    EXPECT_EQ(TK3904_Alg_SecondProcess(), 0U);

    ASSERT_EQ(TK3904_SEM_TakeCbbRw(), 0U);
    // Creating the mutex again while it is held must succeed without replacing it; the failing
    // trylock shows that it is still locked. It is given back because the fixture expects no held
    // locks at the end.
    EXPECT_EQ(TK3904_SEM_CreateCbbRw(0), 0U);
    EXPECT_NE(pthread_mutex_trylock(&g_semTK3904DescCCB), 0);
    TK3904_SEM_GiveCbbRw();
}

}  // namespace
