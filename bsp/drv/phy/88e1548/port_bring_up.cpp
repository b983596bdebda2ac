// The bring-up of one port, by what its record says it is used for.
#include "bsp/drv/phy/88e1548/sides.hpp"
#include "bsp/phy/88e1548_features.h"
#include "bsp/phy/88e1548_port.h"

using namespace bsp;
using namespace bsp::phy1548;

namespace {

uint32_t finish_for_model(const Port &port, bool recovers_clock)
{
    if (!is_1548(port.model())) return repair_sgmii_if_needed(port);
    return port.checked(combined({
        PHY88E1548_SwitchMacSec(port.handle(), port.index(), 0),
        PHY88E1548_QsgmiiAdjust(port.handle(), port.index()),
        recovers_clock ? PHY88E1548_SetClkRecover(port.handle(), port.index()) : kOk,
    }));
}

uint32_t bring_up(const Port &port, uint32_t (*configure)(PHY1548_HANDLE, uint32_t), bool recovers_clock)
{
    if (!port.exists()) return port.bad_argument();
    for (const auto operation : {PHY88E1548_ErrataInit, PHY88E1548_PortSelfTest, configure}) {
        if (const uint32_t failure = port.step(operation)) return failure;
    }
    return finish_for_model(port, recovers_clock);
}

}  // namespace

uint32_t PHY88E1548_PortInit(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists()) return port.bad_argument();
    switch (port.config().ulPortMode) {
        case PHY1548_LINK_SDKCFG_UNUSED_PORT: return port.step(PHY88E1548_UnusedPortInit);
        case PHY1548_LINK_SDKCFG_LINE_COPPER:
        case PHY1548_LINK_SDKCFG_LINE_FIBER: return port.step(PHY88E1548_LineInit);
        case PHY1548_LINK_SDKCFG_SYSTEM_SGMII:
        case PHY1548_LINK_SDKCFG_SYSTEM_QSGMII:
        case PHY1548_LINK_SDKCFG_SYSTEM_RGMII: return port.step(PHY88E1548_SysInit);
        default: return PHY1548_RET_PARAERR;
    }
}

uint32_t PHY88E1548_LineInit(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    const Port port(hdMvlPhy, ulPortIndex);
    return bring_up(port, PHY88E1548_LineIntfCfg, port.model() == kModel1548P);
}

uint32_t PHY88E1548_SysInit(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    return bring_up(Port(hdMvlPhy, ulPortIndex), PHY88E1548_SysIntfCfg, false);
}

uint32_t PHY88E1548_UnusedPortInit(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (port.model() == kModel1322 || is_1548(port.model())) {
        if (const uint32_t failure = port.checked(port.write(qsgmii::kPowerDown, 1))) return failure;
    }
    const uint32_t copper_down =
        combined({port.write(copper::kPowerDown, 1), port.write(copper::kTransmitterPowerDown, 1)});
    return port.checked(copper_down != kOk ? copper_down : port.write(fiber::kPowerDown, 1));
}

uint32_t PHY88E1548_ChangeMideaMode(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                    PHY1548_LINK_SDKCFG_E ulMideaMode, uint32_t uInterfaceMode)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists()) return port.bad_argument();
    port.config().ulPortMode = ulMideaMode;
    port.config().ulPortHwMode = uInterfaceMode;
    return port.step(PHY88E1548_PortInit);
}
