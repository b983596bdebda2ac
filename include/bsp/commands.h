/** @file
 *  The debug commands for the host's shell, and register helpers that the host may call directly.
 *  All print through DRV_Printf() and explain their own failures there. */
#ifndef BSP_COMMANDS_H
#define BSP_COMMANDS_H

#include "bsp/host.h"

BSP_BEGIN_DECLS

/** "bsp show info", "bsp show version", "cpld get" and "phy module dump". */
BSP_API extern cmdline_t g_stBspCmd[4];

/** The information files, by id. */
BSP_API extern const char *g_pFileNmeList[11];

/** Registers g_stBspCmd with the host. @return the result of DRV_RegCmdList(). */
BSP_API uint32_t BSPCMD_Init(void);

/** Prints information file 0 to 10. @return 0, or 1 for another id or as BSPCMD_PrintFile(). */
BSP_API uint32_t BSPCMD_ShowFileInfo(uint32_t ulFileId);

/** Prints the library's build date and the kernel's board support version. */
BSP_API void BSPCMD_PrintVersion(void);

/** Prints the first 4096 bytes of a text file, which it opens for reading and writing.
 *  @return 0, or 1 for NULL, a file that cannot be read or when memory runs out. */
BSP_API uint32_t BSPCMD_PrintFile(const char *pFileName);

/** Copies text until either length is used up, with a carriage return before each bare line feed.
 *  Adds no terminator. @return the number of bytes written. */
BSP_API uint32_t BSPCMD_Parse(char *pDest, const char *pSrc, uint32_t u32DestLen, uint32_t u32SrcLen);

/** Prints text in pieces of 1023 bytes, sleeping 100 ms after each, and ends the line.
 *  @return 0, or 1 for NULL. */
BSP_API uint32_t BSP_DbgNPrintf(const char *pBuf, uint32_t u32Len);

/** Prints 1 to 1024 registers of CPLD 0. @return 0, or 1 for a range outside its first MiB. */
BSP_API uint32_t BSPCMD_ShowCpldReg(uint32_t ulStart, uint32_t ulSize);

/** Writes the low byte of `ulVal` to a register of CPLD 0. @return 0, or 1 for an address above 0x4000. */
BSP_API uint32_t BSPCMD_SetCpldReg(uint32_t ulAddr, uint32_t ulVal);

/** Read or write one byte of an I2C device and print it. @return the transfer's result. */
BSP_API uint32_t BSP_IICReadReg(uint32_t u32Id, uint32_t u32Reg);
BSP_API uint32_t BSP_IICWriteReg(uint32_t u32Id, uint32_t u32Reg, uint8_t u8Value);

/** Selects a page of an MDIO device, reads a register and leaves the page selected.
 *  @return 1 for NULL, else the result of the last transfer made. */
BSP_API uint32_t PhyCmd_ReadReg(uint32_t u32Id, uint16_t u16Reg, uint16_t u16Page, uint16_t *pValue);

/** @return the number of PHYs that PhyCmd_DumpModule() accepts on this board type; 0 on a QN7700. */
BSP_API uint32_t PhyCmd_GetPhyMaxNum(void);

/** Prints registers 0 to 29 of page 0 to 255 of a PHY. @return 0, or 1 for a bad argument or a bus error. */
BSP_API uint32_t PhyCmd_DumpModule(int iId, int ipage);

/** These do nothing on this board and return 0. */
BSP_API uint32_t BSP_PhyReadReg(uint32_t u32Id, uint16_t u16Reg, uint16_t u16Page, uint16_t *pValue);
BSP_API uint32_t BSP_PhyWriteReg(uint32_t u32Id, uint16_t u16Reg, uint16_t u16Page, uint16_t u16Value);
BSP_API uint32_t BSPCMD_PhyDumpReg(int iId, int ipage);
BSP_API uint32_t BSPCMD_DumpSmiReg(uint32_t ulDevId, uint16_t u16StartReg, uint16_t u16RegNum);

BSP_END_DECLS

#endif
