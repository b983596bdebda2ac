// The time-stamp queues of a PTP block.
#include "bsp/phy/88e1548_ptp/queue.h"

#include <array>

#include "bsp/drv/phy/88e1548/ptp/unit.hpp"

using namespace bsp;
using namespace bsp::phy1548;
using namespace bsp::phy1548::ptp;

uint32_t g_ulPhyMdioErr = 0;

namespace {

/// The words of an entry, in the order in which they are read.
enum EntryWord { kNsHigh, kNsLow, kSecondsTop, kSecondsHigh, kSecondsLow, kSequenceId, kHeader, kEntryWords };

constexpr Bits kMessageId{0, 3};
constexpr Bits kTransportSpecific{4, 7};
constexpr Bits kDomainNumber{8, 15};

constexpr uint32_t kLongestPart = 8;

bool block_exists(uint32_t port, PHY1548_PTP_BLK_E direction)
{
    return PHY88E1548_PTP_GetBaseAddrId(port, direction) != kNoBlock;
}

uint16_t data_register(uint32_t port, PHY1548_PTP_BLK_E direction, PHY1548_TSQUEUE_E queue)
{
    return block_base(port, direction) +
           control_register(queue == PHY1548_HIGH_TSQUEUE ? TSQH_DATA : TSQL_DATA);
}

int fill_level(const Unit &unit, PHY1548_PTP_BLK_E direction, PHY1548_TSQUEUE_E queue)
{
    if (!block_exists(unit.port(), direction)) return 0;
    const uint16_t address = block_base(unit.port(), direction) + control_register(TS_USAGE);
    const uint32_t usage = PHY88E1548_PTP_ReadReg(unit.handle(), unit.port(), address);
    return queue == PHY1548_HIGH_TSQUEUE ? high_half(usage) : low_half(usage);
}

uint32_t pop_part(const Unit &unit, PHY1548_PTP_BLK_E direction, PHY1548_TSQUEUE_E queue, uint32_t count,
                  PHY1548_PTP_TSQUEUE_S *entry)
{
    if (const uint32_t refused = unit.refusal()) return refused;
    if (!block_exists(unit.port(), direction) || count > kLongestPart || entry == nullptr)
        return unit.bad_argument();
    const uint16_t address = data_register(unit.port(), direction, queue);
    std::array<uint16_t, kLongestPart> words{};
    for (uint32_t i = 0; i < count; ++i) {
        words[i] = low_half(PHY88E1548_PTP_ReadReg(unit.handle(), unit.port(), address));
    }
    return PHY88E1548_PTP_ConvertBufToTsQueue(entry, words.data());
}

/// Leaves the reserved member alone.
void copy_time(const PHY1548_PTP_1STEP_TS_U &from, PHY1548_PTP_1STEP_TS_U &to)
{
    to.nanoseconds = from.nanoseconds;
    to.topseconds = from.topseconds;
    to.seconds = from.seconds;
}

}  // namespace

int PHY88E1548_PTP_GetTsqhUsage(PHY1548_PTP_HANDLE handle, uint32_t port, PHY1548_PTP_BLK_E path)
{
    return fill_level(Unit(handle, port), path, PHY1548_HIGH_TSQUEUE);
}

int PHY88E1548_PTP_GetTsqlUsage(PHY1548_PTP_HANDLE handle, uint32_t port, PHY1548_PTP_BLK_E path)
{
    return fill_level(Unit(handle, port), path, PHY1548_LOW_TSQUEUE);
}

uint32_t PHY88E1548_PTP_ConvertBufToTsQueue(PHY1548_PTP_TSQUEUE_S *tsQueue, const uint16_t *buf)
{
    if (tsQueue == nullptr || buf == nullptr) return PHY1548_PTP_RET_PARANULL;
    tsQueue->seqId = buf[kSequenceId];
    tsQueue->domainNum = low_byte(kDomainNumber.of(buf[kHeader]));
    tsQueue->transpSpec = low_byte(kTransportSpecific.of(buf[kHeader]));
    tsQueue->msgId = low_byte(kMessageId.of(buf[kHeader]));
    tsQueue->ts.nanoseconds = join_halves(buf[kNsHigh], buf[kNsLow]);
    tsQueue->ts.topseconds = buf[kSecondsTop];
    tsQueue->ts.seconds = join_halves(buf[kSecondsHigh], buf[kSecondsLow]);
    return kOk;
}

