#include "bsp/drv/phy/88e1548/sides.hpp"

#include "bsp/phy/88e1548_port.h"

namespace bsp::phy1548 {
namespace {

// The specific status register of either side.
constexpr Bits kLinkUp = one_bit(10);
constexpr Bits kResolved = one_bit(11);
constexpr Bits kResolvedDuplex = one_bit(13);
constexpr Bits kResolvedSpeed{14, 15};

}  // namespace

uint32_t set_fixed(const Port &port, Register control_register, const PHY1548_FIXEDCFG_S &fixed,
                   uint32_t (*reset)(PHY1548_HANDLE, uint32_t))
{
    uint32_t value = 0;
    uint32_t mask = 0;
    if (fixed.ulSpeedValid != 0) {
        if (fixed.ulSpeed > PHY1548_SPEED_1000) return port.bad_argument();
        value = control::speed_bits(fixed.ulSpeed);
        mask = control::kSpeedMask;
    }
    if (fixed.ulDuplexValid != 0) {
        if (fixed.ulDuplex > PHY1548_DUPLEX_FULL) return port.bad_argument();
        value = control::kDuplex.replaced(value, fixed.ulDuplex);
        mask |= control::kDuplex.mask();
    }
    return port.apply(port.write_masked(control_register, value, mask), reset);
}

uint32_t get_fixed(const Port &port, Register control_register, PHY1548_FIXEDCFG_S *fixed)
{
    if (fixed == nullptr) return port.bad_argument();
    uint16_t word = 0;
    if (fixed->ulSpeedValid != 0 || fixed->ulDuplexValid != 0) {
        if (const uint32_t failure = port.checked(port.read(control_register, word))) return failure;
    }
    fixed->ulSpeed = control::kSpeedHigh.of(word) << 1 | control::kSpeedLow.of(word);
    fixed->ulDuplex = control::kDuplex.of(word);
    return kOk;
}

uint32_t get_link_status(const Port &port, Register status_register, Bits pause_bits,
                         PHY1548_LINKSTATUS_S *status)
{
    if (status == nullptr) return port.bad_argument();
    uint16_t word = 0;
    if (const uint32_t failure = port.checked(port.read(status_register, word))) return failure;
    *status = {kLinkUp.of(word), PHY1548_SPEED_UNKNOWN, PHY1548_DUPLEX_UNKNOWN, pause_bits.of(word)};
    if (kResolved.of(word) != 0) {
        status->ulSpeedStatus = kResolvedSpeed.of(word);
        status->ulDupluxStatus = kResolvedDuplex.of(word);
    }
    return kOk;
}

uint32_t get_bit_pair(const Port &port, Field low, Field high, uint32_t *output)
{
    if (output == nullptr) return port.bad_argument();
    uint16_t low_bit = 0;
    uint16_t high_bit = 0;
    const uint32_t result = port.checked(combined({port.read(low, low_bit), port.read(high, high_bit)}));
    if (result == kOk) *output = low_bit + 2U * high_bit;
    return result;
}

uint32_t get_power(const Port &port, Field power_down, uint32_t *powered)
{
    const uint32_t result = get_bit_pair(port, power_down, copper::kTransmitterPowerDown, powered);
    if (result == kOk) *powered = *powered == 0;
    return result;
}

uint32_t repair_sgmii_if_needed(const Port &port)
{
    const uint32_t mode = port.config().ulPortHwMode;
    if (port.model() != kModel1322 || mode == 0 || mode > kHardwareMode.largest()) return kOk;
    return port.checked(PHY88E1548_M1322RepairForSGMIIHardResetOrSetPower(port.handle(), port.index()));
}

}  // namespace bsp::phy1548
