// Debug prints of the MDIO registry.
#include <cstdio>

#include "bsp/smi.h"
#include "bsp/support/bits.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;

namespace {

void show_register(uint32_t id, uint16_t reg)
{
    uint16_t value = 0;
    if (SMIBUS_ReadReg(id, reg, &value) == kOk) {
        printf("Reg[%d] = 0x%04x\r\n", reg, value);
    } else {
        printf("\r\nRead Reg %d FAIL\r\n", reg);
    }
}

}  // namespace

void SMIBUS_ShowBusData(uint32_t u32BusId)
{
    if (u32BusId < g_u32SmiBusNumber) {
        SMI_BUS_S &bus = g_pstSmiBusConfig[u32BusId];
        printf("Bus Data at %p\r\n", static_cast<void *>(&bus));
        printf("BusId : %u\r\n", bus.u32BusId);
        printf("Function Table : %p\r\n", static_cast<void *>(bus.pFunc));
        printf("Private Data : %p\r\n", bus.pPriveData);
        printf("Bus Freq : %u\r\n", bus.u32BusFreq);
        printf("SEM Id: %p\r\n", bus.semBus);
    } else {
        printf("\r\nCan NOT find Bus %u\r\n", u32BusId);
    }
    puts("\r\n\r");
}

void SMIBUS_ShowDevData(uint32_t u32DevId)
{
    SMI_DEV_S *device = nullptr;
    SMI_BUS_S *bus = nullptr;
    if (SMIBUS_GetDevAndBusByDevId(u32DevId, &device, &bus) == kOk) {
        printf("\r\nDev Data at %p\r\n", static_cast<void *>(device));
        printf("Device Name : %s\r\n", device->pName);
        printf("Device Id : %u\r\n", device->u32DevId);
        printf("Bus Id : %u\r\n", device->u32BusId);
        printf("Bus Pointer : %p\r\n", device->pstSMI_BUS_S);
        printf("Dev Freq : %u\r\n", device->u32DevFreq);
        printf("Dev Address : 0x%x\r\n", device->u16Addr);
    } else {
        printf("\r\nCan NOT find Device %u\r\n", u32DevId);
    }
    puts("\r\n\r");
}

void SMIBUS_DumpReg(const char *pName, uint16_t u16StartReg, uint16_t u16RegNum)
{
    uint32_t id = 0;
    if (SMIBUS_FindDeviceIdByName(pName, &id) == kOk) {
        printf("\r\n\r\nDevID: %u\r\n", id);
        for (uint32_t i = 0; i < u16RegNum; ++i) show_register(id, low_half(u16StartReg + i));
    } else {
        printf("\r\nNOT find Device : %s\r\n", pName != nullptr ? pName : "(null)");
    }
    puts("\r\n\r");
}
