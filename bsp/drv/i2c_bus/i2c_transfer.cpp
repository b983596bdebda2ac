// I2C transfers by device id: bus ownership, recovery from a stuck bus and page splitting.
#include <algorithm>
#include <atomic>

#include "bsp/drv/i2c_bus/i2c_requests.hpp"
#include "bsp/i2c.h"
#include "bsp/os.h"
#include "bsp/support/scope_exit.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;

uint32_t g_u32IicBusErrorCount = 0;

namespace {

constexpr int kTryOnce = 0;
constexpr uint32_t kUnlockSettleUs = 10;

/// Runs `transfer(device, back-end)` with the bus held and set up for the device.
template <typename Transfer>
uint32_t with_bus(uint32_t id, Transfer transfer)
{
    IIC_DEV_S *device = nullptr;
    IIC_BUS_S *bus = nullptr;
    if (I2CBUS_GetDevAndBusByDevId(id, &device, &bus) != kOk) return kFailed;

    // The owner may be read without the mutex: a thread finds its own id only if it wrote it itself.
    const std::atomic_ref owner(bus->u32TaskId);
    const intptr_t self = BSP_taskIdSelf();
    const bool nested = owner.load() == self;
    if (!nested) {
        if (BSP_semLock(bus->semBus, kTryOnce) != 0) return kFailed;
        owner.store(self);
    }
    const ScopeExit release([&] {
        if (nested) return;
        owner.store(0);
        BSP_semUnlock(bus->semBus);
    });

    I2CBUS_SelectSubBus(device, bus);
    I2CBUS_SetClock(device, bus);
    return transfer(*device, *bus->pstIicBusFunc);
}

/// All buses share the counter, so no bus's mutex covers it.
void count_error()
{
    std::atomic_ref(g_u32IicBusErrorCount).fetch_add(1);
}

/// An EEPROM wraps around inside its page, so no write may cross a page boundary.
uint32_t write_by_pages(PFUNCI2C_write write, IIC_DEV_S &device, uint32_t offset, const uint8_t *bytes,
                        uint32_t left)
{
    const uint32_t page = device.u32IicDevPageSize;
    for (;;) {
        const uint32_t count = page != 0 ? std::min(left, page - offset % page) : left;
        const uint32_t status = write(&device, offset, bytes, count);
        if (status != kOk || count == left) return status;
        offset += count;
        bytes += count;
        left -= count;
    }
}

}  // namespace

void I2CBUS_SelectSubBus(IIC_DEV_S *pDev, IIC_BUS_S *pBus)
{
    if (pDev == nullptr || pBus == nullptr || pBus->pstIicBusFunc == nullptr) return;
    if (const auto select = pBus->pstIicBusFunc->pSelectBus) select(pDev->u32IicSubBusId);
}

void I2CBUS_SetClock(IIC_DEV_S *pDev, IIC_BUS_S *pBus)
{
    if (pDev == nullptr || pBus == nullptr || pBus->pstIicBusFunc == nullptr) return;
    if (const auto set_clock = pBus->pstIicBusFunc->pSetClock) set_clock(pBus, i2c::clock_for(*pDev, *pBus));
}

uint32_t I2CBUS_ApiRead(uint32_t u32DevId, uint32_t u32Offset, void *pucDstAddr, uint32_t u32Len)
{
    return with_bus(u32DevId, [&](IIC_DEV_S &device, const IIC_BUS_FUNC_S &backend) {
        if (backend.pRead == nullptr) return kFailed;

        uint32_t status = backend.pRead(&device, u32Offset, pucDstAddr, u32Len);
        if (status == kOk || backend.pUnlock == nullptr) return status;

        backend.pUnlock(&device, device.u32IicBusId);
        BSP_usDelay(kUnlockSettleUs);
        status = backend.pRead(&device, u32Offset, pucDstAddr, u32Len);
        if (status != kOk) count_error();
        return status;
    });
}

uint32_t I2CBUS_ApiWrite(uint32_t u32DevId, uint32_t u32Offset, const void *pucSrcAddr, uint32_t u32Len)
{
    const auto *bytes = static_cast<const uint8_t *>(pucSrcAddr);
    return with_bus(u32DevId, [&](IIC_DEV_S &device, const IIC_BUS_FUNC_S &backend) {
        const uint32_t status = backend.pWrite != nullptr
                                    ? write_by_pages(backend.pWrite, device, u32Offset, bytes, u32Len)
                                    : kFailed;
        if (status != kOk && backend.pUnlock != nullptr) {
            backend.pUnlock(&device, device.u32IicBusId);
            count_error();
        }
        return status;
    });
}
