// The I2C back-end for a fan controller behind the CPLD.
#include "bsp/drv/i2c_bus/i2c_requests.hpp"
#include "bsp/support/wrapping.hpp"

using namespace bsp;

uint32_t g_drv_i2c_fan_dbg = 0;

// The functions below return int, so they do not fit the slots as they are.
constinit IIC_BUS_FUNC_S g_stCpldI2cFanFunc = {
    .pInit = [](void *bus) { i2ccpld_init(bus); },
    .pSetClock = nullptr,
    .pSelectBus = nullptr,
    .pRead = [](auto... arguments) { return as_unsigned(i2ccpld_read(arguments...)); },
    .pWrite = [](auto... arguments) { return as_unsigned(i2ccpld_write(arguments...)); },
    .pUnlock = nullptr,
};

namespace {

constexpr int kUnusable = -1;

int issue(const IIC_BUS_S *bus, uint32_t number, const i2c_data_st &record, const char *failure_line)
{
    if (bus == nullptr) return kUnusable;
    return i2c::request(*bus, number, record, g_drv_i2c_fan_dbg, failure_line) ? 0 : i2c::kRequestFailed;
}

}  // namespace

int i2ccpld_init(void *pBus)
{
    auto *bus = static_cast<IIC_BUS_S *>(pBus);
    if (bus == nullptr || !i2c::open_file(*bus, "\r\n open cpldi2cfan device fail!\r")) return kUnusable;
    return issue(bus, i2c::kInit, {}, "\r\n init cpldi2cfan bus fail! \r");
}

int i2ccpld_read(IIC_DEV_S *pDev, uint32_t u32Offset, void *pBuffer, uint32_t u32Len)
{
    if (pBuffer == nullptr) return kUnusable;
    return issue(i2c::bus_of(pDev), i2c::kRead, i2c::transfer_record(u32Offset, pBuffer, u32Len),
                 "\r\n read cpldi2cfan bus fail! \r");
}

int i2ccpld_write(IIC_DEV_S *pDev, uint32_t u32Offset, const void *pData, uint32_t u32Len)
{
    if (pData == nullptr) return kUnusable;
    return issue(i2c::bus_of(pDev), i2c::kWrite, i2c::transfer_record(u32Offset, pData, u32Len),
                 "\r\n write cpldi2cfan bus fail! \r");
}
