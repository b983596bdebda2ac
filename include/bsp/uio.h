/** @file
 *  The board's memory-mapped register windows, reached through Linux UIO. */
#ifndef BSP_UIO_H
#define BSP_UIO_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** One register window. A board's list ends with a row whose name is NULL. */
typedef struct {
    const char *pcUioDevName;
    uint32_t u32DevID;
    uint32_t ulPhyAddr;      /**< informational */
    uint32_t ulSize;         /**< bytes */
    void *pUserMapAddr;      /**< NULL until mapped, and when mapping failed */
    const char *pcUioMapDir; /**< informational */
} UIO_DEV_S;

/** Bytes between two maps in a UIO device's offset space. */
BSP_API extern uint32_t g_ulmemPageSize;

/** Maps the board's windows in list order, up to ten on each UIO device, for the life of the process.
 *  A window that cannot be mapped is reported and stays NULL; so do all from a missing device on. */
BSP_API void UIO_UsrInit(void);

/** @return the address of the first window of that name, or NULL when it is unknown or not mapped. */
BSP_API void *UIO_GetAddrbyDevName(const char *pUioDevname);

BSP_END_DECLS

#endif
