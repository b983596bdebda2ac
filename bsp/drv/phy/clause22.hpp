// The registers that IEEE 802.3 clause 22 gives every PHY.
#pragma once

#include <cstdint>

#include "bsp/phy/driver.h"
#include "bsp/support/bits.hpp"

namespace bsp::phy {

constexpr uint16_t kControl = 0;
constexpr uint32_t kReset = bit(15);
constexpr uint32_t kLoopback = bit(14);
constexpr uint32_t kSpeed100 = bit(13);
constexpr uint32_t kNegotiate = bit(12);
constexpr uint32_t kPowerDown = bit(11);
constexpr uint32_t kRestartNegotiation = bit(9);
constexpr uint32_t kFullDuplex = bit(8);
constexpr uint32_t kSpeed1000 = bit(6);
constexpr uint16_t kResetToFixedGigabit = kReset | kSpeed1000 | kFullDuplex;

constexpr uint16_t kStatus = 1;
constexpr uint32_t kNegotiationComplete = bit(5);
constexpr uint32_t kLinkUp = bit(2);  // latches low

constexpr uint16_t kAdvertisement = 4;
constexpr Bits kAbilities{5, 8};  // in the order of an ability mask
constexpr uint32_t kPause = bit(10);
constexpr uint32_t kAsymmetricPause = bit(11);

constexpr uint16_t kGigabitControl = 9;

constexpr uint32_t duplex_value(bool full)
{
    return full ? BSPPHY_DUPLEX_FULL : BSPPHY_DUPLEX_HALF;
}

}  // namespace bsp::phy
