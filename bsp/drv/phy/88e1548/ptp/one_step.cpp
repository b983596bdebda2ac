// Translates message classes into look-up table entries.
#include "bsp/phy/88e1548_ptp/one_step.h"

#include <algorithm>
#include <span>

#include "bsp/drv/phy/88e1548/ptp/lut.hpp"
#include "bsp/phy/88e1548_ptp/lut.h"
#include "bsp/phy/88e1548_ptp/queue.h"

using namespace bsp;
using namespace bsp::phy1548;
using namespace bsp::phy1548::ptp;

namespace {

// Separate starts let the three transports share one table: 0, 4 and 8, with the last entry, 15,
// kept for the catch-all. PHY88E1548_PTP_1StepConfig does not hold a group to four entries, so
// five Layer 2 classes would also take entry 4.
constexpr int kFirstLayer2Entry = 0;
constexpr int kFirstIpv4Entry = 4;
constexpr int kFirstIpv6Entry = 8;
constexpr int kCatchAllEntry = kLutEntries - 1;

// Links a bit of a class's msgTypes to the value that goes into the key. Types without on_egress
// are left out of the egress table.
struct MessageType {
    PHY1548_PTP_1STEP_MSG_TYPE_E flag;
    uint32_t value;
    bool on_egress;
};

/// Of several types in one class, the last in this order stays.
constexpr MessageType kMessageTypes[] = {
    {PHY1548_PTP_1STEP_MSG_TYPE_SYNC, PHY1548_PTP_V2_MESSAGE_TYPE_Sync, true},
    {PHY1548_PTP_1STEP_MSG_TYPE_DELAY_REQ, PHY1548_PTP_V2_MESSAGE_TYPE_Delay_Req, true},
    {PHY1548_PTP_1STEP_MSG_TYPE_PDELAY_REQ, PHY1548_PTP_V2_MESSAGE_TYPE_Pdelay_Req, true},
    {PHY1548_PTP_1STEP_MSG_TYPE_PDELAY_RESP, PHY1548_PTP_V2_MESSAGE_TYPE_Pdelay_Resp, true},
    {PHY1548_PTP_1STEP_MSG_TYPE_DELAY_RESP, PHY1548_PTP_V2_MESSAGE_TYPE_Delay_Resp, true},
    {PHY1548_PTP_1STEP_MSG_TYPE_FOLLOWUP, PHY1548_PTP_V2_MESSAGE_TYPE_Follow_Up, false},
    {PHY1548_PTP_1STEP_MSG_TYPE_PDELAY_RESP_FOLLOWUP, PHY1548_PTP_V2_MESSAGE_TYPE_Pdelay_Resp_Follow_Up,
     false},
    {PHY1548_PTP_1STEP_MSG_TYPE_ANNOUNCE, PHY1548_PTP_V2_MESSAGE_TYPE_Announce, false},
};

// Needs its own comparison in action_word, since ANDing flags with 0 never gives a nonzero result.
constexpr uint32_t kAlways = 0;

/// A field of the action word, and the flag of a class that asks for it.
struct ActionRule {
    // Tested against ingaction for the ingress rules and egaction for the egress rules.
    uint32_t flag;
    PHY1548_PTP_1STEP_LUT_ACT_E field;
    uint32_t value = 1;
};

// Both tag flags set InsertTST, and the EX flag sets TST_E as well. A class with both flags gets
// the same word as with EX alone, because the rules are ORed.
constexpr ActionRule kIngressRules[] = {
    {kAlways, PHY1548_PTP_1STEP_LUT_ACT_TST_action, 7},
    {PHY1548_PTP_1STEP_ING_ACT_TS_TAG, PHY1548_PTP_1STEP_LUT_ACT_InsertTST},
    {PHY1548_PTP_1STEP_ING_ACT_TS_TAG_EX, PHY1548_PTP_1STEP_LUT_ACT_InsertTST},
    {PHY1548_PTP_1STEP_ING_ACT_TS_TAG_EX, PHY1548_PTP_1STEP_LUT_ACT_TST_E},
    {PHY1548_PTP_1STEP_ING_ACT_PIGGY, PHY1548_PTP_1STEP_LUT_ACT_IniPiggyback},
    {PHY1548_PTP_1STEP_ING_ACT_LOW_QUEUE, PHY1548_PTP_1STEP_LUT_ACT_StampLow},
    {PHY1548_PTP_1STEP_ING_ACT_HIGH_QUEUE, PHY1548_PTP_1STEP_LUT_ACT_StampHigh},
    {PHY1548_PTP_1STEP_ING_ACT_ADDLINKDELAY, PHY1548_PTP_1STEP_LUT_ACT_AddLinkDelay},
};

// The first rule applies to every class, so an egress entry holds frames for transmission even
// when egaction is 0.
constexpr ActionRule kEgressRules[] = {
    {kAlways, PHY1548_PTP_1STEP_LUT_ACT_HoldForTransmission},
    {PTP_1STEP_EG_ACT_LOW_QUEUE, PHY1548_PTP_1STEP_LUT_ACT_StampLow},
    {PTP_1STEP_EG_ACT_HIGH_QUEUE, PHY1548_PTP_1STEP_LUT_ACT_StampHigh},
    {PTP_1STEP_EG_ACT_UPDATE_TS, PHY1548_PTP_1STEP_LUT_ACT_UpdateTxTime},
    {PTP_1STEP_EG_ACT_SET_RES_TS, PHY1548_PTP_1STEP_LUT_ACT_UpdateResidence},
    {PTP_1STEP_EG_ACT_REMOVE_TST, PHY1548_PTP_1STEP_LUT_ACT_RemoveTST},
    {PTP_1STEP_EG_ACT_CLEAR_PIGGY, PHY1548_PTP_1STEP_LUT_ACT_ClearPiggyback},
};

uint32_t action_word(std::span<const ActionRule> rules, uint32_t flags)
{
    uint64_t word = 0;
    for (const ActionRule &rule : rules) {
        if (rule.flag == kAlways || (flags & rule.flag) != 0)
            word |= PHY88E1548_PTP_LutActAdjust(rule.field, rule.value);
    }
    return static_cast<uint32_t>(word);
}

LutEntry layer2_entry(const MessageType &type, uint32_t action)
{
    // The same bits go into key and valid, so the entry asks for the flag to be set. The valid
    // bits for the message type are needed even for a type of value 0, which adds nothing to the
    // key.
    const uint64_t version_2 = PHY88E1548_PTP_LutVldAdjust(PHY1548_PTP_KEY_FlagPTPv2);
    return {.key = version_2 | PHY88E1548_PTP_LutKeyAdjust(PHY1548_PTP_KEY_MessageType, type.value),
            .valid = version_2 | PHY88E1548_PTP_LutVldAdjust(PHY1548_PTP_KEY_MessageType),
            .action = action};
}

uint32_t program_table(const Unit &unit, PHY1548_PTP_BLK_E direction, const PHY1548_PTP_1STEP_CFG_S *classes,
                       int first, int count)
{
    const uint16_t block = block_base(unit.port(), direction);
    const bool egress = direction == PHY1548_PTP_BLK_EGR;
    for (int i = 0; i < count; ++i) {
        // The action depends on the class alone, so it is worked out once for all of its message
        // types.
        const uint32_t action = egress ? action_word(kEgressRules, classes[i].egaction)
                                       : action_word(kIngressRules, classes[i].ingaction);
        for (const MessageType &type : kMessageTypes) {
            // Class i writes entry first + i once per accepted type, and each write replaces the
            // one before. With Sync and Follow_Up both flagged, ingress ends with Follow_Up and
            // egress with Sync. A class without an accepted type leaves its entry as it was.
            if ((classes[i].msgTypes & type.flag) == 0 || (egress && !type.on_egress)) continue;
            if (const uint32_t failure = write_entry(unit, block, first + i, layer2_entry(type, action)))
                return failure;
        }
    }
    // Written even when count is 0. The key is 0 and AlwaysZero is the only field marked valid,
    // with an action of 0.
    return write_entry(unit, block, kCatchAllEntry,
                       {.valid = PHY88E1548_PTP_LutVldAdjust(PHY1548_PTP_KEY_AlwaysZero)});
}

/// Narrows entries to the frames that have these flags.
uint32_t require_flags(const Unit &unit, PHY1548_PTP_BLK_E direction, uint64_t flags, int first, int count)
{
    uint32_t result = kOk;
    for (int i = 0; i < count && result == kOk; ++i) {
        // The delete masks are 0, so message type, version flag and action stay; the flags are
        // added to key and valid alike. The loop ends at the first failure.
        result =
            PHY88E1548_PTP_LutUpdate(unit.handle(), unit.port(), 0, 0, 0, flags, flags, 0,
                                     static_cast<int16_t>(first + i), block_base(unit.port(), direction));
    }
    return result;
}

uint32_t program_udp(const Unit &unit, PHY1548_PTP_KEY_E ip_flag, PHY1548_PTP_1STEP_CFG_S *classes, int first,
                     int ingress_count, int egress_count)
{
    const uint64_t flags =
        PHY88E1548_PTP_LutVldAdjust(PHY1548_PTP_KEY_FlagUDP) | PHY88E1548_PTP_LutVldAdjust(ip_flag);
    // Has to run before the flags are added, because it writes whole entries and would wipe them
    // out. It also checks the handle, the class pointer and the index range that require_flags
    // relies on.
    uint32_t result =
        PHY88E1548_PTP_1StepV2L2Init(unit.handle(), unit.port(), classes, first, ingress_count, egress_count);
    if (result == kOk) result = require_flags(unit, PHY1548_PTP_BLK_IGR, flags, first, ingress_count);
    if (result == kOk) result = require_flags(unit, PHY1548_PTP_BLK_EGR, flags, first, egress_count);
    return unit.checked(result);
}

}  // namespace

