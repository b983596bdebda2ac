/** @file
 *  Installing, starting and running the clock-recovery engine. The results are listed in bsp/clk/types.h. */
#ifndef BSP_CLK_ENGINE_H
#define BSP_CLK_ENGINE_H

#include "bsp/clk/types.h"

BSP_BEGIN_DECLS

/** The engine's copies of the installed tables. */
BSP_API extern CLK_DSP_DRV_FUNC_S g_stCLKCBBDspDrvFunc;
BSP_API extern CLK_SEM_DRV_FUNC_S g_stCLKCBBSemDrvFunc;
BSP_API extern CLK_DFX_DRV_FUNC_S g_stCLKCBBDfxDrvFunc;

/** The print mask; see CLK_DEBUG_PrintSwitch(). */
BSP_API extern uint32_t CLKCBB_PRINTSWITCH;

/** 1 while a table is being installed. */
BSP_API extern uint32_t CLKCBB_EXCLUSION_FLAG;

/** Copy a table, NULL members included. They take no lock. @return 0, or 1 for NULL. */
BSP_API uint32_t CLK_AUX_InstallDspDrvFunc(const CLK_DSP_DRV_FUNC_S *pstDrvFunc);
BSP_API uint32_t CLK_AUX_InstallSemDrvFunc(const CLK_SEM_DRV_FUNC_S *pstDrvFunc);
BSP_API uint32_t CLK_AUX_InstallDfxDrvFunc(const CLK_DFX_DRV_FUNC_S *pstDrvFunc);

/** Bracket an installation. They never wait: an overlap only prints a warning. */
BSP_API void CLK_FUNC_ApplyAccess(void);
BSP_API void CLK_FUNC_ReleaseAccess(void);

/** The clock chip's external PLL. The engine only passes it on to the DSP. */
typedef enum {
    TK3904_EXT_PLL_TYPE_2M_DPLL,
    TK3904_EXT_PLL_TYPE_2M_DDS,
    TK3904_EXT_PLL_TYPE_1P5M_DDS,
    TK3904_EXT_PLL_TYPE_1P5M_DPLL
} TK3904_EXT_PLL_TYPE;

/** Starts the engine. The DSP program must run and the DSP and semaphore tables be installed.
 *  @param ulOscType 1 38.88 MHz, 2 10 MHz, 3 19.2 MHz
 *  @param ulDDSFreqT0A, ulDDSFreqT0B in kHz, 19440 to 40000
 *  @param ulExtPllType a TK3904_EXT_PLL_TYPE
 *  @param ulInitType 1 a full start; 0 after a restart of the CPU, taking the state back from the DSP;
 *         2 after a restart of the DSP, sending it the state again */
BSP_API uint32_t CLK_AUX_InitCLKCBB(uint32_t ulOscType, uint32_t ulDDSFreqT0A, uint32_t ulDDSFreqT0B,
                                    uint32_t ulExtPllType, uint32_t ulInitType);

/** Sets T0C's DDS frequency, 19440 to 40000 kHz, for the next start. */
BSP_API uint32_t CLK_AUX_SetDDSFreqT0C(uint32_t ulDDSFreqT0C);

/** Runs one engine second: fetches the DSP's measurements, recovers frequency and time and sends the
 *  corrections. Follow each call with exactly one CLK_AUX_GetDFxInfo(). */
BSP_API uint32_t CLK_AUX_SecondProcess(void);

/** Sets the print mask: 1 events, 2 failures, 4, 8 and 16 each second's delays and DAs, 64 ATR detail,
 *  256 changes, 512 failures of the diagnostics. It is 0 at load. @return 0. */
BSP_API uint32_t CLK_DEBUG_PrintSwitch(uint32_t ulSwitch);

/** Prints when `ulLevel` has a bit of the print mask. A value is a 32-bit number or, for "%s", an address. */
BSP_API void CLK_DEBUG_Print(uint32_t ulLevel, const char *pcFormat, uintptr_t ulValue1, uintptr_t ulValue2,
                             uintptr_t ulValue3, uintptr_t ulValue4);

/** Prints the configuration and the latest measurements, whatever the mask is. It takes no lock. */
BSP_API void CLK_DEBUG_PrintInfo(void);

/** Prints up to 100 DSP words at level 1. It holds the engine mutex when `ulAdrr` is above 0x2BFFF. */
BSP_API uint32_t CLK_DEBUG_Read(uint32_t ulAdrr, uint32_t ulSize);

BSP_END_DECLS

#endif
