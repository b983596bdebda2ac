/** @file
 *  A registry in which the host's drivers publish their operation tables by name. It takes no lock. */
#ifndef BSP_DRIVER_REGISTRY_H
#define BSP_DRIVER_REGISTRY_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

typedef struct {
    char acDrvName[32];
    void *pDrvOpt;
} DRVReg_Item;

/** Room for 32 items, NULL before the first registration, and the number in use. */
BSP_API extern DRVReg_Item *gp_DrvRecord;
BSP_API extern uint32_t g_u32DrvRecordCounter;

/** A debug switch that nothing reads. */
BSP_API extern uint32_t g_DrvRegDbg;

/** Registers a pointer under the first 31 characters of a name, even when that name is taken.
 *  @return 0, or 1 for NULL, a full registry or when memory runs out. */
BSP_API uint32_t DRV_RegistDriver(const char *pDrvName, void *pDrvOpt);

/** @return the first pointer registered under exactly that name, or NULL. */
BSP_API void *DRV_FindDriver(const char *pDrvName);

/** Prints the registered items. */
BSP_API void DRV_ShowDriverRecord(void);

BSP_END_DECLS

#endif
