// Transmit time stamps, addressed by logical port.
#include "bsp/drv/phy/88e1548/ptp/links.hpp"
#include "bsp/phy/88e1548_board.h"
#include "bsp/phy/88e1548_ptp/queue.h"

using namespace bsp;
using namespace bsp::phy1548;
using namespace bsp::phy1548::ptp;

namespace {

const PHY1548_PTP_LINK_CFG_S *link_of_logical_port(uint32_t logical_port)
{
    uint32_t slot = 0;
    uint32_t chip = 0;
    uint32_t link = 0;
    uint32_t enabled = 0;
    const uint32_t result =
        PHY88E1548_GetPhyPortInfoByLogicPortInfo(0, 0, logical_port, &slot, &chip, &link, &enabled);
    return result == kOk ? find_link(link) : nullptr;
}

}  // namespace

uint32_t PHY88E1548_PTP_GetTsTsqApi(uint32_t logicportnum, PHY1548_PTP_1STEP_QUEUE_TYPE_E queue,
                                    uint16_t seqId, uint16_t msgId, uint32_t *_ns, uint32_t *_sec_lo,
                                    uint32_t *_sec_hi)
{
    if (_ns == nullptr || _sec_lo == nullptr || _sec_hi == nullptr) return kFailed;
    const PHY1548_PTP_LINK_CFG_S *const link = link_of_logical_port(logicportnum);
    if (link == nullptr) return kFailed;

    PHY1548_PTP_1STEP_TS_U stamp{};
    const uint32_t result = PHY88E1548_PTP_GetTsTsq(link->hdM1548PTPObj, link->ulPortIndex,
                                                    PHY1548_PTP_BLK_EGR, queue, seqId, msgId, &stamp);
    if (result != kOk) return kFailed;
    *_ns = stamp.nanoseconds;
    *_sec_lo = stamp.seconds;
    *_sec_hi = stamp.topseconds;
    return kOk;
}

uint32_t PHY88E1548_PTP_GetDelayreqTsTsqApi(uint32_t logicportnum, PHY1548_PTP_1STEP_QUEUE_TYPE_E queue,
                                            uint16_t seqId, uint32_t *_ns, uint32_t *_sec_lo,
                                            uint32_t *_sec_hi)
{
    return PHY88E1548_PTP_GetTsTsqApi(logicportnum, queue, seqId, PHY1548_PTP_V2_MESSAGE_TYPE_Delay_Req, _ns,
                                      _sec_lo, _sec_hi);
}

uint32_t PHY88E1548_PTP_GetPathDelayreqTsTsqApi(uint32_t logicportnum, PHY1548_PTP_1STEP_QUEUE_TYPE_E queue,
                                                uint16_t seqId, uint32_t *_ns, uint32_t *_sec_lo,
                                                uint32_t *_sec_hi)
{
    return PHY88E1548_PTP_GetTsTsqApi(logicportnum, queue, seqId, PHY1548_PTP_V2_MESSAGE_TYPE_Pdelay_Req, _ns,
                                      _sec_lo, _sec_hi);
}

uint32_t PHY88E1548_PTP_GetPathDelayRespTxTsqApi(uint32_t logicportnum, PHY1548_PTP_1STEP_QUEUE_TYPE_E queue,
                                                 uint16_t seqId, uint32_t *_ns, uint32_t *_sec_lo,
                                                 uint32_t *_sec_hi)
{
    return PHY88E1548_PTP_GetTsTsqApi(logicportnum, queue, seqId, PHY1548_PTP_V2_MESSAGE_TYPE_Pdelay_Resp,
                                      _ns, _sec_lo, _sec_hi);
}
