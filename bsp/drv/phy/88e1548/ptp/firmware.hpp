// The programs that a port's PTP blocks run.
#pragma once

#include <cstdint>

namespace bsp::phy1548::ptp {

/// Follows the last word of a program. The words themselves have 19 bits.
constexpr uint32_t kEndOfProgram = 0xFFFFFFFF;

extern const uint32_t *const ut_init_data;  ///< egress update
extern const uint32_t *const ur_init_data;  ///< ingress update
extern const uint32_t *const pt_init_data;  ///< egress parser
extern const uint32_t *const pr_init_data;  ///< ingress parser

}  // namespace bsp::phy1548::ptp
