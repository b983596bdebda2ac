/** @file
 *  Error records, gated debug prints, and the host's log and interrupt-trace hooks. */
#ifndef BSP_DEBUG_H
#define BSP_DEBUG_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

typedef void (*pLogPrint)(const char *filename, uint32_t fileline, uint32_t ulErrNo);
typedef void (*BSP_VOIDINTTRACE)(uint32_t ulIntVect, uint32_t ulInPara, uint32_t ulTableNum,
                                 uint32_t ulIntState);
typedef void (*PFUN_CLKINTHOOK)(void);

/** The general debug switch, set by the host; 0 is quiet. */
BSP_API extern uint32_t g_u32BspDebug;

/** The registered hooks, NULL at load. */
BSP_API extern pLogPrint gpLogPrintHook;
BSP_API extern BSP_VOIDINTTRACE g_BspIntTraceRecord;
BSP_API extern PFUN_CLKINTHOOK g_BspClkIntHook;

/** Counts the calls of BSP_IntTraceInfoTest(). */
BSP_API extern uint32_t g_ulBSPIntTraceTesta;

/** Registers the log hook. NULL is refused with a message, and the previous hook stays. */
BSP_API void BSP_LogPrint_Register(pLogPrint pLogPrintHook);

/** Hands an error to the log hook, or prints it when there is none. */
BSP_API void BSP_ErrRecToLog(const char *filename, uint32_t fileline, uint32_t ulErrNo);

/** Where the host-interface forwarders report an empty slot. Records nothing on this platform. */
BSP_API void BSP_ApiErrRec(const char *filename, uint32_t fileline, uint32_t ulErrNo);

/** Prints an error with its place while g_u32BspDebug is not 0. */
BSP_API void BSP_FatalErrRecord(const char *filepath, uint32_t fileline, uint32_t ulErrNo);

/** @return what follows the path's last slash or backslash, or all of it; NULL for NULL. */
BSP_API const char *BSP_StripPath(const char *pPathName);

/** Prints while g_u32BspDebug is not 0. `ulMid` and `ulPrintSwitch` are not used. */
BSP_API void BSP_Print(uint32_t ulMid, uint32_t ulPrintSwitch, const char *format, ...) BSP_PRINTF(3, 4);

/** Prints while g_u32BspDebug is exactly 1. */
BSP_API void BSP_TracePrint(const char *pFormat, ...) BSP_PRINTF(1, 2);

/** Registers the interrupt-trace hook; NULL is ignored. */
BSP_API void BSP_RecordIntTraceRegister(BSP_VOIDINTTRACE pstRegHook);

/** Calls the interrupt-trace hook, if there is one. */
BSP_API void BSP_RecordIntTraceInfo(uint32_t ulIntVect, uint32_t ulInPara, uint32_t ulTableNum,
                                    uint32_t ulIntState);

/** Registers the clock-interrupt hook; NULL removes it. */
BSP_API void BSP_ClockIntHookRegister(PFUN_CLKINTHOOK pFun);

/** Calls the clock-interrupt hook, if there is one. */
BSP_API void BSP_ClockIntHookCall(void);

/** A trace hook for tests: adds 1 to g_ulBSPIntTraceTesta. */
BSP_API void BSP_IntTraceInfoTest(uint32_t ulIntVect, uint32_t ulInPara, uint32_t ulTableNum,
                                  uint32_t ulIntState);

BSP_END_DECLS

#endif
