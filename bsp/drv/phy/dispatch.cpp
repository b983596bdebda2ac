// The generic PHY operations: each finds the device's driver and calls one of its members.
#include <cstdio>

#include "bsp/phy/framework.h"
#include "bsp/smi.h"
#include "bsp/support/status.hpp"

using namespace bsp;

uint32_t g_ulBspPhyDrvDebug = 0;

namespace {

using Driver = BSP_Phy_Driver;

const SMI_DEV_S *find_device(uint32_t id)
{
    SMI_DEV_S *device = nullptr;
    SMI_BUS_S *bus = nullptr;
    return SMIBUS_GetDevAndBusByDevId(id, &device, &bus) == kOk ? device : nullptr;
}

const Driver *driver_of(const SMI_DEV_S *device)
{
    return device == nullptr ? nullptr : static_cast<const Driver *>(device->pstSMI_DEV_FUN);
}

template <typename Operation, typename... Arguments>
uint32_t call(uint32_t id, Operation Driver::*operation, Arguments... arguments)
{
    const Driver *driver = driver_of(find_device(id));
    if (driver == nullptr) return kFailed;
    return driver->*operation == nullptr ? kOk : (driver->*operation)(id, arguments...);
}

/// `argument` is `medium` in the form that the operation takes.
template <typename Operation, typename Argument>
uint32_t get_medium(uint32_t id, Operation Driver::*operation, uint32_t port, uint32_t *medium,
                    Argument argument)
{
    constexpr uint32_t kUnknownMedium = 5;
    const Driver *driver = driver_of(find_device(id));
    if (driver == nullptr || medium == nullptr) return kFailed;
    if (driver->*operation != nullptr) return (driver->*operation)(id, port, argument);

    *medium = kUnknownMedium;
    return kOk;
}

}  // namespace

uint32_t BSPPHY_PhyInit(uint32_t u32Id, uint32_t u32PortID)
{
    const SMI_DEV_S *device = find_device(u32Id);
    if (device == nullptr && g_ulBspPhyDrvDebug == 1)
        printf("Devicd %u get SMI bus and device FAIL\r\n", u32Id);

    const Driver *driver = driver_of(device);
    if (driver == nullptr || driver->bsppd_init == nullptr) return kFailed;
    return driver->bsppd_init(u32Id, u32PortID);
}

uint32_t BSPPHY_Restart(uint32_t u32Id)
{
    return call(u32Id, &Driver::bsppd_reset);
}

uint32_t BSPPHY_GetLinkStatus(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Status)
{
    return call(u32Id, &Driver::bsppd_link_get, u32PortID, pu32Status);
}

uint32_t BSPPHY_GetLinkChange(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Change)
{
    return call(u32Id, &Driver::bsppd_link_change, u32PortID, pu32Change);
}

uint32_t BSPPHY_SetEnable(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode)
{
    return call(u32Id, &Driver::bsppd_enable_set, u32PortID, u32Mode);
}

uint32_t BSPPHY_GetEnable(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode)
{
    return call(u32Id, &Driver::bsppd_enable_get, u32PortID, pu32Mode);
}

uint32_t BSPPHY_SetDuplex(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode)
{
    return call(u32Id, &Driver::bsppd_duplex_set, u32PortID, u32Mode);
}

uint32_t BSPPHY_GetDuplex(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode)
{
    return call(u32Id, &Driver::bsppd_duplex_get, u32PortID, pu32Mode);
}

uint32_t BSPPHY_SetSpeed(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode)
{
    return call(u32Id, &Driver::bsppd_speed_set, u32PortID, u32Mode);
}

uint32_t BSPPHY_GetSpeed(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode)
{
    return call(u32Id, &Driver::bsppd_speed_get, u32PortID, pu32Mode);
}

uint32_t BSPPHY_SetAutoNeg(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode)
{
    return call(u32Id, &Driver::bsppd_an_set, u32PortID, u32Mode);
}

uint32_t BSPPHY_GetAutoNeg(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode)
{
    return call(u32Id, &Driver::bsppd_an_get, u32PortID, pu32Mode);
}

uint32_t BSPPHY_SetPortMdix(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode)
{
    return call(u32Id, &Driver::bsppd_mdix_set, u32PortID, u32Mode);
}

uint32_t BSPPHY_GetPortMdix(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode)
{
    return call(u32Id, &Driver::bsppd_mdix_get, u32PortID, pu32Mode);
}

uint32_t BSPPHY_GetPortActMdix(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode)
{
    return call(u32Id, &Driver::bsppd_mdix_get, u32PortID, pu32Mode);
}

uint32_t BSPPHY_SetPortType(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode)
{
    return call(u32Id, &Driver::bsppd_medium_set, u32PortID, u32Mode);
}

uint32_t BSPPHY_GetPortType(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode)
{
    return get_medium(u32Id, &Driver::bsppd_medium_get, u32PortID, pu32Mode, pu32Mode);
}

uint32_t BSPPHY_GetPortMode(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode)
{
    return get_medium(u32Id, &Driver::bsppd_medium_config_get, u32PortID, pu32Mode,
                      reinterpret_cast<uintptr_t>(pu32Mode));
}

uint32_t BSPPHY_GetSpeedCapacity(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode)
{
    return call(u32Id, &Driver::bsppd_ability, u32PortID, pu32Mode);
}

uint32_t BSPPHY_SetLoopBack(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode)
{
    return call(u32Id, &Driver::bsppd_lb_set, u32PortID, u32Mode);
}

uint32_t BSPPHY_GetLoopBack(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode)
{
    return call(u32Id, &Driver::bsppd_lb_get, u32PortID, pu32Mode);
}

uint32_t BSPPHY_SetAutoNegAbility(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode)
{
    return call(u32Id, &Driver::bsppd_adv_local_set, u32PortID, u32Mode);
}

uint32_t BSPPHY_GetAutoNegAbility(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Mode)
{
    return call(u32Id, &Driver::bsppd_adv_local_get, u32PortID, pu32Mode);
}

uint32_t BSPPHY_GetCableTest(uint32_t u32Id, uint32_t u32PortID, PHY_VCT_RESULT *pstResult)
{
    return call(u32Id, &Driver::bsppd_cable_diag, u32PortID, pstResult);
}

uint32_t BSPPHY_SetLedStatus(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode)
{
    return call(u32Id, &Driver::bsppd_set_led_status, u32PortID, u32Mode);
}

uint32_t BSPPHY_SetFlowCtrl(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode)
{
    return call(u32Id, &Driver::bsppd_an_flowctrl_set, u32PortID, u32Mode);
}

uint32_t BSPPHY_AutoEEESet(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Enable)
{
    return call(u32Id, &Driver::bsppd_auto_eee_set, u32PortID, u32Enable);
}
