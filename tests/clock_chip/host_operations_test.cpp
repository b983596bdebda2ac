// The operations that only a host calls, so that no bring-up runs them.
#include <map>

#include "bsp/chip_reset.h"
#include "bsp/tk3904/alarms.h"
#include "bsp/tk3904/dsp.h"
#include "bsp/tk3904/e1.h"
#include "bsp/tk3904/external_time.h"
#include "bsp/tk3904/outputs.h"
#include "bsp/tk3904/rtc.h"
#include "bsp/tk3904/stamps.h"
#include "tests/clock_chip/chip_test.hpp"

namespace {

// Reduces one driver call to its effect: left_by() gives the registers it left set, read_by() the
// addresses it read. The call under test is the argument, so it has already run when the helper
// empties the log, and both helpers demand a result of 0.
class HostOperations : public ChipTest {
protected:
    using Registers = std::map<uint32_t, uint16_t>;

    /// What a successful call left non-zero. Those registers are cleared again for the next call.
    Registers left_by(uint32_t result)
    {
        EXPECT_EQ(result, 0U);
        Registers left;
        // The log supplies only the addresses; the reported value is what the register holds now.
        // A strobe that went back to 0 is therefore missing from the result, and a register
        // written twice appears once, since the first visit clears it.
        for (const auto &[reg, value] : writes()) {
            if (chip[reg] != 0) left[reg] = std::exchange(chip[reg], 0);
        }
        return left;
    }

