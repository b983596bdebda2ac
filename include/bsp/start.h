/** @file
 *  The start-up roots. The host calls npth_init() and then one root, once, before anything else. A step that
 *  fails prints a line, and start-up goes on with as much of the board as can be brought up. */
#ifndef BSP_START_H
#define BSP_START_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** For the main process: brings up everything but the PHYs, backs up the bootrom, registers the debug
 *  commands, and leaves the LED task and the clock chip's task running. Takes some seconds. */
BSP_API void BSP_SoRoot(void);

/** For a monitor process: CPLD, I2C, slots, the stores, boot records and host tables. Starts no task. */
BSP_API void BSP_SoMonitorRoot(void);

/** For a minimal process: CRC tables, board configuration, windows and software interrupts. */
BSP_API void BSP_SoZepRoot(void);

/** For a process that needs only the I2C devices and the slot manager, on the default board's tables.
 *  @return 0, or 1 when the I2C buses cannot be brought up. */
BSP_API int socpldi2c_configinit(void);

/** @return 1 when the first word of a partition's name contains "PIECES", else 0. */
BSP_API uint32_t BSP_NandFlashIsMicron(void);

/** @return the pieces store's medium: 1 (NOR) when there is such a partition, else 2 (NAND). */
BSP_API uint32_t BSP_BootGetPieceFlashType(void);

/** Writes a line with the library's build date and time to `*outbuf`, which holds 256 bytes.
 *  Does nothing when either pointer is NULL. */
BSP_API void BSP_SoCompileTime(char **outbuf);

BSP_END_DECLS

#endif
