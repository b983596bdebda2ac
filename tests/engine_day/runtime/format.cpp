// printf() and sprintf_s() on the program's own formatting.
#include <cstdarg>
#include <cstddef>

#include "bsp/host.h"
#include "tests/engine_day/runtime/formatter.hpp"
#include "tests/engine_day/runtime/system.hpp"

namespace {

int print_formatted(const char *format, va_list arguments)
{
    char buffer[256];
    day::Sink sink(buffer, sizeof buffer, [](const char *characters, size_t count) {
        return day::write_all(day::kStandardOutput, characters, count);
    });
    day::format_into(sink, format, arguments);
    sink.flush();
    return sink.failed() ? -1 : sink.count();
}

}  // namespace

extern "C" {

int printf(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int result = print_formatted(format, arguments);
    va_end(arguments);
    return result;
}

// The C library's name for printf() when its headers are told that long double is double, as they are
// for the e500v2. This program prints no floating point at all.
int __nldbl_printf(const char *format, ...)  // NOLINT(bugprone-reserved-identifier)
{
    va_list arguments;
    va_start(arguments, format);
    const int result = print_formatted(format, arguments);
    va_end(arguments);
    return result;
}

int sprintf_s(char *destination, size_t capacity, const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int result = day::format_bounded(destination, capacity, format, arguments);
    va_end(arguments);
    return result;
}

}  // extern "C"
