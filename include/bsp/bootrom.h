/** @file
 *  The bootrom's backup. The boot loader lives in the partitions BOOT1 and BOOT2; the copy that the board
 *  booted from is only ever read. */
#ifndef BSP_BOOTROM_H
#define BSP_BOOTROM_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** The copy that the board booted from. */
enum { FROMBOOT = 0, FROMBACKUP = 1 };

/** Makes the backup if the kernel says that one is due. @return 0 when done or not due, else 1. */
BSP_API int flash_update_boot(void);

/** Brings the spare copy in line with the one in use. @return 0 or 1. */
BSP_API int update_bootrom(void);

/** Looks the two partitions up for the functions below. @return 0, or 1 when /proc/mtd cannot be opened. */
BSP_API int get_boot_mtd(void);

/** Rewrites each whole block of the spare copy that differs from the one in use. @return 0 or 1. */
BSP_API int flash_patition_cmp(int bootfrom);

/** Erases and rewrites one block of an open partition. @return 0 or 1. */
BSP_API int flash_patition_update(int fd, const void *WriteBuf, int WriteLength, int32_t offset);

/** Compares two blocks of BOOT1's erase size. @return 0 when they are equal. */
BSP_API int compare(const void *bufA, const void *bufB);

BSP_END_DECLS

#endif
