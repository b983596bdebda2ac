#include <cstdarg>
#include <cstdio>

#include "bsp/debug.h"

uint32_t g_u32BspDebug = 0;

void BSP_Print(uint32_t /*ulMid*/, uint32_t /*ulPrintSwitch*/, const char *format, ...)
{
    if (g_u32BspDebug == 0) return;

    va_list arguments;
    va_start(arguments, format);
    vprintf(format, arguments);
    va_end(arguments);
}

void BSP_TracePrint(const char *pFormat, ...)
{
    if (g_u32BspDebug != 1) return;

    va_list arguments;
    va_start(arguments, pFormat);
    vprintf(pFormat, arguments);
    va_end(arguments);
}
