// The I2C back-end for the processor's two controllers.
#include "bsp/drv/i2c_bus/i2c_requests.hpp"
#include "bsp/support/status.hpp"
#include "bsp/support/wrapping.hpp"

using namespace bsp;

uint32_t g_IICDebug = 0;

IIC_BUS_FUNC_S g_stI2cFunc = {
    .pInit = i2c_bus_Init,
    .pSetClock = i2c_bus_setclock,
    .pSelectBus = nullptr,
    .pRead = i2c_bus_read,
    .pWrite = i2c_bus_write,
    .pUnlock = i2c_bus_unlock,
};

namespace {

constexpr uint32_t kControllers = 2;

bool is_controller(const IIC_BUS_S *bus)
{
    return bus != nullptr && bus->u32IicBusId < kControllers;
}

uint32_t issue(const IIC_BUS_S &bus, uint32_t number, const i2c_data_st &record, const char *failure_line)
{
    return i2c::request(bus, number, record, g_IICDebug, failure_line) ? kOk
                                                                       : as_unsigned(i2c::kRequestFailed);
}

uint32_t transfer(const IIC_DEV_S *device, uint32_t number, uint32_t offset, const void *buffer,
                  uint32_t length, const char *failure_line)
{
    const IIC_BUS_S *bus = i2c::bus_of(device);
    if (!is_controller(bus)) return kFailed;

    i2c_data_st record = i2c::transfer_record(offset, buffer, length);
    // Unlike the CPLD's drivers, this one takes the address sign-extended.
    record.pData = static_cast<uint64_t>(int64_t{reinterpret_cast<intptr_t>(buffer)});
    record.i2c_bus = bus->u32IicBusId;
    record.i2c_addr = device->u32IicDevAddr;
    record.bus_freq = i2c::clock_for(*device, *bus);
    record.u32AddrWidth = device->u32IicDevAddrWidth;
    return issue(*bus, number, record, failure_line);
}

}  // namespace

void i2c_bus_Init(void *pBus)
{
    auto *bus = static_cast<IIC_BUS_S *>(pBus);
    if (bus == nullptr || !i2c::open_file(*bus, "\r\nerror open device\r")) return;

    i2c_data_st record{};  // i2c_bus stays 0 for both controllers
    record.bus_freq = bus->u32IicBusFreq;
    issue(*bus, i2c::kInit, record, "i2c_bus_Init calling ioctl error \r");
}

uint32_t i2c_bus_setclock(void *pBus, uint32_t u32Clock)
{
    const auto *bus = static_cast<IIC_BUS_S *>(pBus);
    if (!is_controller(bus)) return kFailed;

    i2c_data_st record{};
    record.i2c_bus = bus->u32IicBusId;
    record.bus_freq = u32Clock;
    return issue(*bus, i2c::kSetClock, record, "setclock calling ioctl error \r");
}

uint32_t i2c_bus_read(IIC_DEV_S *pDev, uint32_t u32Offset, void *pBuffer, uint32_t u32Len)
{
    if (pBuffer == nullptr) return kFailed;
    return transfer(pDev, i2c::kRead, u32Offset, pBuffer, u32Len, "read calling ioctl error \r");
}

uint32_t i2c_bus_write(IIC_DEV_S *pDev, uint32_t u32Offset, const void *pData, uint32_t u32Len)
{
    return transfer(pDev, i2c::kWrite, u32Offset, pData, u32Len, "write calling ioctl error \r");
}

uint32_t i2c_bus_unlock(IIC_DEV_S * /*pDev*/, uint32_t /*u32BusId*/)
{
    return kOk;
}
