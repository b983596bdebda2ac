// What the I2C back-ends share.
#pragma once

#include <cstddef>
#include <cstdio>

#include "bsp/i2c_backends.h"
#include "bsp/support/bus_file.hpp"

namespace bsp::i2c {

static_assert(sizeof(i2c_data_st) == 64 && offsetof(i2c_data_st, pData) == 16);

constexpr uint32_t kRead = 0x40404900;
constexpr uint32_t kWrite = 0x80404901;
constexpr uint32_t kSetClock = 0x80404903;
constexpr uint32_t kInit = 0x80404904;

/// What the processor and the fan back-end return for a failed request.
constexpr int kRequestFailed = -4;

/// NULL for a NULL device and for one that is not registered.
inline const IIC_BUS_S *bus_of(const IIC_DEV_S *device)
{
    return device != nullptr ? static_cast<const IIC_BUS_S *>(device->pstIIC_BUS_S) : nullptr;
}

inline uint32_t clock_for(const IIC_DEV_S &device, const IIC_BUS_S &bus)
{
    return device.u32IicDevFreq != 0 ? device.u32IicDevFreq : bus.u32IicBusFreq;
}

/// A record with the members that every transfer has; the buffer's address is zero-extended.
inline i2c_data_st transfer_record(uint32_t offset, const void *buffer, uint32_t length)
{
    i2c_data_st record{};
    record.reg_addr = offset;
    record.pData = reinterpret_cast<uintptr_t>(buffer);
    record.u32Len = length;
    return record;
}

inline bool open_file(IIC_BUS_S &bus, const char *failure_line)
{
    if (open_bus_file(bus.i2c_fd, bus.pI2cBus_DevName)) return true;
    puts(failure_line);
    return false;
}

/// Makes one request; a failure is printed while the back-end's debug switch is 1.
inline bool request(const IIC_BUS_S &bus, uint32_t number, i2c_data_st record, const uint32_t &debug_switch,
                    const char *failure_line)
{
    if (bus_request(bus.i2c_fd, number, &record)) return true;
    if (debug_switch == 1) puts(failure_line);
    return false;
}

}  // namespace bsp::i2c
