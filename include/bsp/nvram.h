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
    char pName[16]; /**< of the device file, without "/dev/" */
} NVRAM_INFO;

/** Prepares access to the device that an NVRAM_INFO names. @return 0, or 1 for NULL or without a lock. */
BSP_API uint32_t NVRAM_Usr_Init(void *pNvram_cfg);

/** Transfer bytes, up to the NVRAM's end. Mind the two orders of the arguments.
 *  @return 0, or 1 for NULL, a size of 0, an offset outside the NVRAM or a device error. */
BSP_API uint32_t NVRAM_Read(uint8_t *pucSdramAddr, uint32_t ulSramOffset, uint32_t ulSize);
BSP_API uint32_t NVRAM_Write(uint32_t ulSramOffset, const uint8_t *pucSdramAddr, uint32_t ulSize);

/** @return the NVRAM's size in bytes; 0 on a board without one. */
BSP_API uint32_t BSP_API_NVRAM_GetSize(void);

/** Prints the size and the device's path. */
BSP_API void NVRAM_Info_Show(void);

BSP_END_DECLS

#endif