    std::vector<uint32_t> read_by(uint32_t result)
    {
        EXPECT_EQ(result, 0U);
        return reads();
    }
};

TEST_F(HostOperations, AResetFailsWhenTheBoardHasNoLineForTheChip)
{
    // The 1 is a mark that a real reset wipes out.
    chip[0x3000] = 1;
    EXPECT_EQ(TK3904_SOC_Reset(0), 0U);
    EXPECT_EQ(chip[0x3000], 0);

    // With 0xFFFFFFFF in all 256 entries no chip has a reset line, and the same call now returns
    // 1.
    const std::vector<uint32_t> no_lines(256, 0xFFFFFFFF);
    ASSERT_EQ(CPLDRST_Cfg(no_lines.data()), 0U);
    EXPECT_EQ(TK3904_SOC_Reset(0), 1U);
}

TEST_F(HostOperations, StrobesComeAfterTheirValues)
{
    // The arguments are split into 16-bit words, high word first: 0x10002 becomes 0, 1, 2 and
    // 0x30004 becomes 3, 4. Bit 0 of 0x517E pulses only when all five words are in place, as an
    // earlier strobe would take over a half-written time.
    EXPECT_EQ(TK3904_RTC_TimeAdj(0x10002, 0x30004, 1), 0U);
    EXPECT_EQ(writes(), (Writes{{0x5178, 0},
                                {0x5179, 1},
                                {0x517A, 2},
                                {0x517B, 3},
                                {0x517C, 4},
                                {0x517E, 2},
                                {0x517E, 3},
                                {0x517E, 2}}));
    // 0x12345 is split into 1 and 0x2345 before bit 2 of 0x5109 pulses.
    EXPECT_EQ(TK3904_RTC_SecheadDownLineDlySet(0x12345), 0U);
    EXPECT_EQ(writes(), (Writes{{0x5114, 1}, {0x5115, 0x2345}, {0x5109, 4}, {0x5109, 0}}));
    // The reset bits are released one at a time, bit 0 before bit 1.
    EXPECT_EQ(TK3904_ZSP_SocReset(0), 0U);
    EXPECT_EQ(writes(), (Writes{{4, 3}, {4, 2}, {4, 0}}));
}

TEST_F(HostOperations, TheLinkToTheOtherBoardIsSetUpAndLeavesItsReset)
{
    // The comparison is exact, so any other written register that stays non-zero, such as a reset
    // still held, would fail it. The first argument, 0x21, arrives in 0x6410.
    EXPECT_EQ(
        left_by(TK3904_RTC_MsBilockI2CIntfInit(0x21, 3, 5)),
        (Registers{{0x209, 4}, {0x514C, 4}, {0x6400, 1}, {0x640F, 3}, {0x6410, 0x21}, {0x6411, 0x185}}));
    EXPECT_EQ(left_by(TK3904_I2C_MsBilockSet(0)),
              (Registers{{0x209, 4}, {0x6400, 1}, {0x640F, 3}, {0x6410, 0x33}, {0x6411, 0x3060}}));
    EXPECT_THAT(left_by(TK3904_TRUNK_MsBilockSet(0)),
                IsSupersetOf(Registers{{0x6400, 2}, {0x5B02, 0x41}, {0x5D07, 3}}));
    // The three modes share 0x5103. left_by() clears it after each call, so each value belongs to
    // one mode alone.
    EXPECT_EQ(left_by(TK3904_RTC_MsBilockSecheadModeSet(0, 1, 0)), (Registers{{0x5103, 0x20}}));
    EXPECT_EQ(left_by(TK3904_RTC_MsBilockSecheadModeSet(1, 1, 0)), (Registers{{0x5103, 0x14}}));
    EXPECT_EQ(left_by(TK3904_RTC_MsBilockSecheadModeSet(2, 1, 1)), (Registers{{0x5103, 0x48}}));
}

TEST_F(HostOperations, TimePortsDifferByChannelAndPairUpTwoApart)
{
    // Receive registers of channel n lie from 0x5800 + n * 0x100 and transmit registers from
    // 0x5C00 + n * 0x100. Channel 3 thus receives at 0x5B02, and channel 1 transmits at 0x5D07.
    EXPECT_THAT(left_by(TK3904_EXTTIME_DclsRxSet(3, 0)), Contains(Pair(0x5B02, 2)));
    EXPECT_THAT(left_by(TK3904_EXTTIME_DclsTxSet(1, 1, 0)), Contains(Pair(0x5D07, 15)));
    EXPECT_THAT(left_by(TK3904_EXTTIME_DclsTxSet(2, 1, 0)), Contains(Pair(0x5E07, 3)));
    // One call sets up two channels that are two apart: input 1 brings in channel 3 (0x5902 and
    // 0x5B02), and output 2 brings in channel 0 (0x5E06 and 0x5C06).
    EXPECT_THAT(left_by(TK3904_EXTTIME_InputPpstodDl2slBisentSet(1, 0)),
                IsSupersetOf(Registers{{0x5902, 0x11}, {0x5B02, 0x21}}));
    EXPECT_THAT(left_by(TK3904_EXTTIME_OutputPpstodDl2slBisentSet(2, 0)),
                IsSupersetOf(Registers{{0x5E06, 0x09}, {0x5C06, 0x11}}));
    // Channel 3 gets different default values from channel 2, in two registers instead of one.
    EXPECT_EQ(left_by(TK3904_EXTTIME_TxDefaultSet(3, 0)), (Registers{{0x5F05, 1}, {0x5F06, 2}}));
    EXPECT_EQ(left_by(TK3904_EXTTIME_TxDefaultSet(2, 0)), (Registers{{0x5E06, 1}}));
    EXPECT_EQ(left_by(TK3904_EXTTIME_RxchannelProSet(1, 3, 0)), (Registers{{0x5902, 2}, {0x5913, 3}}));
    EXPECT_EQ(left_by(TK3904_EXT_ChannelTxModeMasterSet(1, 0, 0)), (Registers{{0x60C, 1}}));

    // The first byte is taken as a plain number and the second as an ASCII digit, so 18 stays 18
    // while '7' becomes 7.
    chip[0x58AC] = 18;
    chip[0x58AD] = '7';
    uint8_t leap[2] = {};
    EXPECT_EQ(TK3904_EXTTIME_RxUtcGspLeapGet(0, leap, 0), 0U);
    EXPECT_THAT(leap, ElementsAre(18, 7));
}

TEST_F(HostOperations, StampChannelsShareRegistersInPairs)
{
    // Channel 6 keeps 0x42 and 7 in 0x6104 and 0x610B, one above the registers 0x6103 and 0x610A
    // that channel 5 uses.
    EXPECT_EQ(left_by(TK3904_I2C_StandbyChannelSet(6, 0x42, 7, 0)),
              (Registers{{0x209, 4}, {0x6104, 0x42}, {0x610B, 7}, {0x6196, 0x33}, {0x6197, 8}, {0x6230, 1}}));
    // The call adds bit 0x80 to the address: 0x12 becomes 0x92.
    EXPECT_EQ(left_by(TK3904_ACR_I2CWorkChannelSet(0x12, 0)), (Registers{{0x6101, 0x92}}));
    EXPECT_EQ(left_by(TK3904_I2C_WorkChannelSelectSet(1, 0)), (Registers{{0x6190, 2}}));
    // Channel 1 above became bit 1 of 0x6190. The value 7 is accepted as well, but leaves no
    // selection bit set.
    EXPECT_THAT(left_by(TK3904_I2C_WorkChannelSelectSet(7, 0)), IsEmpty());

    // Starting from all ones makes the cleared bits visible: 0x6103 loses bit 7 of both bytes,
    // 0x6104 only that of the low byte.
    chip[0x6103] = chip[0x6104] = chip[0x6193] = 0xFFFF;
    EXPECT_EQ(left_by(TK3904_RTC_I2CChnInit()), (Registers{{0x209, 4}, {0x6103, 0x7F7F}, {0x6104, 0xFF7F}}));
}

TEST_F(HostOperations, ClockOutputsAndE1ModesLandInTheirPort)
{
    EXPECT_EQ(left_by(TK3904_T0A_AnaSingleOutput(0, 0)), (Registers{{0x409, 0x30}}));
    EXPECT_EQ(left_by(TK3904_T0A_AnaDiffOutput(1, 0, 0)), (Registers{{0x409, 0x08}}));
    EXPECT_EQ(left_by(TK3904_T0B_AnaDiffOutput(3, 0, 0)), (Registers{{0x412, 0x80}}));
    EXPECT_EQ(left_by(TK3904_2MMODE_OutputSet(1, 0)),
              (Registers{{0x420, 9}, {0x426, 9}, {0x32D1, 1}, {0x34D1, 1}}));
    EXPECT_EQ(left_by(TK3904_2MMODE_InputSet(1, 1, 0)), (Registers{{0x423, 8}, {0x3125, 2}}));
    // Both ports are read back, so a setting that landed in port 0 would show.
    EXPECT_EQ(TK3904_AIS_OutputSet(1, 1, 0), 0U);
    EXPECT_THAT((std::pair{TK3904_AIS_OutputGet(0, 0), TK3904_AIS_OutputGet(1, 0)}), Pair(0, 1));
}

TEST_F(HostOperations, GettersReadTheMonitorOfTheirSource)
{
    uint32_t live = 0;
    uint32_t history = 0;
    EXPECT_THAT(read_by(TK3904_1PPS_LocGet(18, &live, &history, 0)), ElementsAre(0x1342, 0x1343));
    // For T0CPLL the call succeeds without reading a register.
    EXPECT_THAT(read_by(TK3904_PLLX_LockStatusGet(T0CPLL, &live, &history, 0)), IsEmpty());
    EXPECT_THAT(read_by(TK3904_REFSRC_LocGet(13, 0, 0, 0)), ElementsAre(0x1262, 0x1263));
    EXPECT_THAT(read_by(TK3904_MODE_MismatchGet(5, 0, 0)), ElementsAre(0x358A));
    // Channel 2 has its receive block at 0x5A00, and index 5 counts from 0x80 within it.
    EXPECT_THAT(read_by(TK3904_EXTTIME_RxSecondtimeGet(2, 5, 0, 0)), ElementsAre(0x5A85));
    EXPECT_THAT(read_by(TK3904_2MMODE_OutputGet(1, 0, 0)), ElementsAre(0x34D1, 0x420, 0x426));
}

}  // namespace
