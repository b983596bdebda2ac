/** @file
 *  The clock chip's debug commands. Each prints its outcome on the host's console and returns 0. */
#ifndef BSP_TK3904_COMMANDS_H
#define BSP_TK3904_COMMANDS_H

#include "bsp/host.h"

BSP_BEGIN_DECLS

/** "tk3904 read", "zsp read", "tk3904 debug print level"; and "tk3904 set", "zsp set". */
BSP_API extern cmdline_t g_stTK3904Cmd[3];
BSP_API extern cmdline_t g_stTK3904DebugCmd[2];

/** Register the first table (the bring-up does) and the second (only a host does).
 *  @return the result of DRV_RegCmdList(). */
BSP_API uint32_t TK3904CMD_Init(void);
BSP_API uint32_t TK3904DebugCMD_Init(void);

/** Read and write a whole chip register. The write takes the shell's 32-bit argument and refuses, with its
 *  fail line, a value above 0xFFFF. */
BSP_API uint32_t BSPCMD_GetTK3904Reg(uint32_t u32RegAddr);
BSP_API uint32_t BSPCMD_SetTK3904Reg(uint32_t u32RegAddr, uint32_t u32RegData);

/** Read and write a DSP word. Only the read checks the address; the write refuses a value above 0xFFFF
 *  as the register write does. */
BSP_API uint32_t BSPCMD_GetZSPReg(uint32_t u32RegAddr);
BSP_API uint32_t BSPCMD_SetZSPReg(uint32_t u32RegAddr, uint32_t u32RegData);

/** Sets the engine's print mask, up to 512. */
BSP_API uint32_t BSPCMD_SetClkCbbDebugPrint(uint32_t u32Level);

BSP_END_DECLS

#endif
