// Help for console messages, which are printed with printf() and puts().
#pragma once

#include <cstdint>
#include <cstdio>

#include "bsp/host.h"
#include "bsp/support/status.hpp"

namespace bsp {

/// The argument for "%ld": prints what a 32-bit long would, on every target.
template <typename Integer>
constexpr long as_long(Integer value)
{
    return static_cast<int32_t>(value);
}

/// The argument for "%lx" and "%lu".
template <typename Integer>
constexpr unsigned long as_ulong(Integer value)
{
    return static_cast<uint32_t>(value);
}

/// The argument for "%llx".
constexpr unsigned long long as_ullong(uint64_t value)
{
    return value;
}

/// Prints why an operation failed and gives its result, 1.
template <typename... Arguments>
uint32_t fail_with(const char *format, Arguments... arguments)
{
    if constexpr (sizeof...(arguments) == 0) {
        printf("%s", format);
    } else {
        printf(format, arguments...);
    }
    return kFailed;
}

/// The same for a whole line.
inline uint32_t fail_with_line(const char *line)
{
    puts(line);
    return kFailed;
}

/// A place in the source. As a default argument, `Place at = Place::here()` names the caller.
struct Place {
    const char *file;
    const char *function;
    int line;

    static constexpr Place here(const char *file = __builtin_FILE(),
                                const char *function = __builtin_FUNCTION(), int line = __builtin_LINE())
    {
        return {file, function, line};
    }
};

/// Reports the result of a bounded call to the host and passes it on.
inline int judged(int result, const char *bounded_function, Place at = Place::here())
{
    DRV_SecJudge(result, bounded_function, at.file, static_cast<uint32_t>(at.line));
    return result;
}

}  // namespace bsp
