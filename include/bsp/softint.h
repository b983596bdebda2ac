/** @file
 *  Two small services in the processor's window "ccsbar": software interrupts and a look at the USB PHY. */
#ifndef BSP_SOFTINT_H
#define BSP_SOFTINT_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** The addresses of the window and of its register MSIIR; NULL until SOFTINT_UserInit() finds them. */
BSP_API extern void *g_u32CCSBAR;
BSP_API extern uint32_t *gp_u32MSITriggerAddr;

/** Exactly 1 prints each command for the USB PHY. */
BSP_API extern uint32_t g_ulUsbPhy_Debug;

/** Locates the window. Every function below needs this. */
BSP_API void SOFTINT_UserInit(void);

/** Raises shared message-signalled interrupt `u32IntId` (modulo 32) of target `u32CoreId` (modulo 8). */
BSP_API void SOFTINT_Trigger(uint32_t u32IntId, uint32_t u32CoreId);

/** Reads a register of the ULPI PHY on port 0 or 1. Takes no lock. @return 0, or 1 after a message. */
BSP_API uint32_t UsbPhy_GetData(uint8_t ulEHCIPortNum, uint8_t ucPhyAddr, uint8_t *pulData);

/** Prints the PHY's registers 0x00 to 0x3A. */
BSP_API void UsbPhy_RegDump(uint8_t ulEHCIPortNum);

BSP_END_DECLS

#endif
