// The MDIO back-end for the processor's own controllers.
#include <cstdio>

#include "bsp/drv/smi_bus/smi_requests.hpp"
#include "bsp/support/bits.hpp"
#include "bsp/support/buffer.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;

static_assert(sizeof(smi_data_st) == smi::kRequestSize);

SMI_BUS_FUNC_S g_stSmiFunc = {
    .pInit = smi_bus_Init,
    .pSetClock = smi_bus_set_clock,
    .pRead = smi_bus_read,
    .pWrite = smi_bus_write,
    .pSmi45Read = nullptr,
    .pSmi45Write = nullptr,
};

void smi_bus_Init(void *pBus)
{
    auto *bus = static_cast<SMI_BUS_S *>(pBus);
    if (bus == nullptr || bus->pPriveData != nullptr) return;

    bus->pPriveData = Buffer<SMIBUS_PrivateData>(1).release();
    if (bus->pPriveData == nullptr) {
        puts("Alloc memory for SMI private data FAIL\r");
        return;
    }
    if (smi::open_file(*bus)) smi_bus_set_clock(bus, bus->u32BusFreq);
}

void smi_bus_set_clock(void *pBus, uint32_t u32Clock)
{
    if (pBus == nullptr) return;
    smi_data_st record{};
    record.smi_data = u32Clock;
    smi::request_clock(*static_cast<SMI_BUS_S *>(pBus), &record);
}

uint32_t smi_bus_read(SMI_DEV_S *pDev, uint16_t u16Reg, uint16_t *pData)
{
    if (pDev == nullptr || pData == nullptr) return kFailed;
    smi_data_st record{.smi_phybusid = 0, .smi_addr = pDev->u16Addr, .smi_reg = u16Reg, .smi_data = 0};
    if (!smi::request_access(*pDev, smi::kRead, &record)) return kFailed;
    *pData = low_half(record.smi_data);
    return kOk;
}

uint32_t smi_bus_write(SMI_DEV_S *pDev, uint16_t u16Reg, uint16_t u16Data)
{
    if (pDev == nullptr) return kFailed;
    smi_data_st record{.smi_phybusid = 0, .smi_addr = pDev->u16Addr, .smi_reg = u16Reg, .smi_data = u16Data};
    return status_of(smi::request_access(*pDev, smi::kWrite, &record));
}
