// The 88E1548P's clause-22 registers. Register 22 selects the page that all the others belong to.
#pragma once

#include <cstdint>

#include "bsp/support/bits.hpp"

namespace bsp::phy1548 {

// Model numbers, as in ulDevId and in the second identifier register.
constexpr uint16_t kModel1322 = 28;
constexpr uint16_t kModel1512 = 29;
constexpr uint16_t kModel1548M = 43;
constexpr uint16_t kModel1548P = 44;

constexpr bool is_1548(uint16_t model)
{
    return model == kModel1548M || model == kModel1548P;
}

// This board.
constexpr uint32_t kChipCount = 2;
constexpr uint32_t kPortsPerChip = 4;
constexpr uint32_t kLinkCount = kChipCount * kPortsPerChip;
constexpr uint16_t kChip0BaseAddress = 16;
constexpr uint16_t kChip1BaseAddress = 28;

constexpr uint16_t kIdentifier1 = 2;
constexpr uint16_t kIdentifier2 = 3;
constexpr uint16_t kPageRegister = 22;

constexpr uint16_t kCopperPage = 0;
constexpr uint16_t kFiberPage = 1;
constexpr uint16_t kMacPage = 2;
constexpr uint16_t kLedPage = 3;
constexpr uint16_t kQsgmiiPage = 4;
constexpr uint16_t kTestPage = 6;
constexpr uint16_t kLinkCryptPage = 16;
constexpr uint16_t kGeneralPage = 18;
constexpr uint16_t kTuningPage = 253;

struct Register {
    uint16_t page;
    uint16_t number;
};

struct Field {
    Register reg;
    Bits bits;
};

constexpr Bits one_bit(uint8_t number)
{
    return {number, number};
}

// Over clause 45, every page lies in one MMD.

constexpr uint8_t kWindowMmd = 3;

constexpr uint16_t window_address(uint16_t page, uint16_t number)
{
    return static_cast<uint16_t>((0x8000 + page * 32) | number);
}

// The LinkCrypt space has a block of MAC and MACsec registers for each port.

constexpr uint16_t port_block(uint32_t port)
{
    return static_cast<uint16_t>(port * 0x800);
}

constexpr uint16_t kWireMacControl = 0x40;
constexpr uint16_t kSystemMacControl = 0x50;

/// The bits of register 0, which the copper and the fiber side share with IEEE 802.3.
namespace control {
constexpr Bits kReset = one_bit(15);
constexpr Bits kLoopback = one_bit(14);
constexpr Bits kSpeedLow = one_bit(13);
constexpr Bits kAutoNeg = one_bit(12);
constexpr Bits kPowerDown = one_bit(11);
constexpr Bits kRestartAutoNeg = one_bit(9);
constexpr Bits kDuplex = one_bit(8);
constexpr Bits kSpeedHigh = one_bit(6);

constexpr uint32_t kSpeedMask = kSpeedLow.mask() | kSpeedHigh.mask();

/// The two speed bits for a PHY1548_SPEED_E.
constexpr uint32_t speed_bits(uint32_t speed)
{
    return kSpeedLow.replaced(0U, speed) | kSpeedHigh.replaced(0U, speed >> 1);
}
}  // namespace control

/// Register 1 of either side; it latches low until it is read.
constexpr Bits kLatchedLink = one_bit(2);

/// The interrupt enable and status registers of either side.
constexpr Bits kLinkChanged = one_bit(10);

namespace copper {
constexpr Register kControl{kCopperPage, 0};
constexpr Register kStatus{kCopperPage, 1};
constexpr Register kAdvertisement{kCopperPage, 4};
constexpr Register kGigabitControl{kCopperPage, 9};
constexpr Register kGigabitStatus{kCopperPage, 10};
constexpr Register kSpecificControl{kCopperPage, 16};
constexpr Register kSpecificStatus{kCopperPage, 17};
constexpr Register kInterruptEnable{kCopperPage, 18};
constexpr Register kInterruptStatus{kCopperPage, 19};

constexpr Field kReset{kControl, control::kReset};
constexpr Field kPowerDown{kControl, control::kPowerDown};
constexpr Field kTransmitterPowerDown{kSpecificControl, one_bit(2)};
}  // namespace copper

namespace fiber {
constexpr Register kControl{kFiberPage, 0};
constexpr Register kStatus{kFiberPage, 1};
constexpr Register kAdvertisement{kFiberPage, 4};
constexpr Register kSpecificControl{kFiberPage, 16};
constexpr Register kSpecificStatus{kFiberPage, 17};
constexpr Register kInterruptEnable{kFiberPage, 18};
constexpr Register kInterruptStatus{kFiberPage, 19};
constexpr Register kSpecificControl2{kFiberPage, 26};

constexpr Field kReset{kControl, control::kReset};
constexpr Field kPowerDown{kControl, control::kPowerDown};
}  // namespace fiber

namespace qsgmii {
constexpr Register kControl{kQsgmiiPage, 0};
constexpr Register kSpecificControl{kQsgmiiPage, 26};
constexpr Register kGlobalControl{kQsgmiiPage, 27};
constexpr Register kTransmitSetting{kTuningPage, 11};

constexpr Field kReset{kControl, control::kReset};
constexpr Field kPowerDown{kControl, control::kPowerDown};
}  // namespace qsgmii

/// The clock control register. On the 88E1548M and P it also holds the switch of the MACsec and 1588 block.
namespace clocks {
constexpr Register kControl1548{kGeneralPage, 27};

constexpr Register control_register(uint16_t model)
{
    return is_1548(model) ? kControl1548 : Register{kMacPage, 16};
}

constexpr Bits kSerdesReference = one_bit(6);
constexpr Bits kCopperReference = one_bit(7);
constexpr Bits kOutput{8, 9};
constexpr Bits kFrequency = one_bit(12);
constexpr Bits kMacsecAndPtp = one_bit(13);
}  // namespace clocks

/// Holds the hardware mode and the reset that applies it.
constexpr Register mode_register(uint16_t model)
{
    return {model == kModel1322 ? kTestPage : kGeneralPage, 20};
}

constexpr Bits kHardwareMode{0, 2};
constexpr Bits kModeReset = one_bit(15);

}  // namespace bsp::phy1548
