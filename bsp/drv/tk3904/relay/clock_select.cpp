// The CPLD's selectors of the line clocks that feed the clock chip.
#include "bsp/clk/sources.h"
#include "bsp/drv/tk3904/relay/registers.hpp"
#include "bsp/os.h"
#include "bsp/phy/88e1548_board.h"
#include "bsp/support/status.hpp"
#include "bsp/tk3904/relay.h"

using namespace bsp;
using namespace bsp::relay;

namespace {

// Gives a slot's clock source for each of its two PHYs.
struct SlotSources {
    uint32_t slot;
    uint8_t first_phy;
    uint8_t second_phy;
};

// A slot without a row can't supply the PHY reference, and the setter then returns kFailed.
constexpr SlotSources kPhySources[] = {
    {CPLDTK3904_SLOT_NUM_SLOT0, CPLDTK3904_CLOCK_SOURCE_MPU_PHY0_RCLK0,
     CPLDTK3904_CLOCK_SOURCE_MPU_PHY1_RCLK0},
    {CPLDTK3904_SLOT_NUM_SLOT1, CPLDTK3904_CLOCK_SOURCE_LPU1_PHY0_RCLK0,
     CPLDTK3904_CLOCK_SOURCE_LPU1_PHY1_RCLK0},
    {CPLDTK3904_SLOT_NUM_SLOT3, CPLDTK3904_CLOCK_SOURCE_LPU3_PHY0_RCLK0,
     CPLDTK3904_CLOCK_SOURCE_LPU3_PHY1_RCLK0},
};

constexpr uint32_t kChannelSettleMs = 10;

bool on_first_phy(uint32_t port)
{
    return port <= CPLDTK3904_PORT_NUM_PORT3;
}

// Slot 3 gives channel 1. Slot 0 gives 5 for type 1 on the first PHY, 4 otherwise. Channel 8 is
// the answer for type 2 on slot 0 and for slots above 4.
uint8_t clock_channel(uint32_t slot, uint32_t port, uint32_t type)
{
    constexpr uint8_t kCardChannels[] = {3, 2, 1, 0};  // slots 1 to 4
    if (slot > sizeof kCardChannels) return 8;
    // Slot 0 passes the bound above, so it has to be told apart before slot - 1 is used as an
    // index.
    if (slot != CPLDTK3904_SLOT_NUM_SLOT0) return kCardChannels[slot - 1];
    if (type == 2) return 8;
    return type == 1 && on_first_phy(port) ? 5 : 4;
}

}  // namespace

uint32_t CPLDTK3904Usr_SetPhyRefClockSource(uint32_t ulLogicSlotNum, uint32_t ulLogicChipNum,
                                            uint32_t ulLogicPortNum)
{
    uint32_t slot = 0;
    uint32_t chip = 0;
    uint32_t port = 0;
    uint32_t ptp_enabled = 0;
    // The table and the port split work on the numbers this call returns, not on the caller's
    // logical ones.
    const uint32_t code = PHY88E1548_GetPhyPortInfoByLogicPortInfo(
        ulLogicSlotNum, ulLogicChipNum, ulLogicPortNum, &slot, &chip, &port, &ptp_enabled);
    if (code != kOk) return code;

    for (const SlotSources &sources : kPhySources) {
        if (sources.slot != slot) continue;
        return status_of(
            write_cpld(kPhyReference, on_first_phy(port) ? sources.first_phy : sources.second_phy));
    }
    return kFailed;
}

uint32_t BSP_ApiClkChSel(uint32_t ulSlotId, uint32_t ulPortId, uint32_t ulType)
{
    if (!write_cpld(kClockChannel, clock_channel(ulSlotId, ulPortId, ulType))) return kFailed;
    BSP_taskDelay(kChannelSettleMs);

    // Time is stopped while the auxiliary clock changes its sources and restarted last, even if a
    // change failed. The codes are ORed, so a nonzero result shows that something failed but not
    // which step.
    uint32_t code = CLK_AUX_SetTimeEnable(0);
    code |= CLK_AUX_FreSourceChange(0, 1);
    code |= CLK_AUX_FreSourceChange(1, 1);
    code |= CLK_AUX_TimeSourceChange(1);
    return code | CLK_AUX_SetTimeEnable(1);
}