uint32_t PHY88E1548_PTP_GetTsQueue(PHY1548_PTP_HANDLE handle, uint32_t port, PHY1548_TSQUEUE_E enQueue,
                                   PHY1548_PTP_BLK_E path, PHY1548_PTP_TSQUEUE_S *ptsQueue)
{
    const Unit unit(handle, port);
    if (const uint32_t refused = unit.access_refusal()) return refused;
    if (!block_exists(port, path) || enQueue > PHY1548_HIGH_TSQUEUE || ptsQueue == nullptr)
        return unit.bad_argument();

    FirstFailure failure;
    std::array<uint16_t, kEntryWords> words{};
    for (uint16_t &word : words) {
        uint32_t value = 0;
        const uint32_t result = unit.read(data_register(port, path, enQueue), value);
        if (result != kOk) ++g_ulPhyMdioErr;
        failure.add(result);
        word = low_half(value);
    }
    PHY88E1548_PTP_ConvertBufToTsQueue(ptsQueue, words.data());
    return failure.result();
}

uint32_t PHY88E1548_PTP_GetTsqh(PHY1548_PTP_HANDLE handle, uint32_t port, PHY1548_PTP_BLK_E path,
                                PHY1548_PTP_TSQUEUE_S *ptsQueue)
{
    return PHY88E1548_PTP_GetTsQueue(handle, port, PHY1548_HIGH_TSQUEUE, path, ptsQueue);
}

uint32_t PHY88E1548_PTP_GetTsql(PHY1548_PTP_HANDLE handle, uint32_t port, PHY1548_PTP_BLK_E path,
                                PHY1548_PTP_TSQUEUE_S *ptsQueue)
{
    return PHY88E1548_PTP_GetTsQueue(handle, port, PHY1548_LOW_TSQUEUE, path, ptsQueue);
}

uint32_t PHY88E1548_PTP_GetTsqhPart(PHY1548_PTP_HANDLE handle, uint32_t port, PHY1548_PTP_BLK_E path,
                                    uint32_t count, PHY1548_PTP_TSQUEUE_S *tsQueue)
{
    return pop_part(Unit(handle, port), path, PHY1548_HIGH_TSQUEUE, count, tsQueue);
}

uint32_t PHY88E1548_PTP_GetTsqlPart(PHY1548_PTP_HANDLE handle, uint32_t port, PHY1548_PTP_BLK_E path,
                                    uint32_t count, PHY1548_PTP_TSQUEUE_S *tsQueue)
{
    return pop_part(Unit(handle, port), path, PHY1548_LOW_TSQUEUE, count, tsQueue);
}

uint32_t PHY88E1548_PTP_GetTsTsq(PHY1548_PTP_HANDLE handle, uint32_t port, PHY1548_PTP_BLK_E path,
                                 PHY1548_PTP_1STEP_QUEUE_TYPE_E queue, uint16_t seqId, uint16_t msgId,
                                 PHY1548_PTP_1STEP_TS_U *ts)
{
    const Unit unit(handle, port);
    if (queue > PHY1548_PTP_1STEP_QUEUE_TYPE_LOW) return unit.bad_argument();
    if (ts == nullptr) return PHY1548_PTP_RET_PARANULL;
    const PHY1548_TSQUEUE_E chosen =
        queue == PHY1548_PTP_1STEP_QUEUE_TYPE_LOW ? PHY1548_LOW_TSQUEUE : PHY1548_HIGH_TSQUEUE;

    const int words = fill_level(unit, path, chosen);
    if (words % kEntryWords != 0) printf("TS queue Error! numhword=0x%x \r\n", words);
    const int entries = words / kEntryWords;
    PHY1548_PTP_TSQUEUE_S entry{};
    if (entries == 0) {
        puts("TS queue is empty");
        if (words != 0) pop_part(unit, path, chosen, words, &entry);
        return PHY1548_PTP_RET_FAIL;
    }

    uint32_t result = kOk;
    for (int popped = 0; popped < entries; ++popped) {
        result = PHY88E1548_PTP_GetTsQueue(handle, port, chosen, path, &entry);
        if (entry.seqId >= seqId) break;
    }
    if (entry.seqId == seqId && entry.msgId == msgId) {
        copy_time(entry.ts, *ts);
        return result;
    }
    copy_time({}, *ts);
    printf("tsQueue.seqId=%x seqId=%x,tsQueue.msgId=%x msgId=%x numhwords=0x%x, g_ulPhyMdioErr=%d\r\n",
           entry.seqId, seqId, entry.msgId, msgId, entries, g_ulPhyMdioErr);
    return PHY1548_PTP_RET_FAIL;
}
