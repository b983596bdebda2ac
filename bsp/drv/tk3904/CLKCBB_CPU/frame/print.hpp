// The engine's masked prints and its failure lines.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>

#include "bsp/clk/engine.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/codes.hpp"

namespace bsp::clk {

/// The bits of the print mask.
enum Level : uint32_t {
    kEvents = 1,
    kFailures = 2,
    kDelays = 4,
    kMaxDelays = 8,
    kMinDelaysAndDa = 16,
    kAtrDetail = 64,
    kChanges = 256,
    kDfxFailures = 512,
};

template <std::integral Integer>
constexpr uintptr_t print_value(Integer value)
{
    return static_cast<uintptr_t>(value);
}

inline uintptr_t print_value(const char *text)
{
    return reinterpret_cast<uintptr_t>(text);
}

/// Prints up to four integers or strings when the mask has the level.
template <typename... Values>
void print(Level level, const char *format, Values... values)
{
    const std::array<uintptr_t, 4> all{print_value(values)...};
    CLK_DEBUG_Print(level, format, all[0], all[1], all[2], all[3]);
}

/// Prints a failure line, in which a "%d" stands for `code`, and returns `code`:
///     if (const uint32_t code = callee()) return fail(code, "CLK FUNC Caller: callee return is %d\n");
inline uint32_t fail(uint32_t code, const char *line, Level level = kFailures)
{
    print(level, line, code);
    return code;
}

/// Like fail(), but silent for success: for a function's last call.
inline uint32_t checked(uint32_t code, const char *line, Level level = kFailures)
{
    return code == kOk ? kOk : fail(code, line, level);
}

inline uint32_t bad_argument(const char *line, Level level = kFailures)
{
    return fail(kBadArgument, line, level);
}

}  // namespace bsp::clk
