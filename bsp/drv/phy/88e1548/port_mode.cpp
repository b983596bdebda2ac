// Settings that concern both sides of a port.
#include "bsp/drv/phy/88e1548/port.hpp"
#include "bsp/phy/88e1548_access.h"
#include "bsp/phy/88e1548_features.h"
#include "bsp/phy/88e1548_port.h"

using namespace bsp;
using namespace bsp::phy1548;

namespace {

constexpr uint32_t kKeepHardwareMode = 8;
constexpr Field kPtpSwitch{clocks::kControl1548, clocks::kMacsecAndPtp};

// Energy Efficient Ethernet: a switch in the LinkCrypt space, and the registers of IEEE 802.3 clause 45.
constexpr uint16_t kEeeSwitch = 0x3C1;
constexpr uint8_t kPcsMmd = 3;
constexpr uint16_t kEeeCapability = 20;
constexpr uint8_t kAutoNegMmd = 7;
constexpr uint16_t kEeeAdvertisement = 60;
constexpr uint16_t kEeePartnerAbility = 61;
constexpr uint16_t kAllEeeAbilities = 0x7E;

}  // namespace

uint32_t PHY88E1548_ResetPortMode(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    const Port port(hdMvlPhy, ulPortIndex);
    return port.reset({mode_register(port.model()), kModeReset});
}

uint32_t PHY88E1548_SetInterfmode(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t uInterfaceMode)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (uInterfaceMode > kKeepHardwareMode) return port.bad_argument();
    if (uInterfaceMode == kKeepHardwareMode) return kOk;
    return port.apply(port.write(Field{mode_register(port.model()), kHardwareMode}, uInterfaceMode),
                      PHY88E1548_ResetPortMode);
}

uint32_t PHY88E1548_GetInterfmode(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t *uLineerfaceMode)
{
    const Port port(hdMvlPhy, ulPortIndex);
    return port.query({mode_register(port.model()), kHardwareMode}, uLineerfaceMode);
}

uint32_t PHY88E1548_SwitchMacSec(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulEnable)
{
    const Port port(hdMvlPhy, ulPortIndex);
    uint32_t mask = clocks::kMacsecAndPtp.mask();
    if (port.model() == kModel1548P) mask |= clocks::kCopperReference.mask();
    return port.apply(port.write_masked(clocks::kControl1548, has_bit(ulEnable, 0) ? mask : 0, mask),
                      PHY88E1548_ResetPortMode);
}

uint32_t PHY88E1548_1588FunctionEnable(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulEnable)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (ulEnable > 1) return port.bad_argument();
    uint16_t enabled = 0;
    if (const uint32_t failure = port.checked(port.read(kPtpSwitch, enabled))) return failure;
    if (enabled == ulEnable) return kOk;
    return port.checked(combined({port.write(kPtpSwitch, ulEnable),
                                  port.write(Field{clocks::kControl1548, clocks::kCopperReference}, 0),
                                  PHY88E1548_ResetPortMode(hdMvlPhy, ulPortIndex)}));
}

uint32_t PHY88E1548_SetEEEEnable(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulEnable)
{
    if (ulEnable > 1) return Port(hdMvlPhy, ulPortIndex).bad_argument();
    const uint16_t abilities = ulEnable == 1 ? kAllEeeAbilities : 0;
    return combined({
        PHY88E1548_WriteLinkCryptReg(hdMvlPhy, ulPortIndex, kEeeSwitch, ulEnable),
        PHY88E1548_XMDIOWriteReg(hdMvlPhy, ulPortIndex, kPcsMmd, kEeeCapability, abilities),
        PHY88E1548_XMDIOWriteReg(hdMvlPhy, ulPortIndex, kAutoNegMmd, kEeeAdvertisement, abilities),
        PHY88E1548_XMDIOWriteReg(hdMvlPhy, ulPortIndex, kAutoNegMmd, kEeePartnerAbility, abilities),
    });
}

uint32_t PHY88E1548_SetLinkStatusIntEnable(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulEnable)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (ulEnable > 1) return port.bad_argument();
    return combined({port.write(Field{copper::kInterruptEnable, kLinkChanged}, ulEnable),
                     port.write(Field{fiber::kInterruptEnable, kLinkChanged}, ulEnable)});
}
