#include "bsp/debug.h"
#include "bsp/support/console.hpp"

using namespace bsp;

pLogPrint gpLogPrintHook = nullptr;

void BSP_LogPrint_Register(pLogPrint pLogPrintHook)
{
    if (pLogPrintHook == nullptr) {
        puts("\r\nRegister LogPrint fail\r");
        return;
    }
    gpLogPrintHook = pLogPrintHook;
}

void BSP_ErrRecToLog(const char *filename, uint32_t fileline, uint32_t ulErrNo)
{
    if (gpLogPrintHook != nullptr) {
        gpLogPrintHook(filename, fileline, ulErrNo);
    } else {
        printf("\r\n[ERR]Rec and record Err:[0x%x] from %ld\r\n", ulErrNo, as_long(fileline));
    }
}

void BSP_ApiErrRec(const char * /*filename*/, uint32_t /*fileline*/, uint32_t /*ulErrNo*/) {}

void BSP_FatalErrRecord(const char *filepath, uint32_t fileline, uint32_t ulErrNo)
{
    if (g_u32BspDebug == 0) return;
    printf("\r\n[ERR]Rec and record Err:[%ld] from %s %ld\r\n", as_long(ulErrNo), filepath,
           as_long(fileline));
}

const char *BSP_StripPath(const char *pPathName)
{
    if (pPathName == nullptr) return nullptr;

    const char *name = pPathName;
    for (const char *at = pPathName; *at != '\0'; ++at) {
        if (*at == '/' || *at == '\\') name = at + 1;
    }
    return name;
}