uint32_t PHY88E1548_PTP_1StepV2L2Init(PHY1548_PTP_HANDLE handle, uint32_t port,
                                      PHY1548_PTP_1STEP_CFG_S *ptp_cfg, int stat, int numIngLut, int numEgLut)
{
    const Unit unit(handle, port);
    if (const uint32_t refused = unit.refusal()) return refused;
    if (ptp_cfg == nullptr) return PHY1548_PTP_RET_PARANULL;
    // Keeps the classes below the catch-all entry: from entry 8 at most 15 - 8 = 7 fit, entries 8
    // to 14. Subtracting stat, already known to be 0 to 15, avoids the overflow that adding it to
    // a huge count could cause.
    if (stat < 0 || stat > kCatchAllEntry || std::max(numIngLut, numEgLut) > kCatchAllEntry - stat) {
        return unit.bad_argument();
    }
    // Ingress is programmed first; if that fails, the egress table is not touched.
    uint32_t result = program_table(unit, PHY1548_PTP_BLK_IGR, ptp_cfg, stat, numIngLut);
    if (result == kOk) result = program_table(unit, PHY1548_PTP_BLK_EGR, ptp_cfg, stat, numEgLut);
    return unit.checked(result);
}

uint32_t PHY88E1548_PTP_1StepV2IP4UDPInit(PHY1548_PTP_HANDLE handle, uint32_t port,
                                          PHY1548_PTP_1STEP_CFG_S *ptp_cfg, int stat, int numIngLut,
                                          int numEgLut)
{
    return program_udp(Unit(handle, port), PHY1548_PTP_KEY_FlagIPv4, ptp_cfg, stat, numIngLut, numEgLut);
}

