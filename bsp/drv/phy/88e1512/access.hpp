// The 88E1512's paged registers.
#pragma once

#include <cstdint>

#include "bsp/drv/phy/clause22.hpp"
#include "bsp/drv/phy/sequence.hpp"
#include "bsp/phy/88e1512.h"
#include "bsp/smi.h"

namespace bsp::phy::m88e1512 {

// A number means something only together with its page: 16 on page 0 is copper control, on page 3
// the LED functions.
struct Register {
    uint16_t page;
    uint16_t number;
};

constexpr Register kCopperControl{0, kControl};
constexpr Register kCopperStatus{0, kStatus};
constexpr Register kCopperAdvertisement{0, kAdvertisement};
constexpr Register kCopperGigabitControl{0, kGigabitControl};

constexpr Register kCopperSpecificControl{0, 16};
// The copper loopback sets and clears these two bits together.
constexpr uint32_t kForceLinkAndMuteLine = bit(10) | bit(3);
constexpr Bits kCrossoverMode{5, 6};

constexpr Register kCopperSpecificStatus{0, 17};
// Holds 0, 1 or 2 for 10, 100 or 1000 Mb/s; speed_code treats 3 as a failure.
constexpr Bits kResolvedSpeed{14, 15};
constexpr uint32_t kResolvedFullDuplex = bit(13);
// The speed and duplex bits of this register count only while this bit is set.
constexpr uint32_t kResolved = bit(11);
// Shows the present state, unlike kLinkUp in the status register, which latches a lost link until
// it is read.
constexpr uint32_t kLinkNow = bit(10);
constexpr uint32_t kGlobalLink = bit(3);

constexpr Register kCopperInterruptStatus{0, 19};
constexpr uint32_t kLinkChanged = bit(10);

constexpr Register kFiberControl{1, kControl};

constexpr Register kFiberSpecificControl{1, 26};
constexpr Bits kOutputAmplitude{0, 2};

constexpr Register kMacControl{2, 21};
constexpr uint32_t kLineLoopback = bit(14);
constexpr Bits kClockDelays{4, 5};

constexpr Register kMacImpedance{2, 24};
constexpr Bits kImpedance{0, 11};

constexpr Register kLedFunctions{3, 16};
constexpr Register kLedTimer{3, 18};
constexpr Bits kLedRate{8, 10};

constexpr Register kTestControl{6, 18};
constexpr uint32_t kStubTest = bit(3);

constexpr Register kGeneralControl{18, 20};  // has kReset too
constexpr Bits kInterfaceMode{0, 2};
constexpr Bits kPreferredMedium{4, 5};

inline uint32_t read_paged(uint32_t id, Register reg, uint16_t *value)
{
    // The function takes the number before the page, while Register stores the page first. Both
    // are 16-bit, so swapping them would compile without an error.
    return PHY88E1512_ReadReg(id, reg.number, reg.page, value);
}

inline uint32_t write_paged(uint32_t id, Register reg, uint16_t value)
{
    return PHY88E1512_WriteReg(id, reg.number, reg.page, value);
}

using Phy = Sequence<Register, read_paged, write_paged>;

/// Accesses to whichever page is selected.
using SelectedPage = Sequence<uint16_t, SMIBUS_ReadReg, SMIBUS_WriteReg>;

}  // namespace bsp::phy::m88e1512
