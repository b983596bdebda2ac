/** @file
 *  The time-stamp queues. Each PTP block has a high and a low one, with seven 16-bit words to an entry.
 *  Reading removes what is read. Results are those of object.h; an unknown direction or queue gives 2. */
#ifndef BSP_PHY_88E1548_PTP_QUEUE_H
#define BSP_PHY_88E1548_PTP_QUEUE_H

#include "bsp/phy/88e1548_ptp/port.h"

BSP_BEGIN_DECLS

/** The selector of PHY88E1548_PTP_GetTsQueue(). */
typedef uint32_t PHY1548_TSQUEUE_E;
enum ePHY1548_TSQUEUE { PHY1548_LOW_TSQUEUE, PHY1548_HIGH_TSQUEUE };

/** The selector of the searches. Mind that it is numbered the other way round. */
typedef uint32_t PHY1548_PTP_1STEP_QUEUE_TYPE_E;
enum ePHY1548_PTP_1STEP_QUEUE_TYPE { PHY1548_PTP_1STEP_QUEUE_TYPE_HIGH, PHY1548_PTP_1STEP_QUEUE_TYPE_LOW };

/** The messageType values of IEEE 1588. */
enum ePHY1548_PTP_V2_MESSAGE_TYPE {
    PHY1548_PTP_V2_MESSAGE_TYPE_Sync = 0,
    PHY1548_PTP_V2_MESSAGE_TYPE_Delay_Req = 1,
    PHY1548_PTP_V2_MESSAGE_TYPE_Pdelay_Req = 2,
    PHY1548_PTP_V2_MESSAGE_TYPE_Pdelay_Resp = 3,
    PHY1548_PTP_V2_MESSAGE_TYPE_Follow_Up = 8,
    PHY1548_PTP_V2_MESSAGE_TYPE_Delay_Resp = 9,
    PHY1548_PTP_V2_MESSAGE_TYPE_Pdelay_Resp_Follow_Up = 10,
    PHY1548_PTP_V2_MESSAGE_TYPE_Announce = 11,
    PHY1548_PTP_V2_MESSAGE_TYPE_Signaling = 12,
    PHY1548_PTP_V2_MESSAGE_TYPE_Management = 13,
};

typedef union {
    uint32_t ts[3];
    __extension__ struct {
        uint32_t nanoseconds;
        uint16_t topseconds; /**< bits 47-32 of the seconds */
        uint16_t reserv;
        uint32_t seconds; /**< bits 31-0 */
    };
} PHY1548_PTP_1STEP_TS_U;

/** A decoded entry. `Stampnum` and the reserved members are never written. */
typedef struct {
    uint16_t seqId;
    uint16_t Stampnum;
    uint8_t domainNum;
    uint8_t transpSpec;
    uint8_t msgId;
    uint8_t reserv3;
    PHY1548_PTP_1STEP_TS_U ts;
} PHY1548_PTP_TSQUEUE_S;

/** Counts the words of whole entries that could not be read. */
BSP_API extern uint32_t g_ulPhyMdioErr;

/** @return the words in the high or the low queue; 0 for a bad argument or a failed read. */
BSP_API int PHY88E1548_PTP_GetTsqhUsage(PHY1548_PTP_HANDLE handle, uint32_t port, PHY1548_PTP_BLK_E path);
BSP_API int PHY88E1548_PTP_GetTsqlUsage(PHY1548_PTP_HANDLE handle, uint32_t port, PHY1548_PTP_BLK_E path);

/** Decodes the seven words at `buf`. @return 0, or 3 for a NULL pointer. */
BSP_API uint32_t PHY88E1548_PTP_ConvertBufToTsQueue(PHY1548_PTP_TSQUEUE_S *tsQueue, const uint16_t *buf);

/** Pops one entry, whatever the fill level. All seven reads are made; a word that cannot be read is 0 and
 *  the result then 7. A NULL `ptsQueue` gives 2. */
