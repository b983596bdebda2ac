// The lists of MDIO buses and devices, and register access by device id.
#include <cstdio>
#include <cstring>
#include <span>

#include "bsp/os.h"
#include "bsp/smi.h"
#include "bsp/support/console.hpp"
#include "bsp/support/mutex_guard.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;

SMI_BUS_S *g_pstSmiBusConfig = nullptr;
uint32_t g_u32SmiBusNumber = 0;
SMI_DEV_S *g_pstSmiDevConfig = nullptr;
uint32_t g_u32SmiDevNumber = 0;

namespace {

bool register_buses()
{
    for (SMI_BUS_S *bus = g_pstSmiBusConfig; bus->pFunc != nullptr; ++bus) {
        if (BSP_semBInit(&bus->semBus, 1) != 0) {
            puts("\r\n SMI Sem init error \r");
            return false;
        }
        if (bus->pFunc->pInit != nullptr) bus->pFunc->pInit(bus);
        ++g_u32SmiBusNumber;
    }
    return true;
}

bool register_devices()
{
    for (SMI_DEV_S *device = g_pstSmiDevConfig; device->pName != nullptr; ++device) {
        if (device->u32BusId >= g_u32SmiBusNumber) {
            printf("\r\nThe SMI Device %u busid out of range\r\n", g_u32SmiDevNumber);
            return false;
        }
        device->pstSMI_BUS_S = &g_pstSmiBusConfig[device->u32BusId];
        device->u32DevId = g_u32SmiDevNumber++;
    }
    return true;
}

enum class Clause { k22, k45 };

/// Runs one of the back-end's four access operations while holding the device's bus.
template <typename Operation, typename... Arguments>
uint32_t transfer(uint32_t id, Clause clause, Operation SMI_BUS_FUNC_S::*slot, Arguments... arguments)
{
    SMI_DEV_S *device = nullptr;
    SMI_BUS_S *bus = nullptr;
    if (SMIBUS_GetDevAndBusByDevId(id, &device, &bus) != kOk) return kFailed;

    const MutexGuard lock(bus->semBus);
    if (!lock) return fail_with("Cannot obtain shared lock on smi device file");
    const Operation operation = bus->pFunc->*slot;
    if (clause == Clause::k22) SMIBUS_SetClock(bus, device);
    return operation != nullptr ? operation(device, arguments...) : kFailed;
}

}  // namespace

uint32_t SMIBUS_Init(SMI_BUS_S *pBusCfg, SMI_DEV_S *pDevCfg)
{
    if (pBusCfg == nullptr || pDevCfg == nullptr) return kFailed;

    g_pstSmiBusConfig = pBusCfg;
    g_pstSmiDevConfig = pDevCfg;
    g_u32SmiBusNumber = 0;
    g_u32SmiDevNumber = 0;
    return status_of(register_buses() && register_devices());
}

uint32_t SMIBUS_FindDeviceIdByName(const char *pDevName, uint32_t *pDevId)
{
    if (pDevName == nullptr || pDevId == nullptr) return kFailed;

    for (const SMI_DEV_S &device : std::span(g_pstSmiDevConfig, g_u32SmiDevNumber)) {
        if (std::strcmp(device.pName, pDevName) != 0) continue;
        *pDevId = device.u32DevId;
        return kOk;
    }
    return kFailed;
}

uint32_t SMIBUS_GetDevAndBusByDevId(uint32_t u32DevId, SMI_DEV_S **pDev, SMI_BUS_S **pBus)
{
    if (u32DevId >= g_u32SmiDevNumber || pDev == nullptr || pBus == nullptr) return kFailed;

    SMI_DEV_S &device = g_pstSmiDevConfig[u32DevId];
    if (device.u32BusId >= g_u32SmiBusNumber) return kFailed;
    *pDev = &device;
    *pBus = &g_pstSmiBusConfig[device.u32BusId];
    return kOk;
}

uint32_t SMUBUS_GetDevNum()
{
    return g_u32SmiDevNumber;
}

uint32_t SMIBUS_GetAddrByDevId(uint32_t u32DevId)
{
    return u32DevId < g_u32SmiDevNumber ? g_pstSmiDevConfig[u32DevId].u16Addr : kFailed;
}

void SMIBUS_SetClock(SMI_BUS_S *pBusCfg, SMI_DEV_S *pDevCfg)
{
    if (pBusCfg == nullptr || pDevCfg == nullptr) return;
    if (pBusCfg->pFunc == nullptr || pBusCfg->pFunc->pSetClock == nullptr) return;
    pBusCfg->pFunc->pSetClock(pBusCfg, pDevCfg->u32DevFreq != 0 ? pDevCfg->u32DevFreq : pBusCfg->u32BusFreq);
}

void SMI45BUS_SetClock(SMI_BUS_S *pBusCfg, SMI_DEV_S *pDevCfg)
{
    SMIBUS_SetClock(pBusCfg, pDevCfg);
}

uint32_t SMIBUS_ReadReg(uint32_t u32DevId, uint16_t u16Reg, uint16_t *pData)
{
    return transfer(u32DevId, Clause::k22, &SMI_BUS_FUNC_S::pRead, u16Reg, pData);
}

uint32_t SMIBUS_WriteReg(uint32_t u32DevId, uint16_t u16Reg, uint16_t u16Data)
{
    return transfer(u32DevId, Clause::k22, &SMI_BUS_FUNC_S::pWrite, u16Reg, u16Data);
}

uint32_t SMI45BUS_ReadReg(uint32_t u32DevId, uint8_t u8Devad, uint16_t u16Reg, uint16_t *pData)
{
    return transfer(u32DevId, Clause::k45, &SMI_BUS_FUNC_S::pSmi45Read, u8Devad, u16Reg, pData);
}

uint32_t SMI45BUS_WriteReg(uint32_t u32DevId, uint8_t u8Devad, uint16_t u16Reg, uint16_t u16Data)
{
    return transfer(u32DevId, Clause::k45, &SMI_BUS_FUNC_S::pSmi45Write, u8Devad, u16Reg, u16Data);
}
