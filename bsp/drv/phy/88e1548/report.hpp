// The driver's messages. All go through a print hook, which may be NULL.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "bsp/phy/88e1548_types.h"
#include "bsp/support/console.hpp"

namespace bsp::phy1548 {

constexpr uint32_t kPrintLabel = 0;
constexpr uint32_t kErrorLevels = 13;

inline intptr_t print_argument(const char *text)
{
    return reinterpret_cast<intptr_t>(text);
}

inline intptr_t print_argument(uint32_t number)
{
    return static_cast<int32_t>(number);
}

/// Prints up to four strings and numbers.
template <typename... Arguments>
void print_at_levels(PHY1548_PRINT_FUNC hook, uint32_t levels, const char *format, Arguments... arguments)
{
    const std::array<intptr_t, 4> words{print_argument(arguments)...};
    if (hook != nullptr) hook(kPrintLabel, levels, format, words[0], words[1], words[2], words[3]);
}

template <typename... Arguments>
void print(PHY1548_PRINT_FUNC hook, const char *format, Arguments... arguments)
{
    print_at_levels(hook, kErrorLevels, format, arguments...);
}

// These name the function that calls them; inside a lambda or a helper, pass the operation's Place.

/// Returns `code`.
inline uint32_t print_failure(PHY1548_PRINT_FUNC hook, uint32_t code, Place at = Place::here())
{
    print(hook, "%s:%d:%s failed,the return code is [%d]\n", at.file, at.line, at.function, code);
    return code;
}

inline void print_wrong_parameter(PHY1548_PRINT_FUNC hook, Place at = Place::here())
{
    print(hook, "%s:%d:%s ,the para is wrong\n", at.file, at.line, at.function);
}

/// The OR of the results of calls that are all made, from left to right: combined({a(), b()}).
constexpr uint32_t combined(std::initializer_list<uint32_t> results)
{
    uint32_t all = 0;
    for (const uint32_t result : results) all |= result;
    return all;
}

}  // namespace bsp::phy1548
