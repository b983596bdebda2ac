// The look-up tables and the one-step set-ups that fill them.
#include "tests/phy1548_ptp/fixture.hpp"

namespace {

// Both helpers look at the simulated registers through word(), so the tables are judged by what
// reached the device and not by what the driver reads back.
class PtpLut : public PtpTest {
protected:
    static constexpr int kEgress = 0x3800;  // port 1
    static constexpr int kIngress = 0x3C00;

    /// The low words of key and mask, and the action.
    using Entry = std::array<uint32_t, 3>;

    // The key starts at block + 0x380 and the mask four addresses after it, with eight addresses
    // per index; actions sit one per index from block + 0x300. Ingress entry 3 thus gives 0x3F98,
    // 0x3F9C and 0x3F03.
    static Entry entry(int block, int index)
    {
        return {word(block + 0x380 + 8 * index), word(block + 0x384 + 8 * index),
                word(block + 0x300 + index)};
    }

    struct Row {
        int index;
        uint32_t message;
        uint32_t ingress;
        uint32_t egress;  ///< 0: no entry
    };

    /// Rows from index 4 on are IPv4 entries and have an IPv6 twin.
    static void expect_tables(std::initializer_list<Row> rows)
    {
        // All 16 entries of both directions are compared, so an index without a row must be zero.
        // The exception is entry 15, whose mask is expected to be 0x8000 after every set-up; it
        // has to be filled in before egress is copied from ingress.
        std::array<Entry, 16> ingress{};
        ingress[15] = {0, 0x8000, 0};
        std::array<Entry, 16> egress = ingress;
        const auto put = [&](const Row &row, int index, uint32_t flags) {
            // The message type lies in bits 24 to 27 and the flags in the low bits of both words.
            // Message 8 with flags 0x1 gives key 0x08000001 and mask 0x0F000001.
            ingress.at(index) = {row.message << 24 | flags, 0x0F000000 | flags, row.ingress};
            if (row.egress != 0)
                egress.at(index) = {row.message << 24 | flags, 0x0F000000 | flags, row.egress};
        };
        for (const Row &row : rows) {
            put(row, row.index, row.index < 4 ? 0x1 : 0x7);
            // The twin differs from its row only in the flags, 0xB instead of 0x7, and lies four
            // entries higher: row 7 also fills entry 11.
            if (row.index >= 4) put(row, row.index + 4, 0xB);
        }
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(entry(kIngress, i), ingress.at(i)) << i;
            EXPECT_EQ(entry(kEgress, i), egress.at(i)) << i;
        }
    }
};

TEST_F(PtpLut, FieldsAreShiftedButNotCut)
{
    // Bit 32 of the value is lost, but 0x1F keeps its fifth bit although the tables mask a message
    // type with only four.
    EXPECT_EQ(PHY88E1548_PTP_LutKeyAdjust(PHY1548_PTP_KEY_MessageType, 0x1'0000'001F), 0x1F000000U);
    EXPECT_EQ(PHY88E1548_PTP_LutVldAdjust(PHY1548_PTP_KEY_FlagField), 0xFFFF000000000000);
    EXPECT_EQ(PHY88E1548_PTP_LutVldAdjust(22), 0xFF00U);
    EXPECT_EQ(PHY88E1548_PTP_LutActAdjust(13, 1), 0x20U);
    // Field 23 and action 14 are past the last known ones and give 0; the OR of the three results
    // is 0 only if each of them is.
    EXPECT_EQ(PHY88E1548_PTP_LutKeyAdjust(23, 1) | PHY88E1548_PTP_LutVldAdjust(23) |
                  PHY88E1548_PTP_LutActAdjust(14, 1),
              0U);
}

