// The installed PTP links, and messages through their record's print hook.
#pragma once

#include <cstdint>

#include "bsp/drv/phy/88e1548/ptp/unit.hpp"
#include "bsp/phy/88e1548_ptp/links.h"

namespace bsp::phy1548::ptp {

/// nullptr for a link that is not installed.
inline PHY1548_PTP_LINK_CFG_S *find_link(uint32_t number)
{
    const PHY1548_PTP_CFG_S &table = g_stETH1548PTP.st1548PtpCfg;
    return table.pstLinkCfg != nullptr && number < table.ulLinkNum ? &table.pstLinkCfg[number] : nullptr;
}

/// Prints that an argument is wrong, and returns 3.
inline uint32_t wrong_parameter(Place at = Place::here())
{
    print_wrong_parameter(g_stETH1548PTP.stPara.PHY1548_DbgPrint, at);
    return PHY1548_PTP_RET_PARANULL;
}

/// Passes a step's result on; a failure is printed.
inline uint32_t reported(uint32_t result, Place at = Place::here())
{
    return result == kOk ? kOk : print_failure(g_stETH1548PTP.stPara.PHY1548_DbgPrint, result, at);
}

}  // namespace bsp::phy1548::ptp
