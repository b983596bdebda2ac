// What each clock role does with each message type.
#include <algorithm>
#include <array>
#include <span>

#include "bsp/drv/phy/88e1548/ptp/lut.hpp"
#include "bsp/phy/88e1548_ptp/lut.h"
#include "bsp/phy/88e1548_ptp/one_step.h"

using namespace bsp;
using namespace bsp::phy1548;
using namespace bsp::phy1548::ptp;

namespace {

struct Treatment {
    PHY1548_PTP_1STEP_MSG_TYPE_E message;
    PHY1548_PTP_1STEP_ING_ACT_E ingress;
    PHY1548_PTP_1STEP_EG_ACT_E egress;
};

constexpr uint32_t kNothing = 0;
constexpr uint32_t kTag = PHY1548_PTP_1STEP_ING_ACT_TS_TAG_EX;
constexpr uint32_t kPiggyback = PHY1548_PTP_1STEP_ING_ACT_PIGGY;
constexpr uint32_t kAddLinkDelay = PHY1548_PTP_1STEP_ING_ACT_ADDLINKDELAY;
constexpr uint32_t kAddResidence = PTP_1STEP_EG_ACT_SET_RES_TS | PTP_1STEP_EG_ACT_CLEAR_PIGGY;

constexpr Treatment kSlaveOnLayer2[] = {
    {PHY1548_PTP_1STEP_MSG_TYPE_SYNC, kTag, PTP_1STEP_EG_ACT_UPDATE_TS},
    {PHY1548_PTP_1STEP_MSG_TYPE_FOLLOWUP, kTag, PTP_1STEP_EG_ACT_REMOVE_TST},
    {PHY1548_PTP_1STEP_MSG_TYPE_DELAY_REQ, kTag, kNothing},
    {PHY1548_PTP_1STEP_MSG_TYPE_PDELAY_RESP, kTag, kNothing},
};

constexpr Treatment kSlaveOnUdp[] = {
    {PHY1548_PTP_1STEP_MSG_TYPE_SYNC, kTag, PTP_1STEP_EG_ACT_REMOVE_TST},
    {PHY1548_PTP_1STEP_MSG_TYPE_PDELAY_REQ, kNothing, PTP_1STEP_EG_ACT_LOW_QUEUE},
    {PHY1548_PTP_1STEP_MSG_TYPE_DELAY_REQ, kNothing, PTP_1STEP_EG_ACT_LOW_QUEUE},
    {PHY1548_PTP_1STEP_MSG_TYPE_PDELAY_RESP, kTag, PTP_1STEP_EG_ACT_REMOVE_TST},
};

constexpr Treatment kEndToEnd[] = {
    {PHY1548_PTP_1STEP_MSG_TYPE_SYNC, kPiggyback, kAddResidence},
    {PHY1548_PTP_1STEP_MSG_TYPE_DELAY_REQ, kPiggyback, kAddResidence},
};

constexpr Treatment kPeerToPeer[] = {
    {PHY1548_PTP_1STEP_MSG_TYPE_SYNC, kPiggyback | kAddLinkDelay, kAddResidence},
    {PHY1548_PTP_1STEP_MSG_TYPE_FOLLOWUP, kPiggyback | kAddLinkDelay, kAddResidence},
    {PHY1548_PTP_1STEP_MSG_TYPE_PDELAY_REQ, kTag | kPiggyback, PTP_1STEP_EG_ACT_LOW_QUEUE},
    {PHY1548_PTP_1STEP_MSG_TYPE_PDELAY_RESP, kTag, kAddResidence},
};

uint32_t program_layer(const Unit &unit, PHY1548_PTP_1STEP_OVER_LAYER_E layer,
                       std::span<const Treatment> treatments)
{
    std::array<PHY1548_PTP_1STEP_CFG_S, kLutEntries> classes{};
    std::ranges::transform(treatments, classes.begin(), [&](const Treatment &treatment) {
        return PHY1548_PTP_1STEP_CFG_S{.version = PHY1548_PTP_1STEP_VER_V2,
                                       .transSpec = 0,
                                       .msgTypes = treatment.message,
                                       .overLayer = layer,
                                       .ingaction = treatment.ingress,
                                       .egaction = treatment.egress};
    });
    const int count = static_cast<int>(treatments.size());
    return PHY88E1548_PTP_1StepConfig(unit.handle(), unit.port(), classes.data(), count, count);
}

uint32_t program_role(const Unit &unit, std::span<const Treatment> on_layer2,
                      std::span<const Treatment> on_udp)
{
    uint32_t result = PHY88E1548_PTP_LutClearUdp(unit.handle(), unit.port());
    if (result == kOk) result = program_layer(unit, PHY1548_PTP_1STEP_OVER_LAYER_L2, on_layer2);
    if (result == kOk) result = program_layer(unit, PHY1548_PTP_1STEP_OVER_LAYER_IP4_UDP, on_udp);
    if (result == kOk) result = program_layer(unit, PHY1548_PTP_1STEP_OVER_LAYER_IP6_UDP, on_udp);
    return unit.checked(result);
}

}  // namespace

uint32_t PHY88E1548_PTP_1588OcSlaveInit(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    return program_role(Unit(handle, port), kSlaveOnLayer2, kSlaveOnUdp);
}

uint32_t PHY88E1548_PTP_1588E2ETcInit(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    return program_role(Unit(handle, port), kEndToEnd, kEndToEnd);
}

uint32_t PHY88E1548_PTP_1588P2PTcInit(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    return program_role(Unit(handle, port), kPeerToPeer, kEndToEnd);
}
