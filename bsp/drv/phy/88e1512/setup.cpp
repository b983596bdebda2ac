// Start-up, resets, interfaces and LEDs.
#include <iterator>

#include "bsp/drv/phy/88e1512/access.hpp"

using namespace bsp;
using namespace bsp::phy;
using namespace bsp::phy::m88e1512;

constinit const BSP_Phy_Driver g_stPPCPhy1512Drv = [] {
    BSP_Phy_Driver driver{};
    driver.drv_name = "PPCPhy1512_Driver";
    driver.bsppd_init = PHY88E1512_PHYInit;
    driver.bsppd_reset = PHY88E1512_PHYRestart;
    driver.bsppd_link_get = PHY88E1512_GetLinkStatus;
    driver.bsppd_link_change = PHY88E1512_GetLinkChange;
    driver.bsppd_enable_set = PHY88E1512_SetPortEnable;
    driver.bsppd_duplex_set = PHY88E1512_SetDuplexMode;
    driver.bsppd_duplex_get = PHY88E1512_GetDuplexMode;
    driver.bsppd_speed_set = PHY88E1512_SetSpeed;
    driver.bsppd_speed_get = PHY88E1512_GetSpeed;
    driver.bsppd_an_set = PHY88E1512_SetAutoNegotiation;
    driver.bsppd_adv_local_set = PHY88E1512_SetAutoNegAbility;
    driver.bsppd_adv_local_get = PHY88E1512_GetAutoNegAbility;
    driver.bsppd_lb_set = PHY88E1512_SetLoopback;
    driver.bsppd_lb_get = PHY88E1512_GetLoopback;
    driver.bsppd_set_led_status = PHY88E1512_SetLed;
    return driver;
}();

uint32_t PHY88E1512_PHYInit(uint32_t u32Id, uint32_t /*u32PortID*/)
{
    constexpr uint16_t kRgmiiToSgmii = 4;
    Phy phy(u32Id);
    phy.write(kGeneralControl, kReset | kRgmiiToSgmii);
    return phy.write(kFiberControl, kResetToFixedGigabit);
}

uint32_t PHY88E1512_PHYRestart(uint32_t u32Id)
{
    constexpr uint32_t kMostPolls = 10000;
    Phy phy(u32Id);
    phy.change(kCopperControl, kReset, true);
    return phy.await_clear(kCopperControl, kReset, kMostPolls);
}

uint32_t PHY88E1512_SwReset(uint32_t u32PhyId)
{
    return Phy(u32PhyId).change(kGeneralControl, kReset, true);
}

uint32_t PHY88E1512_CopperSwReset(uint32_t u32PhyId)
{
    return Phy(u32PhyId).change(kCopperControl, kReset, true);
}

uint32_t PHY88E1512_FiberSwReset(uint32_t u32PhyId)
{
    return Phy(u32PhyId).change(kFiberControl, kReset, true);
}

uint32_t PHY88E1512_SetPortEnable(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t u32Enable)
{
    return SelectedPage(u32Id).change(kControl, kPowerDown, u32Enable == 0);
}

uint32_t PHY88E1512_SetMDICrossoverStatus(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t u32Type)
{
    constexpr uint32_t kModeOfType[] = {0b00, 0b01, 0b11};

    SelectedPage phy(u32Id);
    SelectedPage::Copy control = phy.read(kCopperSpecificControl.number);
    if (u32Type < std::size(kModeOfType)) {
        control.set(kCrossoverMode, kModeOfType[u32Type]);
    } else {
        phy.add(kFailed);
    }
    phy.write_back(control);
    return phy.add(PHY88E1512_PHYRestart(u32Id));
}

uint32_t PHY88E1512_SetImpedanceValue(uint32_t u32PhyId, uint32_t ulMode, uint32_t ulPMOS_Value,
                                      uint32_t ulNMOS_Value)
{
    const uint32_t impedance = (ulMode | 1) << 6 | (ulPMOS_Value & 0xF) << 8 | (ulNMOS_Value & 0xF);
    return Phy(u32PhyId).change(kMacImpedance, kImpedance, impedance);
}

uint32_t PHY88E1512_FiberAdjustOutputAmp(uint32_t u32PhyId)
{
    return Phy(u32PhyId).change(kFiberSpecificControl, kOutputAmplitude, kOutputAmplitude.largest());
}

uint32_t PHY88E1512_SetMode(uint32_t u32PhyId, uint32_t ulMode)
{
    return Phy(u32PhyId).change(kGeneralControl, kInterfaceMode, ulMode);
}

uint32_t PHY88E1512_SetMedia(uint32_t u32PhyId, uint32_t ulMedia)
{
    return Phy(u32PhyId).change(kGeneralControl, kPreferredMedium, ulMedia);
}

uint32_t PHY88E1512_SetDelay(uint32_t u32PhyId, uint32_t ulMode)
{
    return Phy(u32PhyId).change(kMacControl, kClockDelays, ulMode);
}

uint32_t PHY88E1512_IsCopper(uint32_t u32Id)
{
    Phy phy(u32Id);
    const Phy::Copy status = phy.read(kCopperSpecificStatus);
    const Phy::Copy general = phy.read(kGeneralControl);
    if (phy.result() != kOk) return phy.result();

    return status.has(kGlobalLink) ? !status.has(kLinkNow) : kInterfaceMode.of(general.value) == 0;
}

void PHY88E1512_LedInit(uint32_t u32PhyId)
{
    constexpr uint16_t kFunctions = 0x1040;
    constexpr uint32_t kRate = 2;
    Phy phy(u32PhyId);
    phy.write(kLedFunctions, kFunctions);
    phy.change(kLedTimer, kLedRate, kRate);
}

uint32_t PHY88E1512_SetLed(uint32_t /*u32Id*/, uint32_t /*u32PortID*/, uint32_t /*u32Mode*/)
{
    return kFailed;
}
