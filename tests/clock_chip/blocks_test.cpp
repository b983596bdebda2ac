/*
 * Calls single driver functions of the simulated clock chip without a bring-up and compares their
 * return codes, the registers they leave and the logged reads and writes. The fixture switches the
 * log on, and writes() and reads() empty it, so an expectation covers only the accesses since the
 * last call of the same helper. Failures come from two sources: lock_fault makes a lock operation
 * fail, and chip.raised holds status bits up. Time is simulated, which lets the retry test compare
 * exact durations.
 */
#include "bsp/tk3904/alarms.h"
#include "bsp/tk3904/bringup.h"
#include "bsp/tk3904/e1.h"
#include "bsp/tk3904/external_time.h"
#include "bsp/tk3904/outputs.h"
#include "bsp/tk3904/rtc.h"
#include "bsp/tk3904/stamps.h"
#include "tests/clock_chip/chip_test.hpp"

namespace {

using ChipBlocks = ChipTest;

TEST_F(ChipBlocks, ProgrammingSucceedsAndReportsAFailureInAnyBlock)
{
    // Nothing here reads the access log, so it stays off for these long runs.
    chip.logging = false;
    const uint64_t before = board.time.lock_fault.operations();
    ASSERT_EQ(TK3904_HW_Init(0, 2137, 0), 0U);
    // The number of lock operations in one good run bounds the loop, so that a sampled failure
    // falls inside the sequence: good = 0 fails the first operation, good = 23 the twenty-fourth.
    const uint64_t accesses = board.time.lock_fault.operations() - before;
    for (uint64_t good = 0; good < accesses; good += 23) {  // a sample: each run is long
        board.time.lock_fault.fail_after(good);
        EXPECT_EQ(TK3904_HW_Init(0, 2137, 0), kSequenceFailed) << "access " << good;
    }
}

TEST_F(ChipBlocks, AnEarlyFailureIsNotForgotten)
{
    // The failure hits the first write, the one that would carry 0x3333. The other two words still
    // go out, and the final result must report the lost one although the later writes succeed.
    board.time.lock_fault.fail_next();
    EXPECT_EQ(TK3904_RTC_PtpTimeSet(0x1111'2222'3333, 0), kSequenceFailed);
    EXPECT_EQ(writes(), (Writes{{0x51CD, 0x2222}, {0x51CC, 0x1111}}));
    board.time.lock_fault.fail_next();
    EXPECT_EQ(TK3904_RTC_PtpTimeGet(0, 0), kSequenceFailed);
    board.time.lock_fault.fail_next();
    EXPECT_EQ(TK3904_PLLXO_Init(PLLXO_F_38M, 0), kSequenceFailed);
}

TEST_F(ChipBlocks, ArgumentsOutOfRangeTouchNothing)
{
    // A bad argument gives 5 in this group and 1 in the next, so callers have no common error code
    // to compare with.
    EXPECT_THAT(
        (std::vector{
            TK3904_PLLXO_Init(3, 0), TK3904_T4A_Refsrc_Set(20, 0, 0), TK3904_T4A_Refsrc_Set(0, 10, 0),
            TK3904_STG_ChannelSelectSet(20, 0), TK3904_REFSRC_LocGet(20, 0, 0, 0),
            TK3904_EXTTIME_LocGet(4, 0, 0, 0), TK3904_FP_Output(9, 1, 0), TK3904_FP_Output(0, 2, 0),
            TK3904_RTC_MsBilockIntfModeSet(3), TK3904_RTC_ClkEn(2), TK3904_RTC_I2CChnAddrSet(7, 0),
            TK3904_EXTTIME_OutputPpstodDl2slBisentSet(1, 0), TK3904_I2C_1588TsGet_OneTime(nullptr, 0)}),
        Each(5U));
    EXPECT_THAT(
        (std::vector{TK3904_S1_ByteOutputSet(2, 0, 0, 0), TK3904_OSC_TypeGet(nullptr, 0),
                     TK3904_I2C_1588TsGet(0, nullptr, 0), TK3904_EXTTIME_RxUtcGspLeapGet(0, nullptr, 0)}),
        Each(1U));
    EXPECT_THAT(reads(), IsEmpty());
}

TEST_F(ChipBlocks, KeyTimePointsFollowTheWorkFrequency)
{
    // On the untouched chip, before a work frequency has been set, the call fails and writes
    // nothing.
    EXPECT_EQ(TK3904_RTC_KeyTimepointSet(0), kSequenceFailed);
    EXPECT_THAT(writes(), IsEmpty());
    chip[0x5103] = 0x10;
    // Row n holds the expected contents of 0x5168, 0x5169 and 0x516B for work frequency n.
    const uint16_t cases[][3] = {
        {0x0945, 0x0BF9, 0xE37D}, {0x0773, 0x5939, 0xB6DD}, {0x0B96, 0x4EF9, 0xFF9C}};
    for (uint32_t frequency = 0; frequency < 3; ++frequency) {
        EXPECT_EQ(TK3904_RTC_WorkFreqSet(frequency, 0), 0U);
        EXPECT_EQ(TK3904_RTC_KeyTimepointSet(0), 0U);
        EXPECT_THAT((std::vector{chip[0x5168], chip[0x5169], chip[0x516B]}),
                    ElementsAreArray(cases[frequency]));
    }
}

TEST_F(ChipBlocks, DividersAreWrittenOnlyWhenTheyChange)
{
    EXPECT_EQ(TK3904_SYSPLL_T0B_RefsrcSet(13, 7, 0), 0U);
    EXPECT_EQ(writes(), (Writes{{0x1508, 0x2002}, {0x1509, 0x12FC}, {0x1009, 13}}));
    // The repeated call finds 0x1508 and 0x1509 already at their values and skips them; the source
    // number 13 is written to 0x1009 both times.
    EXPECT_EQ(TK3904_SYSPLL_T0B_RefsrcSet(13, 7, 0), 0U);
    EXPECT_EQ(writes(), (Writes{{0x1009, 13}}));
}

TEST_F(ChipBlocks, PllsRetryAFixedNumberOfTimes)
{
    chip.raised = {{0x255, 1}, {0x429, 0x20}};
    const sim::Duration start = board.time.now();
    EXPECT_EQ(TK3904_PLLXO_Init(PLLXO_F_38M, 0), kSequenceFailed);
    EXPECT_EQ(board.time.now() - start, 550ms);

    // The bits clear 2500 ms into the second init. That call therefore succeeds, and it runs from
    // 550 ms to 3550 ms, 3000 ms in all. The helper captures by reference, so it is joined before
    // the test ends.
    auto &settling = board.time.start([&] {
        board.time.sleep(2500ms);
        chip.raised.clear();
    });
    EXPECT_EQ(TK3904_SYSPLL_T0B_Init(0), 0U);
    EXPECT_EQ(board.time.now() - start, 3550ms);
    board.time.join(settling);
}

TEST_F(ChipBlocks, OutputsAndDelaysLandInTheirChannel)
{
    EXPECT_EQ(TK3904_TOB_AnaSingleOutput(2, 0, 0), 0U);
    // The value 0x200 is refused and adds no entry to the list below. The next call stores its
    // delay of 100 as 15 in 0x5D01 and then strobes it in with 0x5D02 going to 1 and back to 0.
    EXPECT_EQ(TK3904_MS_ClkDlyCompSet(1, 0x200, 0), kSequenceFailed);
    EXPECT_EQ(TK3904_EXTTIME_TxDlySet(1, 0, 100, 0), 0U);
    EXPECT_EQ(TK3904_RTC_I2CChnAddrSet(6, 0x55), 0U);
    EXPECT_EQ(writes(), (Writes{{0x446, 0x30}, {0x5D01, 15}, {0x5D02, 1}, {0x5D02, 0}, {0x6104, 0x55}}));

    // The 1 is an earlier selection. Choosing channel 5 must clear it and set bit 5 - 4 = 1 of
    // 0x6192, which gives 2, so that one working channel remains.
    chip[0x6190] = 1;
    EXPECT_EQ(TK3904_I2C_WorkChannelSet(5, 0x42, 7, 0), 0U);
    EXPECT_THAT((std::vector{chip[0x6103], chip[0x610A], chip[0x6190], chip[0x6192]}),
                ElementsAre(0x42, 7, 0, 2));
}

TEST_F(ChipBlocks, StampsAreJoinedFromTheirWords)
{
    // Each word holds its own index, so a result shows which words it was built from. At seven
    // words a stamp, stamps[2] starts at word 14: words 15 and 16 join to 0x000F0010, and 17 and
    // 18 to 0x00110012. The fraction keeps its 77 because the call does not write it.
    for (uint16_t word = 0; word < 28; ++word) chip[0x5130 + word] = word;
    TIMESTAMPADP_S stamps[4] = {};
    stamps[2].usFracNanoSec = 77;
    EXPECT_EQ(TK3904_I2C_1588TsGet_OneTime(reinterpret_cast<uint8_t *>(stamps), 0), 0U);
    EXPECT_THAT(stamps[2], FieldsAre(0x0EU, 0x000F0010U, 0x00110012U, 77));
    uint16_t correction[4] = {};
    EXPECT_EQ(TK3904_I2C_1588TsGet(TK3904_1588_IIC_STAMP_T2COR, correction, 0), 0U);
    EXPECT_THAT(correction, ElementsAre(10, 11, 12, 13));
}

TEST_F(ChipBlocks, AlarmsComeFromTheRightMonitor)
{
    uint32_t status = 9;
    // Both edges of each range are tried. Up to 33999 the grade is 0, from 34000 to 35799 it is 2
    // and from 35800 it is 1, so the grade does not rise with the count.
    const uint16_t cases[][2] = {{33'999, 0}, {34'000, 2}, {35'799, 2}, {35'800, 1}};
    for (const auto &[counts, grade] : cases) {
        chip[0x12CD] = counts;
        EXPECT_EQ(TK3904_REFSRC_FrOfstStatusGet(12, &status, 0), 0U);
        EXPECT_EQ(status, grade) << counts;
    }
    for (const uint32_t reference : {11, 19, 20})
        EXPECT_EQ(TK3904_REFSRC_FrOfstStatusGet(reference, &status, 0), kSequenceFailed);

    uint32_t first = 9;
    uint32_t second = 9;
    chip[0x210] = 3;
    EXPECT_EQ(TK3904_MS_CrysLocGet(&first, &second, 0), 0U);
    EXPECT_THAT((std::pair{first, second}), Pair(1U, 1U));
    // Only bit 0x40 is set, which shows in the second result and leaves the first at 0.
    chip[0x42A] = 0x40;
    EXPECT_EQ(TK3904_PLLX_LockStatusGet(RPLL, &first, &second, 0), 0U);
    EXPECT_THAT((std::pair{first, second}), Pair(0U, 1U));
}

TEST_F(ChipBlocks, E1BytesAreReversedAndOnlyTheGettersSwapChannels)
{
    // The byte output is refused until TK3904_FRAMER_Init() has run, so the order of these three
    // calls matters.
    EXPECT_EQ(TK3904_S1_ByteOutputSet(0, 0x02, 2, 0), 1U) << "without CRC-4";
    ASSERT_EQ(TK3904_FRAMER_Init(0, 2137, 0), 0U);
    EXPECT_EQ(TK3904_S1_ByteOutputSet(0, 0x02, 2, 0), 0U);
    EXPECT_THAT(std::vector(&chip[0x322C], &chip[0x3231]), ElementsAre(0xFF, 0x44, 0xFF, 0xFF, 0xFF));

    // 0x11 comes back as 0x88, the same bits in reverse order. The setter put channel 0 at 0x322C,
    // whereas the getter looks for channel 0 at 0x355C, in the block of the other channel.
    chip[0x355C] = 0x11;
    EXPECT_EQ(TK3904_S1_ByteGet(0, 1, 0), 0x88);
    EXPECT_EQ(TK3904_S1_ByteGet(2, 1, 0), 5);
    EXPECT_EQ(TK3904_S1_ByteGet(4, 1, 0), 1);
    chip[0x354C] = 0x40;
    EXPECT_EQ(TK3904_EXIT_StateGet(0, 0, 1, 0, 1, 0), 1);
    EXPECT_EQ(TK3904_EXIT_StateGet(0, 0, 1, 1, 0, 0), 0);
    EXPECT_EQ(TK3904_EXIT_StateGet(0, 0, 0, 0, 0, 0), 0);
}

}  // namespace
