#include "bsp/drv/phy/bcm5241/access.hpp"

#include <cstdio>

#include "bsp/smi.h"

namespace bsp::phy::bcm5241 {

uint32_t report_null(const char *name)
{
    if (g_ulBspPhyDrvDebug != 0) printf("ERROR, %s IS NULL!", name);
    return kFailed;
}

uint32_t BCM5241_ReadReg(uint32_t u32Id, uint16_t u16Reg, uint16_t *pValue)
{
    if (pValue == nullptr) return report_null("pValue");
    return SMIBUS_ReadReg(u32Id, u16Reg, pValue);
}

uint32_t BCM5241_WriteReg(uint32_t u32Id, uint16_t u16Reg, uint16_t u16Value)
{
    return SMIBUS_WriteReg(u32Id, u16Reg, u16Value);
}

uint32_t BCM5241_ForceLink(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t u32Mode)
{
    return Phy(u32Id).change(kLinkControl, kForceLink, u32Mode == 1);
}

uint32_t BCM5241_SetShadowEnable(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t u32Mode)
{
    Phy phy(u32Id);
    Phy::Copy select = phy.read(kBankSelect);
    if (!select.valid) return kFailed;

    select.set(kShadowBank, u32Mode == 1);
    return phy.write_back(select);
}

}  // namespace bsp::phy::bcm5241
