// The MDIO back-end for the CPLD's clause-45 masters.
#include "bsp/drv/smi_bus/smi_requests.hpp"
#include "bsp/support/bits.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;

namespace {

/// The kernel copies as many bytes as the request announces, which is more than the record has.
struct PaddedRecord {
    cpldsmi45_data_st record;
    uint32_t padding;
};
static_assert(sizeof(cpldsmi45_data_st) == 12 && sizeof(PaddedRecord) == smi::kRequestSize);

PaddedRecord record_for(const SMI_DEV_S &device, uint8_t mmd, uint16_t reg)
{
    PaddedRecord padded{};
    padded.record.smi_chann = device.ucChann;
    padded.record.smi_devad = mmd;
    padded.record.smi_addr = device.u16Addr;
    padded.record.smi_reg = reg;
    return padded;
}

}  // namespace

constinit SMI_BUS_FUNC_S g_stCpldSmiFunc = {
    .pInit = cpldsmi45_bus_Init,
    .pSetClock = [](void *bus, uint32_t clock) { cpldsmi45_bus_set_clock(bus, low_half(clock)); },
    .pRead = nullptr,
    .pWrite = nullptr,
    .pSmi45Read = cpldsmi45_bus_read,
    .pSmi45Write = cpldsmi45_bus_write,
};

void cpldsmi45_bus_Init(void *pBus)
{
    auto *bus = static_cast<SMI_BUS_S *>(pBus);
    if (bus != nullptr && bus->pPriveData == nullptr) smi::open_file(*bus);
}

uint32_t cpldsmi45_bus_set_clock(void *pBus, uint16_t u16Clock)
{
    if (pBus == nullptr) return kFailed;
    PaddedRecord padded{};
    padded.record.smi_data = u16Clock;
    return status_of(smi::request_clock(*static_cast<SMI_BUS_S *>(pBus), &padded));
}

uint32_t cpldsmi45_bus_read(SMI_DEV_S *pDev, uint8_t u8Devad, uint16_t u16Reg, uint16_t *pData)
{
    if (pDev == nullptr || pData == nullptr) return kFailed;
    PaddedRecord padded = record_for(*pDev, u8Devad, u16Reg);
    if (!smi::request_access(*pDev, smi::kRead, &padded)) return kFailed;
    *pData = padded.record.smi_data;
    return kOk;
}

uint32_t cpldsmi45_bus_write(SMI_DEV_S *pDev, uint8_t u8Devad, uint16_t u16Reg, uint16_t u16Data)
{
    if (pDev == nullptr) return kFailed;
    PaddedRecord padded = record_for(*pDev, u8Devad, u16Reg);
    padded.record.smi_data = u16Data;
    return status_of(smi::request_access(*pDev, smi::kWrite, &padded));
}
