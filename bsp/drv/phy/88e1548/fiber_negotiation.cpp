// How the fiber side arrives at its speed, duplex and pause.
#include "bsp/drv/phy/88e1548/sides.hpp"
#include "bsp/phy/88e1548_fiber.h"
#include "bsp/phy/88e1548_port.h"

using namespace bsp;
using namespace bsp::phy1548;

namespace {

constexpr Field kAutoNeg{fiber::kControl, control::kAutoNeg};
constexpr Field kDuplex{fiber::kControl, control::kDuplex};
constexpr Field kBypass{fiber::kSpecificControl2, one_bit(6)};

// The advertisement register.
constexpr Bits kFullDuplex = one_bit(5);
constexpr Bits kHalfDuplex = one_bit(6);
constexpr Bits kPause{7, 8};

// `ulSpeedMode`.
constexpr Bits kMode1000Half = one_bit(4);
constexpr Bits kMode1000Full = one_bit(5);

constexpr uint32_t kHardwareModeFiber1000 = 2;
constexpr uint32_t kHardwareModeFiber100 = 3;

/// Each fiber speed has a hardware mode of its own.
uint32_t set_fixed_with_mode(const Port &port, const PHY1548_FIXEDCFG_S &fixed)
{
    if (fixed.ulSpeedValid != 0) {
        if (fixed.ulSpeed != PHY1548_SPEED_100 && fixed.ulSpeed != PHY1548_SPEED_1000)
            return port.bad_argument();
        const uint32_t mode =
            fixed.ulSpeed == PHY1548_SPEED_100 ? kHardwareModeFiber100 : kHardwareModeFiber1000;
        const uint32_t result = PHY88E1548_SetInterfmode(port.handle(), port.index(), mode);
        if (result != kOk) return port.checked(result);
    }
    return set_fixed(port, fiber::kControl, fixed, PHY88E1548_FIBER_ResetPort);
}

/// Negotiation works only at 1000 Mb/s, so the side is first forced there.
uint32_t prepare_for_auto_neg(const Port &port)
{
    uint32_t result = port.apply(port.write(kAutoNeg, 0), PHY88E1548_FIBER_ResetPort);
    if (result != kOk) return result;
    result = PHY88E1548_FIBER_SetSpeed(port.handle(), port.index(), PHY1548_SPEED_1000);
    if (result == kOk) result = PHY88E1548_FIBER_SetDuplex(port.handle(), port.index(), PHY1548_DUPLEX_HALF);
    return port.checked(result);
}

}  // namespace

uint32_t PHY88E1548_FIBER_SetSpeed(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulSpeed)
{
    return set_fixed_with_mode(Port(hdMvlPhy, ulPortIndex),
                               {.ulSpeedValid = 1, .ulDuplexValid = 0, .ulSpeed = ulSpeed, .ulDuplex = 0});
}

uint32_t PHY88E1548_FIBER_GetSpeed(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t *pulSpeed)
{
    return get_bit_pair(Port(hdMvlPhy, ulPortIndex), {fiber::kControl, control::kSpeedLow},
                        {fiber::kControl, control::kSpeedHigh}, pulSpeed);
}

uint32_t PHY88E1548_FIBER_SetDuplex(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulDuplex)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (ulDuplex > PHY1548_DUPLEX_FULL) return port.bad_argument();
    return port.apply(port.write(kDuplex, ulDuplex), PHY88E1548_FIBER_ResetPort);
}

uint32_t PHY88E1548_FIBER_GetDuplex(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t *pulDuplex)
{
    return Port(hdMvlPhy, ulPortIndex).query(kDuplex, pulDuplex);
}

uint32_t PHY88E1548_FIBER_SetFixedCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                      PHY1548_FIXEDCFG_S *pstFixCfg)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (pstFixCfg == nullptr) return port.bad_argument();
    return set_fixed_with_mode(port, *pstFixCfg);
}

