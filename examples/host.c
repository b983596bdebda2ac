/* A minimal host. It erases and writes the flash partitions of the machine that it runs on: anywhere but on a
 * board, run it as a user who cannot open them. */
#include <bsp/api.h>
#include <bsp/host.h>
#include <bsp/os.h>
#include <bsp/start.h>
#include <npth.h>
#include <stdarg.h>
#include <stdio.h>

int DRV_Printf(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int printed = vprintf(format, arguments);
    va_end(arguments);
    return printed;
}

uint32_t DRV_RegCmdList(const cmdline_t *commands, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i) printf("command: %s\n", commands[i].command);
    return 0;
}

void DRV_SecJudge(int result, const char *function, const char *file, uint32_t line)
{
    if (result != 0) fprintf(stderr, "%s:%u: %s failed\n", file, line, function);
}

int main(void)
{
    npth_init();
    BSP_SoRoot();

    uint32_t type = 0;
    if (BSP_ApiBoardTypeGet(0xFFFFFFFF, &type) == 0) printf("board type 0x%x\n", type);

    BSP_taskDelay(1000); /* the library's tasks run while the host waits through nPth */
    return 0;
}
