// The I2C back-end for the channels that the CPLD drives.
#include "bsp/drv/i2c_bus/i2c_requests.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;

// A failed request prints its line only while this is exactly 1; the status given to the caller is
// the same either way.
uint32_t g_I2CDebug = 0;

// The transfer layer skips the clock and sub-bus steps for null entries. Without pUnlock a failed
// read is not tried again, and no failure on these buses is counted in g_u32IicBusErrorCount.
IIC_BUS_FUNC_S g_stCpldI2cFunc = {
    .pInit = cpldi2c_init,
    .pSetClock = nullptr,
    .pSelectBus = nullptr,
    .pRead = cpldi2c_read,
    .pWrite = cpldi2c_write,
    .pUnlock = nullptr,
};

namespace {

constexpr uint32_t kDefaultDataWidth = 2;

uint32_t transfer(const IIC_DEV_S *device, uint32_t number, i2c_data_st record, const char *failure_line)
{
    const IIC_BUS_S *bus = i2c::bus_of(device);
    // A null device also gives a null bus, so past this line the device can be dereferenced.
    if (bus == nullptr || record.pData == 0) return kFailed;

    record.i2c_bus = bus->u32IicBusId;
    record.u32PhyBusId = bus->u32PhyBusId;
    record.i2c_addr = device->u32IicDevAddr;
    record.u32AddrWidth = device->u32IicDevAddrWidth;
    // A width of 0 in the device row means unset and becomes 2; I2CBUS_SetDevDataWidth can change
    // it later.
    record.u32DevDataWidth = device->u32I2cDevDataWidth != 0 ? device->u32I2cDevDataWidth : kDefaultDataWidth;
    return status_of(i2c::request(*bus, number, record, g_I2CDebug, failure_line));
}

}  // namespace

void cpldi2c_init(void *pBus)
{
    auto *bus = static_cast<IIC_BUS_S *>(pBus);
    if (bus == nullptr || !i2c::open_file(*bus, "\r\n open cpldi2c device fail! \r")) return;
    i2c::request(*bus, i2c::kInit, {}, g_I2CDebug, "\r\n init cpldi2c bus fail! \r");
}

uint32_t cpldi2c_read(IIC_DEV_S *pDev, uint32_t u32Offset, void *pBuffer, uint32_t u32Len)
{
    return transfer(pDev, i2c::kRead, i2c::transfer_record(u32Offset, pBuffer, u32Len),
                    "\r\n read cpldi2c bus fail! \r");
}

uint32_t cpldi2c_write(IIC_DEV_S *pDev, uint32_t u32Offset, const void *pData, uint32_t u32Len)
{
    return transfer(pDev, i2c::kWrite, i2c::transfer_record(u32Offset, pData, u32Len),
                    "\r\n write cpldi2c bus fail! \r");
}
