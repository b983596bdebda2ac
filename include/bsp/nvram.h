/** @file
 *  Byte-addressed non-volatile RAM. */
#ifndef BSP_NVRAM_H
#define BSP_NVRAM_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** A board's NVRAM. The library uses only the size and the name. */
typedef struct {
    uint32_t ulMagicWords;
    uint64_t u64NvramBaseAddress;
    uint32_t ulSize; /**< bytes */
    uint32_t ulWidth;
    const char *pName; /**< of the device file, without "/dev/" */
} NVRAM_INFO;

BSP_END_DECLS

#endif
