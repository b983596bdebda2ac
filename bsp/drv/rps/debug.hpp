// The supply's debug lines. Each function gives 1, the result of the failure that it reports.
#pragma once

#include "bsp/rps.h"
#include "bsp/support/console.hpp"

namespace bsp::rps {

/// For the pins and the EEPROM.
template <typename... Arguments>
uint32_t pin_debug(const char *format, Arguments... arguments)
{
    return g_u32RPSDbgSwitch == 1 ? fail_with(format, arguments...) : kFailed;
}

/// For the frames and the firmware load.
template <typename... Arguments>
uint32_t frame_debug(const char *format, Arguments... arguments)
{
    return g_u32RPSDbgSwitch != 0 ? fail_with(format, arguments...) : kFailed;
}

inline uint32_t frame_debug_line(const char *line)
{
    return g_u32RPSDbgSwitch != 0 ? fail_with_line(line) : kFailed;
}

inline bool is_present()
{
    uint8_t absent = 0xFF;
    RPS_GetPresent(&absent);
    return absent == 0;
}

}  // namespace bsp::rps
