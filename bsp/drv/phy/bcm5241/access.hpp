// The BCM5241's own registers, and what its operations share.
#pragma once

#include <cstdint>

#include "bsp/drv/phy/clause22.hpp"
#include "bsp/drv/phy/sequence.hpp"

namespace bsp::phy::bcm5241 {

constexpr uint16_t kAuxControl = 0x10;
constexpr uint32_t kAuxLoopback = bit(13);

constexpr uint16_t kLinkControl = 0x18;
constexpr uint32_t kForceLink = bit(14);

constexpr uint16_t kSummary = 0x19;
constexpr uint32_t kSummaryNegotiated = bit(15);
constexpr uint32_t kSummary100 = bit(3);
constexpr uint32_t kSummaryLink = bit(2);
constexpr uint32_t kSummaryFullDuplex = bit(0);

constexpr uint16_t kLedControl = 0x1B;
constexpr uint32_t kLedSetting = bit(5);

constexpr uint16_t kCrossover = 0x1C;
constexpr Bits kCrossoverSetting{11, 12};
constexpr uint32_t kCrossed = bit(13);

constexpr uint16_t kAuxMode = 0x1D;
constexpr Bits kLedPower{3, 4};

constexpr uint16_t kPortControl = 0x1E;
constexpr uint32_t kPortDown = bit(3);

constexpr uint16_t kBankSelect = 0x1F;
constexpr uint32_t kShadowBank = bit(7);

// These numbers reach other registers while the shadow bank is closed.

constexpr uint16_t kShadowMisc = 0x10;
constexpr uint32_t kShadowAutoCrossover = bit(14);

constexpr uint16_t kShadowCableCommand = 0x13;
constexpr uint16_t kShadowCableStatus = 0x14;

constexpr uint16_t kShadowPower = 0x1A;
constexpr uint32_t kShadowPowerDown = bit(3);

constexpr uint32_t kMostPolls = 16384;

/// Reports a NULL output, if the debug switch is on. Returns 1.
uint32_t report_null(const char *name);

uint32_t BCM5241_ReadReg(uint32_t u32Id, uint16_t u16Reg, uint16_t *pValue);
uint32_t BCM5241_WriteReg(uint32_t u32Id, uint16_t u16Reg, uint16_t u16Value);

/// Mode 1 forces the link up, or opens the shadow bank; any other mode undoes that.
uint32_t BCM5241_ForceLink(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);
uint32_t BCM5241_SetShadowEnable(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode);

using Phy = Sequence<uint16_t, BCM5241_ReadReg, BCM5241_WriteReg>;

/// Runs `steps(phy)` with the shadow bank open, or not at all if it does not open, and then closes the bank.
template <typename Steps>
uint32_t in_shadow_bank(uint32_t id, uint32_t port, Steps steps)
{
    Phy phy(id);
    if (phy.add(BCM5241_SetShadowEnable(id, port, 1)) == kOk) steps(phy);
    return phy.add(BCM5241_SetShadowEnable(id, port, 0));
}

}  // namespace bsp::phy::bcm5241
