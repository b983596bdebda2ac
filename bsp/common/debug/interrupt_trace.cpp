#include "bsp/debug.h"

BSP_VOIDINTTRACE g_BspIntTraceRecord = nullptr;
PFUN_CLKINTHOOK g_BspClkIntHook = nullptr;
uint32_t g_ulBSPIntTraceTesta = 0;

void BSP_RecordIntTraceRegister(BSP_VOIDINTTRACE pstRegHook)
{
    if (pstRegHook != nullptr) g_BspIntTraceRecord = pstRegHook;
}

void BSP_RecordIntTraceInfo(uint32_t ulIntVect, uint32_t ulInPara, uint32_t ulTableNum, uint32_t ulIntState)
{
    if (g_BspIntTraceRecord != nullptr) g_BspIntTraceRecord(ulIntVect, ulInPara, ulTableNum, ulIntState);
}

void BSP_ClockIntHookRegister(PFUN_CLKINTHOOK pFun)
{
    g_BspClkIntHook = pFun;
}

void BSP_ClockIntHookCall()
{
    if (g_BspClkIntHook != nullptr) g_BspClkIntHook();
}

void BSP_IntTraceInfoTest(uint32_t /*ulIntVect*/, uint32_t /*ulInPara*/, uint32_t /*ulTableNum*/,
                          uint32_t /*ulIntState*/)
{
    ++g_ulBSPIntTraceTesta;
}
