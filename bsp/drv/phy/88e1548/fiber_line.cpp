// The fiber side's reset, power, loopbacks and link state.
#include <array>

#include "bsp/drv/phy/88e1548/sides.hpp"
#include "bsp/phy/88e1548_fiber.h"

using namespace bsp;
using namespace bsp::phy1548;

namespace {

constexpr Field kLineLoop{fiber::kSpecificControl, one_bit(12)};
constexpr Field kSystemLoop{fiber::kControl, control::kLoopback};
constexpr Field kNoiseFilter{fiber::kSpecificControl2, {13, 14}};
constexpr Bits kPauseStatus{2, 3};

/// The specific control register's loopback selection, by PHY1548_LOOP_E.
constexpr std::array<uint16_t, 3> kLoopSelections{0x0100, 0x1000, 0x0508};
constexpr uint16_t kLoopSelectionMask = 0x1508;

}  // namespace

uint32_t PHY88E1548_FIBER_ResetPort(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    return Port(hdMvlPhy, ulPortIndex).reset(fiber::kReset);
}

uint32_t PHY88E1548_FIBER_SetPower(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulEnable)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists() || ulEnable > 1) return port.bad_argument();
    const bool down = ulEnable == 0;

    uint32_t result =
        combined({port.write(copper::kTransmitterPowerDown, down), port.write(fiber::kPowerDown, down)});
    if (result == kOk && down) result = PHY88E1548_FIBER_ResetPort(hdMvlPhy, ulPortIndex);
    return result == kOk ? repair_sgmii_if_needed(port) : port.checked(result);
}

uint32_t PHY88E1548_FIBER_GetPower(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t *pulEnable)
{
    return get_power(Port(hdMvlPhy, ulPortIndex), fiber::kPowerDown, pulEnable);
}

uint32_t PHY88E1548_FIBER_SetLoop(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, PHY1548_LOOP_E enLoop)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (enLoop >= kLoopSelections.size()) return port.bad_argument();
    const auto select = [&] {
        return port.write_masked(fiber::kSpecificControl, kLoopSelections[enLoop], kLoopSelectionMask);
    };
    const uint32_t loopback = control::kLoopback.mask();

    uint32_t result = combined({select(), PHY88E1548_FIBER_ResetPort(hdMvlPhy, ulPortIndex)});
    if (result == kOk) {
        result = combined({select(), port.write_masked(fiber::kControl,
                                                       enLoop == PHY1548_LOOP_SYS ? loopback : 0, loopback)});
    }
    return port.checked(result);
}

uint32_t PHY88E1548_FIBER_GetLoop(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, PHY1548_LOOP_E *penLoop)
{
    return get_bit_pair(Port(hdMvlPhy, ulPortIndex), kLineLoop, kSystemLoop, penLoop);
}

uint32_t PHY88E1548_FIBER_QryLinkStatus(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                        PHY1548_LINKSTATUS_S *pulLinkinfo)
{
    return get_link_status(Port(hdMvlPhy, ulPortIndex), fiber::kSpecificStatus, kPauseStatus, pulLinkinfo);
}

uint32_t PHY88E1548_FIBER_GetHistoryDownStatus(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                               uint32_t *pulDownStatus)
{
    return Port(hdMvlPhy, ulPortIndex).query({fiber::kStatus, kLatchedLink}, pulDownStatus);
}

uint32_t PHY88E1548_FIBER_SetNoiseFilt(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulEnable)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (ulEnable > 1) return port.bad_argument();
    return port.checked(port.write(kNoiseFilter, ulEnable == 1 ? kNoiseFilter.bits.largest() : 0));
}

// The rest has no meaning on a fiber, but the operation table has a place for it.

uint32_t PHY88E1548_FIBER_QryMaster(PHY1548_HANDLE /*hdMvlPhy*/, uint32_t /*ulPortIndex*/,
                                    uint32_t * /*pulMasterOrSlave*/)
{
    return PHY1548_RET_NOT_SUPPORT;
}

uint32_t PHY88E1548_FIBER_SetEnergyDetect(PHY1548_HANDLE /*hdMvlPhy*/, uint32_t /*ulPortIndex*/,
                                          PHY1548_ENERGYDETECT_E /*mode*/)
{
    return PHY1548_RET_NOT_SUPPORT;
}

uint32_t PHY88E1548_FIBER_GetEnergyDetect(PHY1548_HANDLE /*hdMvlPhy*/, uint32_t /*ulPortIndex*/,
                                          PHY1548_ENERGYDETECT_E * /*pulEnable*/)
{
    return PHY1548_RET_NOT_SUPPORT;
}

uint32_t PHY88E1548_FIBER_QryEnergyDetect(PHY1548_HANDLE /*hdMvlPhy*/, uint32_t /*ulPortIndex*/,
                                          uint32_t * /*pulEnergyStatus*/)
{
    return PHY1548_RET_NOT_SUPPORT;
}

uint32_t PHY88E1548_FIBER_SetStupTest(PHY1548_HANDLE /*hdMvlPhy*/, uint32_t /*ulPortIndex*/,
                                      uint32_t /*ulEnble*/)
{
    return PHY1548_RET_NOT_SUPPORT;
}

uint32_t PHY88E1548_FIBER_Init(PHY1548_HANDLE /*hdMvlPhy*/, uint32_t /*ulPortIndex*/)
{
    return kOk;
}

uint32_t PHY88E1548_FIBER_SetMdi(PHY1548_HANDLE /*hdMvlPhy*/, uint32_t /*ulPortIndex*/,
                                 PHY1548_MDI_E /*enMdi*/)
{
    return kOk;
}

uint32_t PHY88E1548_FIBER_GetMdi(PHY1548_HANDLE /*hdMvlPhy*/, uint32_t /*ulPortIndex*/,
                                 PHY1548_MDI_E * /*penMdi*/)
{
    return kOk;
}

uint32_t PHY88E1548_FIBER_QryMdi(PHY1548_HANDLE /*hdMvlPhy*/, uint32_t /*ulPortIndex*/,
                                 uint32_t * /*penMdiStatus*/)
{
    return kOk;
}
