// What both MDIO back-ends ask of their kernel drivers. Each function prints its own failure.
#pragma once

#include <cstdio>

#include "bsp/smi_backends.h"
#include "bsp/support/bus_file.hpp"

namespace bsp::smi {

constexpr uint32_t kRead = 0x40105300;
constexpr uint32_t kWrite = 0x80105301;
constexpr uint32_t kSetClock = 0x80045302;

/// The bytes that a read or write request announces, whatever the record.
constexpr size_t kRequestSize = 16;

inline bool open_file(SMI_BUS_S &bus)
{
    if (open_bus_file(bus.smi_fd, bus.pSmiBusName)) return true;
    printf("\r\nopen smi device error!");
    return false;
}

inline bool request_clock(const SMI_BUS_S &bus, void *record)
{
    if (bus_request(bus.smi_fd, kSetClock, record)) return true;
    printf("\r\nset smi freq error!");
    return false;
}

/// `request` is kRead or kWrite.
inline bool request_access(const SMI_DEV_S &device, uint32_t request, void *record)
{
    const auto *bus = static_cast<const SMI_BUS_S *>(device.pstSMI_BUS_S);
    if (bus != nullptr && bus_request(bus->smi_fd, request, record)) return true;
    printf("get data from smi error!");
    return false;
}

}  // namespace bsp::smi
