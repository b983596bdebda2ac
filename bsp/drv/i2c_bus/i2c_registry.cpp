// The lists of I2C buses and devices.
#include <cstdio>
#include <cstring>
#include <span>

#include "bsp/i2c.h"
#include "bsp/os.h"
#include "bsp/support/status.hpp"

using namespace bsp;

// Both lists stay in the caller's memory and only their addresses are kept. They must outlive the
// use of the registry and be writable, because initialisation fills in some of their members.
IIC_BUS_S *g_stIicBusList = nullptr;
uint32_t g_u32IicBusNumber = 0;
IIC_DEV_S *g_stIicDevList = nullptr;
uint32_t g_u32IicDevNumber = 0;

namespace {

bool start_bus(IIC_BUS_S &bus)
{
    // A semaphore that is already there is kept, so a second initialisation with the same list
    // does not create another.
    if (bus.semBus == nullptr && BSP_semBInit(&bus.semBus, 1) != 0) {
        printf("\r\n create i2c bus sem fail!");
        return false;
    }
    // Zero stands for no owner; with_bus stores the holder's task id here to recognise nested
    // calls.
    bus.u32TaskId = 0;
    if (bus.pstIicBusFunc->pInit != nullptr) bus.pstIicBusFunc->pInit(&bus);
    return true;
}

// Sets the pointer from which the back-ends get their bus, and makes the id equal to the list
// position.
bool link_device(IIC_DEV_S &device, uint32_t id)
{
    if (device.u32IicBusId >= g_u32IicBusNumber) {
        printf("\r\nu32IicBusId = 0x%x", device.u32IicBusId);
        printf("\r\nThe I2C Device %u busid out of range\r\n", id);
        return false;
    }
    device.pstIIC_BUS_S = &g_stIicBusList[device.u32IicBusId];
    device.u32IicDevId = id;
    return true;
}

}  // namespace

// A bus row without a function table and a device row without a name end the lists. Buses go first
// because link_device checks against the finished bus count. If the third bus fails, the bus count
// stays at 2 and the device count at 0, so no device can be found.
uint32_t I2CBUS_Init(IIC_BUS_S *pvBusList, IIC_DEV_S *pvDevList)
{
    if (pvBusList == nullptr || pvDevList == nullptr) return kFailed;

    g_stIicBusList = pvBusList;
    g_stIicDevList = pvDevList;
    g_u32IicBusNumber = 0;
    g_u32IicDevNumber = 0;
    for (; pvBusList[g_u32IicBusNumber].pstIicBusFunc != nullptr; ++g_u32IicBusNumber) {
        if (!start_bus(pvBusList[g_u32IicBusNumber])) return kFailed;
    }
    for (; pvDevList[g_u32IicDevNumber].pcIicDevName != nullptr; ++g_u32IicDevNumber) {
        if (!link_device(pvDevList[g_u32IicDevNumber], g_u32IicDevNumber)) return kFailed;
    }
    return kOk;
}

uint32_t I2CBUS_FindDeviceIdByName(const char *pDevName, uint32_t *pDevId)
{
    if (pDevName == nullptr || pDevId == nullptr) return kFailed;

    for (const IIC_DEV_S &device : std::span(g_stIicDevList, g_u32IicDevNumber)) {
        // With duplicate names the first row in the list wins.
        if (std::strcmp(device.pcIicDevName, pDevName) != 0) continue;
        *pDevId = device.u32IicDevId;
        return kOk;
    }
    return kFailed;
}

uint32_t I2CBUS_GetDevAndBusByDevId(uint32_t u32DevId, IIC_DEV_S **pDev, IIC_BUS_S **pBus)
{
    if (u32DevId >= g_u32IicDevNumber || pDev == nullptr || pBus == nullptr) return kFailed;

    IIC_DEV_S &device = g_stIicDevList[u32DevId];
    if (device.u32IicBusId >= g_u32IicBusNumber) return kFailed;
    *pDev = &device;
    *pBus = &g_stIicBusList[device.u32IicBusId];
    return kOk;
}

uint32_t I2CBUS_SetDevDataWidth(uint32_t u32DevId, uint32_t u32DataWidth)
{
    // A row may hold 0 for an unset width, but 0 cannot be set through this call.
    if (u32DataWidth != 1 && u32DataWidth != 2) return kFailed;

    IIC_DEV_S *device = nullptr;
    IIC_BUS_S *bus = nullptr;
    if (I2CBUS_GetDevAndBusByDevId(u32DevId, &device, &bus) != kOk) return kFailed;
    device->u32I2cDevDataWidth = u32DataWidth;
    return kOk;
}
