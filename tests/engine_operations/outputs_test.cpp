/*
 * Checks the clock and frame output setters by what they leave in the chip's registers, in the
 * DSP's words and among the commands sent. The register comparisons name the whole map, so a write
 * to an unexpected register fails a test as surely as a missing one. Injected faults cut a call
 * short at a chosen access, which shows the order of its steps.
 */
#include "bsp/clk/outputs.h"

#include "tests/support/engine_test.hpp"

namespace {

using Outputs = StartedEngineTest;

TEST_F(Outputs, TheDspHearsOfAReferenceOnlyOnceTheChipHasIt)
{
    EXPECT_EQ(CLK_AUX_SelectSystemSource(1, 13), 0U);
    EXPECT_EQ(CLK_AUX_SelectExtPllSource(1, 19), 0U);
    // Fails one register access and is then spent. The call returns 6 and neither the register map
    // nor the command list shows index 2, so the chip is written first and the DSP is told only
    // after success.
    driver.register_fault.fail_next();
    EXPECT_EQ(CLK_AUX_SelectSystemSource(2, 4), 6U);
    EXPECT_THAT(driver.registers, ElementsAre(Pair(0x1009, 13), Pair(0x100C, 19)));
    // Of the two successful selections only the system source produces a command.
    EXPECT_THAT(sent(), ElementsAre(Sent{15, 1, 13}));

    EXPECT_EQ(CLK_AUX_SelectSourceFre(4, 1), 0U);
    EXPECT_EQ(dsp.word(0x803D), 245);
}

TEST_F(Outputs, FrameSettingsChangeTheirFieldAndClearTheUpperByte)
{
    const struct {
        // Each call starts from 0xFFFF, so the expected word shows which bits it clears.
        // Set8kFramePhase(15, 2) gives 0x00EF: the upper byte goes to zero and bit 4 is the only
        // one lost below it. For the FP8K14TO17 calls the top two bits of the low byte read 0 for
        // -1 and 2 for 1.
        std::function<uint32_t()> call;
        uint32_t word;
        uint16_t expected;
    } cases[] = {
        {[] { return CLK_AUX_Set8kFramePhaseFP8K14TO17(14, -1); }, 0x8042, 0x3F},
        {[] { return CLK_AUX_Set8kFramePhaseFP8K14TO17(17, 1); }, 0x803F, 0xBF},
        {[] { return CLK_AUX_Set8kFramePhase(15, 2); }, 0x8041, 0xEF},
        {[] { return CLK_AUX_Set8kFramePhase(18, 1); }, 0x5118, 0xDF},
        {[] { return CLK_AUX_SetFrameFre(16, 0); }, 0x8040, 0xF7},
        {[] { return CLK_AUX_SetFrameFre(13, 0); }, 0x5118, 0xBF},
    };
    for (const auto &[call, word, expected] : cases) {
        dsp.word(word) = 0xFFFF;
        // The setter reads the word before writing it, so the first attempt must stop at the read.
        // The same call then succeeds because the fault is used up.
        driver.word_fault.fail_next();
        EXPECT_EQ(call(), 6U);
        EXPECT_EQ(dsp.word(word), 0xFFFF) << "written after a failed read";
        EXPECT_EQ(call(), 0U);
        EXPECT_EQ(dsp.word(word), expected);
    }
}

TEST_F(Outputs, TheSlavesPhaseIsStrobedAfterItIsWritten)
{
    EXPECT_EQ(CLK_AUX_Set8kFramePhaseMasterToSlave(-1), 5U);
    EXPECT_THAT(driver.registers, IsEmpty());
    // Two accesses pass and the third fails, which leaves 0x5109 at 2. A complete call brings it
    // back to 0.
    driver.register_fault.fail_after(2);
    EXPECT_EQ(CLK_AUX_Set8kFramePhaseMasterToSlave(200), 6U);
    EXPECT_THAT(driver.registers, ElementsAre(Pair(0x5109, 2), Pair(0x5118, 200)));
    EXPECT_EQ(CLK_AUX_Set8kFramePhaseMasterToSlave(7), 0U);
    EXPECT_THAT(driver.registers, ElementsAre(Pair(0x5109, 0), Pair(0x5118, 7)));
}

TEST_F(Outputs, EachOutputHasAFieldOfItsOwn)
{
    // The calls build up bits in shared registers, so a setter that overwrote its neighbour's
    // field would lose bits set earlier in the loop.
    for (uint32_t output = 0; output <= 10; ++output)
        EXPECT_EQ(CLK_AUX_SetClockOutEnable(output, output < 5 ? 3 : 1), 0U);
    EXPECT_EQ(CLK_AUX_SetClockOutEnable(CHN_OUT_T0B_SCK3, HIGH_VOLT), 0U);
    EXPECT_EQ(CLK_AUX_SetFrameOutEnable(8, 1), 0U);
    EXPECT_EQ(CLK_AUX_SetFrameOutEnable(0, 2), 5U);
    EXPECT_THAT(driver.registers,
                ElementsAre(Pair(0x23A, 0x4000), Pair(0x409, 0x3C), Pair(0x412, 0xF0), Pair(0x446, 0x7F)));
}

TEST_F(Outputs, CompensationIsCutTo16BitsAndExistsForTwoT0s)
{
    // 0x101FF is 66047, but its low 16 bits are 511, which is accepted, while 512 is refused with
    // 5. Index 2 is answered with 7.
    EXPECT_EQ(CLK_AUX_SetCompensate(1, 0x101FF), 0U);
    EXPECT_EQ(CLK_AUX_SetCompensate(0, 512), 5U);
    EXPECT_EQ(CLK_AUX_SetCompensate(2, 1), 7U);
    EXPECT_THAT(driver.registers, ElementsAre(Pair(0x1520, 511)));
}

}  // namespace
