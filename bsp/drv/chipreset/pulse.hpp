// The length of a reset pulse, in units of 10 ms.
#pragma once

#include <cstdint>

#include "bsp/os.h"

namespace bsp {

constexpr uint32_t kDefaultResetPulse = 20;

inline void sleep_for_reset_pulse(uint32_t length)
{
    BSP_taskDelay(length * 10);
}

}  // namespace bsp
