#include "bsp/driver_registry.h"

#include <cstdio>
#include <cstring>
#include <span>

#include "bsp/support/buffer.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;

DRVReg_Item *gp_DrvRecord = nullptr;
uint32_t g_u32DrvRecordCounter = 0;
uint32_t g_DrvRegDbg = 0;

namespace {

constexpr uint32_t kCapacity = 32;

}  // namespace

uint32_t DRV_RegistDriver(const char *pDrvName, void *pDrvOpt)
{
    if (pDrvName == nullptr || pDrvOpt == nullptr) return kFailed;
    if (gp_DrvRecord == nullptr) gp_DrvRecord = Buffer<DRVReg_Item>(kCapacity).release();
    if (gp_DrvRecord == nullptr || g_u32DrvRecordCounter >= kCapacity) return kFailed;

    DRVReg_Item item{.pDrvOpt = pDrvOpt};
    std::memcpy(item.acDrvName, pDrvName, strnlen(pDrvName, sizeof item.acDrvName - 1));
    gp_DrvRecord[g_u32DrvRecordCounter++] = item;
    return kOk;
}

void *DRV_FindDriver(const char *pDrvName)
{
    if (pDrvName == nullptr || gp_DrvRecord == nullptr || g_u32DrvRecordCounter > kCapacity) return nullptr;

    for (const DRVReg_Item &item : std::span(gp_DrvRecord, g_u32DrvRecordCounter)) {
        if (std::strcmp(item.acDrvName, pDrvName) == 0) return item.pDrvOpt;
    }
    return nullptr;
}

void DRV_ShowDriverRecord()
{
    if (gp_DrvRecord == nullptr) {
        puts("\r\nDriver record is empty.\r");
    } else if (g_u32DrvRecordCounter > kCapacity) {
        puts("\r\nDriver record counter is INVALID\r");
    } else {
        for (uint32_t i = 0; i < g_u32DrvRecordCounter; ++i) {
            printf("Drv%u: Name: \"%s\", Opt at: %p", i, gp_DrvRecord[i].acDrvName, gp_DrvRecord[i].pDrvOpt);
        }
    }
}