TEST_F(PtpLut, AnEntryIsWrittenActionLastAndCanBeChangedAndReadBack)
{
    // The 64-bit action is written as its low word alone, and -3 goes out as 0xFFFFFFFD.
    ASSERT_EQ(
        PHY88E1548_PTP_PrgmLutEntry(ptp, 1, 0x2'8000'0001, 0x5'0000'0004, -3, 6, 0x9'8000'0007, 3, kIngress),
        0U);
    EXPECT_THAT(writes, ElementsAre(Written{0x3F98, 0x80000001}, Written{0x3F99, 2},
                                    Written{0x3F9A, 0xFFFFFFFD}, Written{0x3F9C, 4}, Written{0x3F9D, 5},
                                    Written{0x3F9E, 6}, Written{0x3F03, 0x80000007}));

    // The first three values are bits to clear in key, mask and action, the next three are bits to
    // set. The action goes from 7 to 5 when 2 is cleared and to 0x45 when 0x40 is set; the mask
    // loses bit 32 and gains 0x20.
    ASSERT_EQ(PHY88E1548_PTP_LutUpdate(ptp, 1, 1, 0x1'0000'0000, 2, 0x10, 0x20, 0x40, 3, kIngress), 0U);
    EXPECT_THAT(reads, ElementsAre(0x3F99, 0x3F98, 0x3F9A, 0x3F9D, 0x3F9C, 0x3F9E, 0x3F03));

    std::array<int64_t, 3> wide{};
    std::array<int, 2> top{};
    ASSERT_EQ(
        PHY88E1548_PTP_ReadLutEntry(ptp, 1, &wide[0], &wide[1], &top[0], &top[1], &wide[2], 3, kIngress), 0U);
    EXPECT_THAT(wide, ElementsAre(0x2'8000'0010, 0x4'0000'0024, 0x8000'0045));
    // The upper parts of key and mask are not arguments of the update and must come through it
    // unchanged.
    EXPECT_THAT(top, ElementsAre(-3, 6));
}

TEST_F(PtpLut, AnEntryThatCannotBeReadIsNotRewritten)
{
    // The third access is one of the seven reads, so the update has to stop before its first
    // write; otherwise it would store an entry built from incomplete data.
    fail_access(2);
    EXPECT_EQ(PHY88E1548_PTP_LutClearUdp(ptp, 1), 7U);
    EXPECT_THAT(writes, IsEmpty());
    EXPECT_EQ(PHY88E1548_PTP_LutClearUdp(ptp, 1), 0U);
    EXPECT_EQ(entry(kIngress, 0), (Entry{0, 2, 0}));
}

TEST_F(PtpLut, WhatDoesNotFitIsRefusedWithoutTraffic)
{
    EXPECT_EQ(PHY88E1548_PTP_PrgmLutEntry(ptp, 1, 0, 0, 0, 0, 0, 16, kEgress), 2U);
    EXPECT_EQ(PHY88E1548_PTP_LutUpdate(ptp, 1, 0, 0, 0, 0, 0, 0, -1, kEgress), 2U);

    PHY1548_PTP_1STEP_CFG_S list[8] = {{1, 0, 1, PHY1548_PTP_1STEP_OVER_LAYER_IP6_UDP, 0, 0}};
    EXPECT_EQ(PHY88E1548_PTP_1StepConfig(ptp, 1, list, 1, 8), 2U);
    EXPECT_EQ(PHY88E1548_PTP_1StepV2L2Init(ptp, 1, list, -1, 1, 1), 2U);
    // An index or count out of range gives 2, while an element with an unsupported layer or with
    // nothing set gives 1.
    list[0].overLayer = PHY1548_PTP_1STEP_OVER_LAYER_NTP;
    EXPECT_EQ(PHY88E1548_PTP_1StepConfig(ptp, 1, list, 1, 1), 1U);
    list[0] = {};
    EXPECT_EQ(PHY88E1548_PTP_1StepConfig(ptp, 1, list, 1, 1), 1U);
    EXPECT_EQ(mdio.operations(), 0U);
}

TEST_F(PtpLut, OfSeveralMessageTypesTheLastThatADirectionKnowsStays)
{
    // A key holds a single message type, so two types in one element compete for the same entry.
    // Entry 13 ends up with type 8 (Follow_Up) on ingress and type 9 (Delay_Resp) on egress.
    PHY1548_PTP_1STEP_CFG_S list[] = {
        {1, 0, PHY1548_PTP_1STEP_MSG_TYPE_DELAY_RESP | PHY1548_PTP_1STEP_MSG_TYPE_FOLLOWUP, 0,
         PHY1548_PTP_1STEP_ING_ACT_TS_TAG | PHY1548_PTP_1STEP_ING_ACT_HIGH_QUEUE,
         PTP_1STEP_EG_ACT_HIGH_QUEUE},
        {1, 0, PHY1548_PTP_1STEP_MSG_TYPE_SYNC, 0, PHY1548_PTP_1STEP_ING_ACT_LOW_QUEUE, 0},
    };
    ASSERT_EQ(PHY88E1548_PTP_1StepV2L2Init(ptp, 1, list, 13, 2, 1), 0U);
    EXPECT_EQ(entry(kIngress, 13), (Entry{0x08000001, 0x0F000001, 0x4207}));
    EXPECT_EQ(entry(kEgress, 13), (Entry{0x09000001, 0x0F000001, 0xC000}));
    EXPECT_EQ(entry(kIngress, 14), (Entry{0x00000001, 0x0F000001, 0x2007}));
    // The second element asks for no egress action, so its egress entry stays entirely zero.
    EXPECT_EQ(entry(kEgress, 14), Entry{});
}

TEST_F(PtpLut, OrdinaryClockSlave)
{
    // The eight rows stand for twelve ingress entries, four for layer 2 and four IPv4 ones with
    // their twins, and for eleven egress entries because row 1 has none.
    ASSERT_EQ(PHY88E1548_PTP_1588OcSlaveInit(ptp, 1), 0U);
    expect_tables({{0, 0, 0x8207, 0x8100},
                   {1, 8, 0x8207, 0},
                   {2, 1, 0x8207, 0x8000},
                   {3, 3, 0x8207, 0x8000},
                   {4, 0, 0x8207, 0x8200},
                   {5, 2, 0x0007, 0xA000},
                   {6, 1, 0x0007, 0xA000},
                   {7, 3, 0x8207, 0x8200}});
}

TEST_F(PtpLut, EndToEndTransparentClock)
{
    ASSERT_EQ(PHY88E1548_PTP_1588E2ETcInit(ptp, 1), 0U);
    expect_tables(
        {{0, 0, 0x1007, 0x9800}, {1, 1, 0x1007, 0x9800}, {4, 0, 0x1007, 0x9800}, {5, 1, 0x1007, 0x9800}});
}

TEST_F(PtpLut, PeerToPeerTransparentClock)
{
    ASSERT_EQ(PHY88E1548_PTP_1588P2PTcInit(ptp, 1), 0U);
    expect_tables({{0, 0, 0x1027, 0x9800},
                   {1, 8, 0x1027, 0},
                   {2, 2, 0x9207, 0xA000},
                   {3, 3, 0x8207, 0x9800},
                   {4, 0, 0x1007, 0x9800},
                   {5, 1, 0x1007, 0x9800}});
}

}  // namespace