uint32_t PHY88E1548_PTP_1StepV2IP6UDPInit(PHY1548_PTP_HANDLE handle, uint32_t port,
                                          PHY1548_PTP_1STEP_CFG_S *ptp_cfg, int stat, int numIngLut,
                                          int numEgLut)
{
    return program_udp(Unit(handle, port), PHY1548_PTP_KEY_FlagIPv6, ptp_cfg, stat, numIngLut, numEgLut);
}

uint32_t PHY88E1548_PTP_1StepConfig(PHY1548_PTP_HANDLE handle, uint32_t port,
                                    PHY1548_PTP_1STEP_CFG_S *ptp_cfg, int numIngLut, int numEgLut)
{
    if (ptp_cfg == nullptr) return PHY1548_PTP_RET_PARANULL;
    // Version and transport are taken from the first class and hold for the whole array; those of
    // later classes are not looked at.
    if (ptp_cfg->version != PHY1548_PTP_1STEP_VER_V2) return PHY1548_PTP_RET_FAIL;
    switch (ptp_cfg->overLayer) {
        case PHY1548_PTP_1STEP_OVER_LAYER_L2:
            return PHY88E1548_PTP_1StepV2L2Init(handle, port, ptp_cfg, kFirstLayer2Entry, numIngLut,
                                                numEgLut);
        case PHY1548_PTP_1STEP_OVER_LAYER_IP4_UDP:
            return PHY88E1548_PTP_1StepV2IP4UDPInit(handle, port, ptp_cfg, kFirstIpv4Entry, numIngLut,
                                                    numEgLut);
        case PHY1548_PTP_1STEP_OVER_LAYER_IP6_UDP:
            return PHY88E1548_PTP_1StepV2IP6UDPInit(handle, port, ptp_cfg, kFirstIpv6Entry, numIngLut,
                                                    numEgLut);
        // An unknown transport fails before any register is accessed.
        default: return PHY1548_PTP_RET_FAIL;
    }
}
