/*
 * Prints messages to standard output, whatever their module and level, returning vprintf()'s
 * result.
 */
#include <cstdarg>
#include <cstdio>

#include "bsp/os.h"

int BSP_debugPrint(int /*module*/, int /*level*/, const char *fmt, ...)
{
    va_list arguments;
    va_start(arguments, fmt);
    const int printed = vprintf(fmt, arguments);
    va_end(arguments);
    return printed;
}