uint32_t PHY88E1548_FIBER_GetFixedCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                      PHY1548_FIXEDCFG_S *pstFixCfg)
{
    return get_fixed(Port(hdMvlPhy, ulPortIndex), fiber::kControl, pstFixCfg);
}

uint32_t PHY88E1548_FIBER_SetAutoNegEnable(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulEnable)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (ulEnable > 1) return port.bad_argument();
    uint16_t word = 0;
    if (const uint32_t failure = port.checked(port.read(fiber::kControl, word))) return failure;
    if (ulEnable == 1) {
        if (const uint32_t failure = prepare_for_auto_neg(port)) return failure;
    }
    return port.apply(port.write(fiber::kControl, with_auto_neg(word, ulEnable == 1)),
                      PHY88E1548_FIBER_ResetPort);
}

uint32_t PHY88E1548_FIBER_GetAutoNegEnable(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t *pulEnable)
{
    return Port(hdMvlPhy, ulPortIndex).query(kAutoNeg, pulEnable);
}

uint32_t PHY88E1548_FIBER_RestartAutoNeg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    const Port port(hdMvlPhy, ulPortIndex);
    uint32_t enabled = 0;
    uint32_t result = PHY88E1548_FIBER_GetAutoNegEnable(hdMvlPhy, ulPortIndex, &enabled);
    if (result == kOk && enabled == 1)
        result = port.write(Field{fiber::kControl, control::kRestartAutoNeg}, 1);
    return port.checked(result);
}

uint32_t PHY88E1548_FIBER_SetAutoNegCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                        PHY1588_CFGAUTONEG_S *pstCfgAutoNeg)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (pstCfgAutoNeg == nullptr) return port.bad_argument();
    if (pstCfgAutoNeg->ulSpeedValid == 0 && pstCfgAutoNeg->ulFlowValid == 0) {
        return port.checked(PHY88E1548_FIBER_ResetPort(hdMvlPhy, ulPortIndex));
    }
    uint16_t word = 0;
    if (const uint32_t failure = port.checked(port.read(fiber::kAdvertisement, word))) return failure;

    const PHY1548_AUTONEGINFO_S &wanted = pstCfgAutoNeg->stANCfg;
    if (pstCfgAutoNeg->ulSpeedValid != 0) {
        const uint32_t half = kMode1000Half.of(wanted.ulSpeedMode);
        const uint32_t full = kMode1000Full.of(wanted.ulSpeedMode);
        if (half == 0 && full == 0) return port.bad_argument();
        word = kFullDuplex.replaced(kHalfDuplex.replaced(word, half), full);
    }
    if (pstCfgAutoNeg->ulFlowValid != 0) {
        if (wanted.ulFlowCtrl > kBothPauses) return port.bad_argument();
        word = kPause.replaced(word, swap_pause_bits(wanted.ulFlowCtrl));
    }
    return port.apply(port.write(fiber::kAdvertisement, word), PHY88E1548_FIBER_ResetPort);
}

uint32_t PHY88E1548_FIBER_GetAutoNegCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                        PHY1588_CFGAUTONEG_S *pstCfgAutoNeg)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (pstCfgAutoNeg == nullptr) return port.bad_argument();
    uint16_t word = 0;
    if (const uint32_t failure = port.checked(port.read(fiber::kAdvertisement, word))) return failure;

    PHY1548_AUTONEGINFO_S &found = pstCfgAutoNeg->stANCfg;
    found.ulSpeedMode =
        kMode1000Full.replaced(0U, kFullDuplex.of(word)) | kMode1000Half.replaced(0U, kHalfDuplex.of(word));
    found.ulFlowCtrl = swap_pause_bits(kPause.of(word));
    return kOk;
}

uint32_t PHY88E1548_FIBER_SetBypass(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulEnable)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (ulEnable > 1) return port.bad_argument();
    return port.apply(port.write(kBypass, ulEnable), PHY88E1548_FIBER_ResetPort);
}
