// The PTP and MACsec registers of the LinkCrypt space.
#pragma once

#include <cstdint>

#include "bsp/drv/phy/88e1548/registers.hpp"
#include "bsp/phy/88e1548_ptp/port.h"

namespace bsp::phy1548::ptp {

constexpr uint32_t kNoBlock = 0xFFFFFFFF;

// Port and direction must be in range for these two.

constexpr PHY1548_PTP_TYPE_E block_type(uint32_t port, PHY1548_PTP_BLK_E direction)
{
    return (direction == PHY1548_PTP_BLK_EGR ? PHY1548_PTP_TYPE_EG0 : PHY1548_PTP_TYPE_IG0) + 2 * port;
}

/// The first register of a port's PTP block.
inline uint16_t block_base(uint32_t port, PHY1548_PTP_BLK_E direction)
{
    return ptp_1step_base_addr[block_type(port, direction)];
}

// Offsets in a PTP block.

constexpr uint16_t kLatencyLow = 0x5B;
constexpr uint16_t kLatencyHigh = 0x5C;
constexpr uint16_t kParserProgram = 0x100;
constexpr uint16_t kUpdateProgram = 0x200;
constexpr uint16_t kLutActions = 0x300;
constexpr uint16_t kLutMatches = 0x380;

constexpr uint16_t control_register(ePHY1548_PTP_1STEP_RF_NAME name)
{
    return static_cast<uint16_t>(0x80 + name);
}

// Offsets in a port's MACsec block.

constexpr uint16_t kWireMacGap = 0x41;
constexpr uint16_t kMacsecErrors = 0x55;
constexpr uint16_t kForwardingMode = 0x70;
constexpr uint16_t kBufferStatus = 0x73;
constexpr uint16_t kIngressReplay = 0x80;
constexpr uint16_t kEgressLookUp = 0x100;
constexpr uint16_t kIngressLookUp = 0x200;

constexpr uint32_t kGapOf11 = 0x200B1;

// Registers of the whole chip.

constexpr uint16_t kMacsecResets = 0x2111;

inline uint32_t tai_register(uint32_t name)
{
    return ptp_1step_base_addr[PHY1548_PTP_TYPE_TAI_CFG] + name;
}

}  // namespace bsp::phy1548::ptp
