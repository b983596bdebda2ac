#include "bsp/phy/tbi.h"

#include "bsp/drv/phy/clause22.hpp"
#include "bsp/drv/phy/sequence.hpp"
#include "bsp/smi.h"

using namespace bsp;
using namespace bsp::phy;

constinit const BSP_Phy_Driver g_stPPCTbiPhyDrv = [] {
    BSP_Phy_Driver driver{};
    driver.drv_name = "PPCTBIPhy_Driver";
    driver.bsppd_init = TBIPHY_PHYInit;
    driver.bsppd_reset = TBIPHY_PHYRestart;
    driver.bsppd_link_get = TBIPHY_GetLinkStatus;
    driver.bsppd_enable_set = TBIPHY_SetPortEnable;
    driver.bsppd_duplex_set = TBIPHY_SetDuplexMode;
    driver.bsppd_speed_set = TBIPHY_SetSpeed;
    driver.bsppd_an_set = TBIPHY_SetAutoNegotiation;
    return driver;
}();

uint32_t TBIPHY_PHYInit(uint32_t u32Id, uint32_t /*u32PortID*/)
{
    constexpr uint16_t kTbiControl = 0x11;
    constexpr uint16_t kTbiSetting = 0x0030;
    constexpr uint16_t kAdvertiseFullDuplex = 0x0020;

    Sequence<uint16_t, SMIBUS_ReadReg, SMIBUS_WriteReg> tbi(u32Id);
    tbi.write(kControl, kResetToFixedGigabit);
    tbi.write(kTbiControl, kTbiSetting);
    return tbi.write(kAdvertisement, kAdvertiseFullDuplex);
}

uint32_t TBIPHY_PHYRestart(uint32_t /*u32Id*/)
{
    return kOk;
}

uint32_t TBIPHY_GetLinkStatus(uint32_t /*u32Id*/, uint32_t /*u32PortID*/, uint32_t * /*pu32Status*/)
{
    return kOk;
}

uint32_t TBIPHY_SetPortEnable(uint32_t /*u32Id*/, uint32_t /*u32PortID*/, uint32_t /*u32Mode*/)
{
    return kOk;
}

uint32_t TBIPHY_SetDuplexMode(uint32_t /*u32Id*/, uint32_t /*u32PortID*/, uint32_t /*u32Mode*/)
{
    return kOk;
}

uint32_t TBIPHY_SetSpeed(uint32_t /*u32Id*/, uint32_t /*u32PortID*/, uint32_t /*u32Mode*/)
{
    return kOk;
}

uint32_t TBIPHY_SetAutoNegotiation(uint32_t /*u32Id*/, uint32_t /*u32PortID*/, uint32_t /*u32Mode*/)
{
    return kOk;
}
