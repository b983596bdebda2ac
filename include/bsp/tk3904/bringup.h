/** @file
 *  The clock chip's bring-up, its binding to the clock-recovery engine and the task that drives the engine.
 *  `usBoardType` is 2137 on this board and 2133 on its sibling; `ulBrdMSState` is not used. */
#ifndef BSP_TK3904_BRINGUP_H
#define BSP_TK3904_BRINGUP_H

#include "bsp/clk/dfx.h"
#include "bsp/clk/types.h"
#include "bsp/tk3904/access.h"

BSP_BEGIN_DECLS

enum { GPIO_DIR_OUTPUT, GPIO_DIR_INTPUT };

/** The tables that the engine copies. */
BSP_API extern CLK_DSP_DRV_FUNC_S g_stZspDrvFunc;
BSP_API extern CLK_SEM_DRV_FUNC_S g_stSemDrvFunc;

/** The engine's diagnostics, refreshed by the task every second. */
BSP_API extern CLK_DFX_INFO_S g_stKwcDFxInfo;

/** Resets and tests the chip, starts it as type A with /mnt/squash/file/zsp_i.bin and zsp_d.bin, and
 *  registers the debug commands, even if that start failed.
 *  @return 1 after a message about the self test or the files, else the result of TK3904_SOC_Init(). */
BSP_API uint32_t TK3904_Init_OneStep(uint32_t u32tk3904type);

/** Loads the DSP, starts the engine, programs the chip and applies the engine's settings.
 *  @return 0, or 0xFFFFFFFF when the load, the engine's start or a setting failed. Nothing else counts, not
 *  even a PLL that does not lock. */
BSP_API uint32_t TK3904_SOC_Init(const uint8_t *pu8IFileAddr, uint32_t u32IFileLen,
                                 const uint8_t *pu8DFileAddr, uint32_t u32DFileLen, uint32_t ulBrdMSState,
                                 uint16_t usBoardType, uint32_t ulTk3904Type);

/** The same without the DSP and the engine. @return 0. */
BSP_API uint32_t TK3904_SOC_InitTest(uint32_t ulBrdMSState, uint16_t usBoardType, uint32_t ulTk3904Type);

/** Programs every block of the chip; sleeps 2 s or more. @return 0 or 0xFFFFFFFF. */
BSP_API uint32_t TK3904_HW_Init(uint32_t ulBrdMSState, uint16_t usBoardType, uint32_t ulTk3904Type);

/** Does nothing. @return 0. */
BSP_API uint32_t TK3904_T0B_Init(uint32_t ulTk3904Type);

/** Set the watchdog's enable, its reset enable and the direction of the chip's pin; above 1 gives 5. */
BSP_API uint32_t TK3904_Wdt_En(uint16_t usWdtEn);
BSP_API uint32_t TK3904_Wdt_RstEn(uint16_t usWdtRstEn);
BSP_API uint32_t TK3904_GPIO_DirectionSet(uint16_t usPinDir);

/** Clears the latched alarms by reading them. @return the OR of the reads' codes. */
BSP_API uint32_t TK3904_ALM_RegClean(uint32_t ulTk3904Type);

/** Check the test register with two patterns (200 ms), and the crystal PLL's lock. @return 0 or 0xFFFFFFFF.
 */
BSP_API uint32_t TK3904_TEST_Reg(uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_TEST_PllxoClk(uint32_t ulTk3904Type);

/** Installs both tables in the engine. @return 0 or 0xFFFFFFFF. */
BSP_API uint32_t TK3904_ZSP_DrvSoftInit(uint32_t ulTk3904Type);

/** Installs the tables and restarts the engine beside a DSP that kept running. @return 0 or -1. */
BSP_API int32_t TK3904_CBB_DrvSoftInit(uint32_t ulTk3904Type);

/** Runs one engine second and refreshes g_stKwcDFxInfo. @return the result of CLK_AUX_GetDFxInfo(). */
BSP_API uint32_t TK3904_Alg_SecondProcess(void);

/** The task "TK3904": an engine second, then a sleep of 1 s, for ever. */
BSP_API void TK3904_Task(void);

/** Does nothing. */
BSP_API void TK3904_CheckDFxInfo(void);

BSP_END_DECLS

#endif
