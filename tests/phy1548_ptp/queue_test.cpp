/*
 * Checks how time stamps are taken from a port's hardware queues, which a simulated unit fills. A
 * stamp occupies seven words, and reading a word removes it, so words left over show exactly how
 * much a call has consumed. A search pops entry after entry until one matches or shows that the
 * wanted one cannot follow, which makes the order of the searches within a test matter.
 */
#include "tests/phy1548_ptp/fixture.hpp"

namespace {

using Unit = sim::Ptp1588Unit;

class PtpQueue : public PtpTest {
protected:
    static constexpr Unit::Queue kQueue{.port = 2};

    /// Delay_Req stamps whose nanoseconds are 100 times their sequence id.
    void queue(std::initializer_list<uint16_t> ids)
    {
        for (const uint16_t id : ids) unit().push(kQueue, {id, 1, {77, 100U * id}});
    }

    uint32_t search(uint16_t id, uint16_t message = 1)
    {
        // The marker tells a stamp that was cleared, which reads 0, from one that was never
        // touched.
        stamp.nanoseconds = 0xBAD;
        return PHY88E1548_PTP_GetTsTsq(ptp, 2, PHY1548_PTP_BLK_EGR, PHY1548_PTP_1STEP_QUEUE_TYPE_LOW, id,
                                       message, &stamp);
    }

    size_t words_left() { return unit().words(kQueue).size(); }

    PHY1548_PTP_1STEP_TS_U stamp{};
    PHY1548_PTP_TSQUEUE_S entry{};
};

TEST_F(PtpQueue, APoppedEntryIsDecoded)
{
    unit().push({1, Unit::Priority::kHigh, Unit::Direction::kIngress},
                {0xBEEF, 3, {0x1234'5678'9ABC, 0x3B9AC9FF}, 0x42, 5});
    EXPECT_EQ(PHY88E1548_PTP_GetTsqhUsage(ptp, 1, PHY1548_PTP_BLK_IGR), 7);
    EXPECT_EQ(PHY88E1548_PTP_GetTsqlUsage(ptp, 1, PHY1548_PTP_BLK_IGR), 0);
    EXPECT_EQ(PHY88E1548_PTP_GetTsqhUsage(ptp, 1, PHY1548_PTP_BLK_EGR), 0);

    // The two 99s must survive, since the hardware entry has no value for these fields.
    entry.Stampnum = entry.ts.reserv = 99;
    ASSERT_EQ(PHY88E1548_PTP_GetTsqh(ptp, 1, PHY1548_PTP_BLK_IGR, &entry), 0U);
    EXPECT_THAT(entry, FieldsAre(0xBEEF, 99, 0x42, 5, 3, 0, _));
    EXPECT_EQ(entry.ts.nanoseconds, 0x3B9AC9FFU);
    // The 48 bits of seconds are split into the upper 16, 0x1234, and the lower 32, 0x56789ABC.
    EXPECT_EQ(entry.ts.topseconds, 0x1234);
    EXPECT_EQ(entry.ts.reserv, 99);
    EXPECT_EQ(entry.ts.seconds, 0x56789ABCU);
}

TEST_F(PtpQueue, ASearchDiscardsOlderEntriesAndTheOneThatEndsIt)
{
    queue({3, 5, 7, 9, 11, 13});
    // Entries 3 and 5 are consumed here. The search for 6 then takes 7, is ended by it and loses
    // it, so 9 is next.
    EXPECT_EQ(search(5), 0U);
    EXPECT_EQ(stamp.nanoseconds, 500U);

    EXPECT_EQ(search(6), 1U);
    EXPECT_EQ(stamp.nanoseconds, 0U);
    EXPECT_EQ(console(),
              "tsQueue.seqId=7 seqId=6,tsQueue.msgId=1 msgId=1 numhwords=0x4, g_ulPhyMdioErr=0\r\n");

    EXPECT_EQ(search(9, 2), 1U) << "another message type";
    // Entry 9 is gone although only its message type differed; 11 and 13 remain, two times seven
    // words.
    EXPECT_EQ(words_left(), 14U);
    EXPECT_EQ(search(20), 1U);
    EXPECT_EQ(words_left(), 0U);
}

TEST_F(PtpQueue, ABrokenEntryIsDiscardedOnlyWhenItIsAlone)
{
    queue({4});
    // Ten words are one whole entry and three stray words. The length is reported, yet the entry
    // is still found; the three words left are then discarded, as no entry can be made of them.
    unit().words(kQueue).resize(10);
    EXPECT_EQ(search(4), 0U);
    EXPECT_EQ(console(), "TS queue Error! numhword=0xa \r\n");

    EXPECT_EQ(search(4), 1U);
    EXPECT_EQ(console(), "TS queue Error! numhword=0x3 \r\nTS queue is empty\n");
    EXPECT_EQ(stamp.nanoseconds, 0xBADU);
    EXPECT_EQ(words_left(), 0U);
}

TEST_F(PtpQueue, AFailedReadOfATimeWordSpoilsAMatch)
{
    queue({4});
    mdio.fail_after(2 * kTransfersPerAccess + 3);  // the second word, once it has left the queue
    EXPECT_EQ(search(4), 7U);
    EXPECT_EQ(g_ulPhyMdioErr, 1U);
    // The remaining words are still popped after the failure, so the next entry starts at a word
    // boundary of its own.
    EXPECT_EQ(words_left(), 0U);
}

TEST_F(PtpQueue, APartialPopDecodesTheRestAsZero)
{
    queue({4});
    entry.seqId = 99;
    EXPECT_EQ(PHY88E1548_PTP_GetTsqlPart(ptp, 2, PHY1548_PTP_BLK_EGR, 2, &entry), 0U);
    // Two of the seven words are enough for the nanoseconds, 100 times 4; the old sequence id 99
    // is overwritten with 0 and not kept.
    EXPECT_EQ(entry.ts.nanoseconds, 400U);
    EXPECT_EQ(entry.seqId, 0);
    EXPECT_EQ(words_left(), 5U);
}

TEST_F(PtpQueue, BadArgumentsCauseNoTraffic)
{
    EXPECT_EQ(PHY88E1548_PTP_GetTsQueue(ptp, 4, 0, 0, &entry), 2U);
    EXPECT_EQ(PHY88E1548_PTP_GetTsQueue(ptp, 0, 2, 0, &entry), 2U);
    EXPECT_EQ(PHY88E1548_PTP_GetTsQueue(ptp, 0, 0, 2, &entry), 2U);
    EXPECT_EQ(PHY88E1548_PTP_GetTsQueue(ptp, 0, 0, 0, nullptr), 2U);
    EXPECT_EQ(PHY88E1548_PTP_GetTsqhPart(ptp, 0, 0, 9, &entry), 2U);
    // The usage calls have no error code: a bad block looks like an empty queue.
    EXPECT_EQ(PHY88E1548_PTP_GetTsqlUsage(ptp, 0, 2), 0);
    EXPECT_EQ(mdio.operations(), 0U);
}

}  // namespace
