// The clock chip's fields that more than one source file uses.
#pragma once

#include "bsp/drv/tk3904/fields.hpp"

namespace bsp::tk3904 {

/// Reads back as the complement of what was written.
constexpr Field kTestRegister{0x202};

// Latched alarms; a read of the register clears them.
constexpr Field kCrystalLoss{0x210, 0, 1};    // bit 0 master, bit 1 slave
constexpr Field kParityHistory{0x277, 0, 1};  // bit 0 program memory, bit 1 data memory
constexpr Field kPllxoUnlockHistory = flag(0x255, 0);
constexpr Field kT0AUnlockHistory = flag(0x258, 0);
constexpr Field kFramePulseLossHistory = flag(0x1363, 0);

// PLLs.
constexpr Field kT0ASource{0x1008, 0, 4};
constexpr Field kT0BSource{0x1009, 0, 4};
constexpr Field kT0CSource{0x100A, 0, 4};
constexpr Field kPllxoLockDetection{0x253, 0, 2};
constexpr Field kT0ALockDetection{0x256, 0, 2};
constexpr Field kT0BLockDetection{0x259, 0, 2};
constexpr Field kRpllUnlocked = flag(0x429, 6);

// A PLL's input dividers, from the start of its block.
constexpr uint32_t kT0ABlock = 0x1400;
constexpr uint32_t kT0BBlock = 0x1500;
constexpr uint32_t kT0CBlock = 0x1600;
constexpr uint32_t kT4ABlock = 0x1700;
constexpr uint32_t kT4BBlock = 0x1800;
constexpr Field kFirstDivider{0x08, 0, 13};
constexpr Field kSecondDivider{0x09, 0, 12};

// The time-of-day counter and its second heads.
constexpr Field kRtcClockEnable = flag(0x209, 2);
constexpr Field kDownLineHeadMode{0x5103, 0, 1};
constexpr Field kBilockHeadMode{0x5103, 2, 3};

inline Sequence load_down_line_delay(uint32_t delay, uint32_t chip_type)
{
    constexpr Field kDelay{0x5114};
    constexpr Field kLoad = flag(0x5109, 2);
    return Sequence(chip_type).write_pair(kDelay, delay).pulse(kLoad);
}

inline Sequence load_bilock_delay(uint32_t delay, uint32_t chip_type)
{
    constexpr Field kDelay{0x5118, 0, 7};
    constexpr Field kLoad = flag(0x5109, 1);
    return Sequence(chip_type).write(kDelay, delay).pulse(kLoad);
}

// T0B's analogue outputs: two bits switch a single-ended one off, one bit a differential one.
constexpr uint32_t kT0BOutputs = 4;
constexpr Field kT0BSingleEndedOff{0x446, 0, 7};
constexpr Field kT0BDifferentialOff{0x412, 4, 7};

// The external time channels' register blocks.
constexpr uint32_t kTimeChannels = 4;

constexpr uint32_t receiver(uint32_t channel)
{
    return 0x5800 + 0x100 * channel;
}

constexpr uint32_t transmitter(uint32_t channel)
{
    return 0x5C00 + 0x100 * channel;
}

constexpr Field kRxPpsTod = flag(0x02, 0);
constexpr Field kTxPpsTod = flag(0x06, 0);

}  // namespace bsp::tk3904
