// What the copper and the fiber side of a port do alike. Failures are counted and printed.
#pragma once

#include <cstdint>

#include "bsp/drv/phy/88e1548/port.hpp"

namespace bsp::phy1548 {

/// The highest `ulFlowCtrl`.
constexpr uint32_t kBothPauses = 3;

/// Converts `ulFlowCtrl` to an advertisement's two pause bits and back: the symmetric bit is the lower one
/// in the register and the higher one in the record.
constexpr uint32_t swap_pause_bits(uint32_t pause)
{
    return (pause & 1) << 1 | (pause & 2) >> 1;
}

/// A control register's value with auto-negotiation enabled and restarted, or disabled.
constexpr uint16_t with_auto_neg(uint16_t word, bool enabled)
{
    return enabled ? control::kRestartAutoNeg.replaced(control::kAutoNeg.replaced(word, 1), 1)
                   : control::kAutoNeg.replaced(word, 0);
}

/// Writes the flagged ones of speed and duplex, if they are in range, and applies them with `reset`.
uint32_t set_fixed(const Port &port, Register control_register, const PHY1548_FIXEDCFG_S &fixed,
                   uint32_t (*reset)(PHY1548_HANDLE, uint32_t));
uint32_t get_fixed(const Port &port, Register control_register, PHY1548_FIXEDCFG_S *fixed);

uint32_t get_link_status(const Port &port, Register status_register, Bits pause_bits,
                         PHY1548_LINKSTATUS_S *status);

/// Reads two single bits, both whatever the first gives, and stores `low` + 2 x `high`.
uint32_t get_bit_pair(const Port &port, Field low, Field high, uint32_t *output);

/// Gives 1 when neither `power_down` nor the copper transmitter's power-down bit is set.
uint32_t get_power(const Port &port, Field power_down, uint32_t *powered);

/// Runs the SGMII repair on an 88E1322 port whose hardware mode needs it. The port exists.
uint32_t repair_sgmii_if_needed(const Port &port);

}  // namespace bsp::phy1548
