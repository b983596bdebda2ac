// The CPLD's registers that serve the clock chip.
#pragma once

#include <cstdint>

#include "bsp/cpld.h"

namespace bsp::relay {

constexpr uint32_t kSlotBits = 0x60;
constexpr uint32_t kClockChannel = 0x1C2;
constexpr uint32_t kPhyReference = 0x689;
constexpr uint32_t kSendControl = 0x68F;
constexpr uint32_t kSendBusyBit = 0;  // set to start a send; clears itself
constexpr uint32_t kStampWindow = 0x700;
constexpr uint32_t kReceiveWindow = 0x740;

/// One access through /dev/cpld. False, after a message, when it fails; `value` is then unchanged.
inline bool read_cpld(uint32_t reg, uint8_t &value)
{
    return CPLDDEBUG_ReadReg(0, reg, &value) == 0;
}

inline bool write_cpld(uint32_t reg, uint8_t value)
{
    return CPLDDEBUG_WriteReg(0, reg, value) == 0;
}

}  // namespace bsp::relay