BSP_API uint32_t PHY88E1548_PTP_GetTsQueue(PHY1548_PTP_HANDLE handle, uint32_t port,
                                           PHY1548_TSQUEUE_E enQueue, PHY1548_PTP_BLK_E path,
                                           PHY1548_PTP_TSQUEUE_S *ptsQueue);

/** The same for the high and for the low queue. */
BSP_API uint32_t PHY88E1548_PTP_GetTsqh(PHY1548_PTP_HANDLE handle, uint32_t port, PHY1548_PTP_BLK_E path,
                                        PHY1548_PTP_TSQUEUE_S *ptsQueue);
BSP_API uint32_t PHY88E1548_PTP_GetTsql(PHY1548_PTP_HANDLE handle, uint32_t port, PHY1548_PTP_BLK_E path,
                                        PHY1548_PTP_TSQUEUE_S *ptsQueue);

/** Pop `count` words, to discard a broken entry. Words that are not or cannot be read decode as 0 and are no
 *  failure. A count above 8 or a NULL `tsQueue` gives 2. */
BSP_API uint32_t PHY88E1548_PTP_GetTsqhPart(PHY1548_PTP_HANDLE handle, uint32_t port, PHY1548_PTP_BLK_E path,
                                            uint32_t count, PHY1548_PTP_TSQUEUE_S *tsQueue);
BSP_API uint32_t PHY88E1548_PTP_GetTsqlPart(PHY1548_PTP_HANDLE handle, uint32_t port, PHY1548_PTP_BLK_E path,
                                            uint32_t count, PHY1548_PTP_TSQUEUE_S *tsQueue);

/** Pops entries up to the first whose sequence id is not below `seqId`; all of them are lost to later
 *  searches, and ids that wrap are not allowed for.
 *  @return the result of the last pop when that entry matches; 1 with *ts zeroed when it does not; 1 with
 *  *ts unchanged when the queue shows no whole entry. */
BSP_API uint32_t PHY88E1548_PTP_GetTsTsq(PHY1548_PTP_HANDLE handle, uint32_t port, PHY1548_PTP_BLK_E path,
                                         PHY1548_PTP_1STEP_QUEUE_TYPE_E queue, uint16_t seqId, uint16_t msgId,
                                         PHY1548_PTP_1STEP_TS_U *ts);

/** Searches for a transmit stamp on a logical port of this board.
 *  @return 0, or 1 for any failure; the outputs are then unchanged. */
BSP_API uint32_t PHY88E1548_PTP_GetTsTsqApi(uint32_t logicportnum, PHY1548_PTP_1STEP_QUEUE_TYPE_E queue,
                                            uint16_t seqId, uint16_t msgId, uint32_t *_ns, uint32_t *_sec_lo,
                                            uint32_t *_sec_hi);

/** The same for a Delay_Req, a Pdelay_Req and a Pdelay_Resp. */
BSP_API uint32_t PHY88E1548_PTP_GetDelayreqTsTsqApi(uint32_t logicportnum,
                                                    PHY1548_PTP_1STEP_QUEUE_TYPE_E queue, uint16_t seqId,
                                                    uint32_t *_ns, uint32_t *_sec_lo, uint32_t *_sec_hi);
BSP_API uint32_t PHY88E1548_PTP_GetPathDelayreqTsTsqApi(uint32_t logicportnum,
                                                        PHY1548_PTP_1STEP_QUEUE_TYPE_E queue, uint16_t seqId,
                                                        uint32_t *_ns, uint32_t *_sec_lo, uint32_t *_sec_hi);
BSP_API uint32_t PHY88E1548_PTP_GetPathDelayRespTxTsqApi(uint32_t logicportnum,
                                                         PHY1548_PTP_1STEP_QUEUE_TYPE_E queue, uint16_t seqId,
                                                         uint32_t *_ns, uint32_t *_sec_lo, uint32_t *_sec_hi);

BSP_END_DECLS

#endif
