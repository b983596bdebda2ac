// Debug prints and the soak test of the I2C registry.
#include <atomic>
#include <cstdio>

#include "bsp/i2c.h"
#include "bsp/os.h"
#include "bsp/support/status.hpp"

using namespace bsp;

// Rounds of I2C_test left to run. The default 1 gives 500 reads and then the test ends; storing 0
// ends a running test early.
uint32_t g_ulI2cTestTime = 1;

void I2CBUS_ShowBusData(uint32_t u32BusId)
{
    // Bus ids are positions in the list. Before I2CBUS_Init the count is 0, so any id ends in the
    // "NOT find" branch.
    if (u32BusId < g_u32IicBusNumber) {
        IIC_BUS_S &bus = g_stIicBusList[u32BusId];
        printf("\r\nBus Data at %p\r\n", static_cast<void *>(&bus));
        printf("BusId: %u\r\n", bus.u32IicBusId);
        printf("PhyBusId: %u\r\n", bus.u32PhyBusId);
        printf("Func Table at %p\r\n", static_cast<void *>(bus.pstIicBusFunc));
        printf("Bus Freq: 0x%x\r\n", bus.u32IicBusFreq);
        printf("SEM Id: %p\r\n", bus.semBus);
    } else {
        printf("\r\nCan NOT find Bus %u\r\n", u32BusId);
    }
    puts("\r\n\r");
}

void I2CBUS_ShowDevData(uint32_t u32DevId)
{
    IIC_DEV_S *device = nullptr;
    IIC_BUS_S *bus = nullptr;
    // The lookup also fails for a listed device whose bus id is out of range, so the message below
    // covers that case too.
    if (I2CBUS_GetDevAndBusByDevId(u32DevId, &device, &bus) == kOk) {
        printf("\r\nDev Data at %p\r\n", static_cast<void *>(device));
        printf("Device Name: %s\r\n", device->pcIicDevName);
        printf("Devicd Id: %u\r\n", device->u32IicDevId);
        printf("Bus Id: %u\r\n", device->u32IicBusId);
        printf("SubBus Id: %u\r\n", device->u32IicSubBusId);
        printf("Dev Freq: 0x%x\r\n", device->u32IicDevFreq);
        printf("Dev Address: 0x%x\r\n", device->u32IicDevAddr);
        printf("Dev Address Width: 0x%x\r\n", device->u32IicDevAddrWidth);
        printf("Dev Size: 0x%x\r\n", device->u32IicDevSize);
        printf("Dev Page Size: 0x%x\r\n", device->u32IicDevPageSize);
        printf("Dev data Width: 0x%x\r\n", device->u32I2cDevDataWidth);
    } else {
        printf("\r\nCan NOT find Devicd %u\r\n", u32DevId);
    }
    puts("\r\n\r");
}

// Runs in the calling thread and returns only once the counter reaches 0.
void I2C_test()
{
    constexpr uint32_t kTestedDevice = 1;
    constexpr uint32_t kReadsPerRound = 500;

    // The counter is a plain global that can be stored to from elsewhere during the test, so it is
    // accessed atomically here.
    const std::atomic_ref rounds(g_ulI2cTestTime);
    uint32_t reads = 0;
    while (rounds.load() != 0) {
        uint8_t bytes[2] = {};
        puts(I2CBUS_ApiRead(kTestedDevice, 0, bytes, sizeof bytes) == kOk ? "ok\r" : "fail\r");
        // The jump goes back to the loop condition, so a stored 0 takes effect after the current
        // read, not at the end of the round.
        if (++reads < kReadsPerRound) continue;

        reads = 0;
        BSP_taskDelay(1);
        // What the host stores meanwhile, above all a 0, must stand.
        if (uint32_t left = rounds.load(); left != 0) rounds.compare_exchange_strong(left, left - 1);
    }
}
