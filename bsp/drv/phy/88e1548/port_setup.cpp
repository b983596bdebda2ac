// The working configuration of a line port and of a system port.
#include "bsp/drv/phy/88e1548/port.hpp"
#include "bsp/phy/88e1548_copper.h"
#include "bsp/phy/88e1548_features.h"
#include "bsp/phy/88e1548_fiber.h"
#include "bsp/phy/88e1548_port.h"

using namespace bsp;
using namespace bsp::phy1548;

namespace {

constexpr uint32_t kSgmiiToQsgmiiMode = 5;

constexpr uint32_t kAsymmetricPause = 1;
constexpr uint32_t kAllAbilities = 0x3F;
constexpr PHY1588_CFGAUTONEG_S kStandardAdvertisement{
    .ulFlowValid = 1,
    .ulSpeedValid = 1,
    .ulMSCfgValid = 1,
    .stANCfg = {kAsymmetricPause, kAllAbilities, {.ulMSAutoNegEnable = 1, .ulMSCfg = 1}},
};

uint32_t set_mode_and_clocks(const Port &port)
{
    if (const uint32_t failure = port.step(PHY88E1548_SetInterfmode, port.config().ulPortHwMode))
        return failure;
    if (const uint32_t failure = port.step(PHY88E1548_InterfaceReferenceClkCfg)) return failure;
    return port.step(PHY88E1548_SyncOutRclkCfg, 0U);
}

uint32_t set_up_copper(const Port &port)
{
    if (const uint32_t failure = port.step(PHY88E1548_COPPER_SetEnergyDetect, PHY1548_ENERGYDETECT_OFF))
        return failure;
    PHY1588_CFGAUTONEG_S advertisement = kStandardAdvertisement;
    return port.checked(combined({
        PHY88E1548_COPPER_SetAutoNegCfg(port.handle(), port.index(), &advertisement),
        PHY88E1548_COPPER_SetSpeed(port.handle(), port.index(), PHY1548_SPEED_1000),
        PHY88E1548_COPPER_SetDuplex(port.handle(), port.index(), PHY1548_DUPLEX_FULL),
    }));
}

uint32_t set_up_fiber(const Port &port)
{
    if (const uint32_t failure = port.step(PHY88E1548_FIBER_SetBypass, 0U)) return failure;
    if (const uint32_t failure = port.step(PHY88E1548_FIBER_SetNoiseFilt, 1U)) return failure;
    PHY1588_CFGAUTONEG_S advertisement = kStandardAdvertisement;
    return port.checked(combined({
        PHY88E1548_FIBER_SetAutoNegCfg(port.handle(), port.index(), &advertisement),
        PHY88E1548_FIBER_SetSpeed(port.handle(), port.index(), PHY1548_SPEED_1000),
        PHY88E1548_FIBER_SetDuplex(port.handle(), port.index(), PHY1548_DUPLEX_FULL),
    }));
}

uint32_t set_up_line(const Port &port)
{
    switch (port.config().ulPortMode) {
        case PHY1548_LINK_SDKCFG_LINE_COPPER: return set_up_copper(port);
        case PHY1548_LINK_SDKCFG_LINE_FIBER: return set_up_fiber(port);
        default: return kOk;
    }
}

}  // namespace

uint32_t PHY88E1548_LineIntfCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists()) return port.bad_argument();
    if (const uint32_t failure = port.step(PHY88E1548_InitInterface)) return failure;
    if (port.config().ulPortMode == PHY1548_LINK_SDKCFG_LINE_FIBER) {
        const uint32_t woken = combined({port.write(copper::kPowerDown, 0), port.write(copper::kReset, 1)});
        if (woken != kOk) return port.checked(woken);
    }
    if (const uint32_t failure = set_mode_and_clocks(port)) return failure;
    if (const uint32_t failure = port.step(PHY88E1548_InitLED)) return failure;
    if (const uint32_t failure = set_up_line(port)) return failure;
    return port.step(PHY88E1548_SetLinkStatusIntEnable, 1U);
}

uint32_t PHY88E1548_SysIntfCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists()) return port.bad_argument();
    if (const uint32_t failure = port.step(PHY88E1548_InitInterface)) return failure;
    const PHY1548_PORT_CFG_S &config = port.config();
    if (config.ulPortMode != PHY1548_LINK_SDKCFG_SYSTEM_SGMII || config.ulPortHwMode != kSgmiiToQsgmiiMode)
        return kOk;

    if (const uint32_t failure = port.checked(port.write(copper::kPowerDown, 0))) return failure;
    if (const uint32_t failure = set_mode_and_clocks(port)) return failure;
    return port.step(PHY88E1548_QSGMIICrossOver);
}
