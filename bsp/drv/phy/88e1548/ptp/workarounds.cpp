// The periodic workaround passes over the PTP links.
#include <optional>

#include "bsp/drv/phy/88e1548/ptp/links.hpp"
#include "bsp/support/wrapping.hpp"

using namespace bsp;
using namespace bsp::phy1548;
using namespace bsp::phy1548::ptp;

uint32_t g_latTime1000M = 6264;
uint32_t g_lSttAndDisp1000M = 768;
uint32_t g_latTime100M = 24176;
uint32_t g_lSttAndDisp100M = 2760;

namespace {

constexpr uint32_t kPassIntervalMs = 2000;

struct Timing {
    uint32_t latency_ns;
    uint32_t timer_cycles;
};

constexpr Timing kSlaveAt1000{10016, 1235};
constexpr Timing kSlaveAt100{25584, 2975};

bool is_supported(PHY1548_PTP_1588TYPE_E role)
{
    return role == PHY1548_PTP_1588OCSLAVE || role == PHY1548_PTP_1588E2ETC || role == PHY1548_PTP_1588P2PTC;
}

std::optional<Timing> timing_for(PHY1548_PTP_1588TYPE_E role, PHY1548_SPEED_E speed)
{
    const bool slave = role == PHY1548_PTP_1588OCSLAVE;
    if (speed == PHY1548_SPEED_1000) return slave ? kSlaveAt1000 : Timing{g_latTime1000M, g_lSttAndDisp1000M};
    if (speed == PHY1548_SPEED_100) return slave ? kSlaveAt100 : Timing{g_latTime100M, g_lSttAndDisp100M};
    return std::nullopt;
}

uint32_t follow_speed(uint32_t number, const PHY1548_PTP_LINK_CFG_S &link)
{
    if (g_stETH1548PTP.pstStatStru == nullptr) return PHY1548_PTP_RET_PARANULL;
    PHY1548_SPEED_E &stored = g_stETH1548PTP.pstStatStru[number].ulSpeedStat;
    PHY1548_SPEED_E speed = PHY1548_SPEED_UNKNOWN;
    uint32_t result = PHY88E1548_QuerySpeed(number, &speed);
    if (result != kOk || speed == stored) return result;
    if (const std::optional<Timing> timing = timing_for(link.ul1588Type, speed)) {
        result = PHY88E1548_PTP_TaskProcUnsymmeWa(link.hdM1548PTPObj, link.ulPortIndex, timing->latency_ns,
                                                  timing->timer_cycles);
    }
    if (result == kOk) stored = speed;
    return result;
}

}  // namespace

uint32_t PHY88E1548_PTP_TaskProcUnsymmeWa(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t ulLatAdj,
                                          uint32_t ulSttAndDisp)
{
    const Unit unit(handle, port);
    if (const uint32_t refused = unit.refusal()) return refused;
    uint32_t result = PHY88E1548_PTP_SetLatadj(handle, port, as_signed(ulLatAdj));
    if (result == kOk) result = PHY88E1548_PTP_SetSttTimer(handle, port, ulSttAndDisp);
    if (result == kOk) result = PHY88E1548_PTP_SetDispTimer(handle, port, ulSttAndDisp);
    return unit.checked(result);
}

uint32_t PHY88E1548_PTP_ErrataFuc(uint32_t ulLinkNum)
{
    const PHY1548_PTP_LINK_CFG_S *const link = find_link(ulLinkNum);
    if (link == nullptr) return wrong_parameter();
    if (link->ulPtpEnableFlag != 1) return kOk;

    uint32_t result = kOk;
    if (link->ulLineMedeaType == PHY1548_LINK_SDKCFG_LINE_COPPER) {
        result = PHY88E1548_PTP_TaskCopperProMacSecErr(link->hdM1548PTPObj, link->ulPortIndex);
    }
    if (result == kOk && is_supported(link->ul1588Type)) result = follow_speed(ulLinkNum, *link);
    return reported(result);
}

void PHY88E1548_PTP_ErrataSecondTask()
{
    for (uint32_t link = 0; link < kLinkCount; ++link) {
        if (const uint32_t failure = PHY88E1548_PTP_ErrataFuc(link)) {
            print(PHY88E1548_DbgPrintOnBrd, "PHY88E1548_PTP_ErrataFuc(%d) failed,the return code is %d\n",
                  link, failure);
        }
    }
}

void *PHY88E1548_PTP_ErrataTask(void * /*arg*/)
{
    for (;;) {
        PHY88E1548_DelayMs(kPassIntervalMs);
        PHY88E1548_PTP_ErrataSecondTask();
    }
}
