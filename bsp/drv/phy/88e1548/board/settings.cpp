// Power, role and transmit settings of the board's eight links.
#include "bsp/drv/phy/88e1548/board/board_phy.hpp"
#include "bsp/drv/phy/88e1548/transfers.hpp"
#include "bsp/phy/88e1548_board.h"

using namespace bsp;
using namespace bsp::phy1548;

namespace {

// Writes the board's power, role and transmit settings straight to port registers through
// BoardPhy, for one link, one chip or all links. Both access helpers hold a PageGuard on the chip
// while a BoardPhy works on one port and finish with leave(), and each setting selects a field's
// page before it changes the field. The per-link setters return a status, while the two per-chip
// ones return nothing. The setters for all links run the per-link ones in turn.
constexpr Field kFastLinkDown{{kCopperPage, 26}, one_bit(9)};
constexpr uint16_t kWorkingTransmitSetting = 0x1D60;

// Bit 12 makes the role manual and bit 11 picks master, so the two bits together read 2 for a
// forced slave and 3 for a forced master. With bit 12 clear the role is negotiated, whatever bit
// 11 holds.
constexpr Field kRole{copper::kGigabitControl, {11, 12}};
enum Role : uint32_t { kNegotiated = 0, kForcedSlave = 2, kForcedMaster = 3 };

// Splits a link number into chip and port, so with four ports per chip link 6 is port 2 of chip 1.
// The range is checked before the guard is taken, and the status comes from leave().
template <typename Access>
uint32_t on_link(uint32_t link, Access access)
{
    if (link >= kLinkCount) return PHY1548_RET_PARAERR;
    const PageGuard guard(link / kPortsPerChip);
    BoardPhy phy(link / kPortsPerChip, link % kPortsPerChip);
    access(phy);
    return phy.leave();
}

template <typename Access>
void on_each_port(uint32_t chip, Access access)
{
    const PageGuard guard(chip);
    for (uint32_t port = 0; port < kPortsPerChip; ++port) {
        BoardPhy phy(chip, port);
        access(phy);
        phy.leave();
    }
}

// A failing link does not stop the rest. The codes are ORed, so a nonzero result tells that some
// link failed but may be a mix of several codes.
uint32_t set_all_links(uint32_t (*set)(uint32_t link, uint32_t value), uint32_t value)
{
    uint32_t result = kOk;
    for (uint32_t link = 0; link < kLinkCount; ++link) result |= set(link, value);
    return result;
}

uint32_t set_role(uint32_t link, uint32_t state)
{
    return on_link(link, [&](BoardPhy &phy) {
        phy.select(kCopperPage);
        // State 0 gives 2, a forced slave, and state 1 gives 3, a forced master. Any higher state
        // returns the port to negotiation.
        phy.modify(kRole, state <= 1 ? kForcedSlave + state : uint32_t{kNegotiated});
    });
}

uint32_t find_link(uint32_t slot, uint32_t chip, uint32_t port, uint32_t &link)
{
    uint32_t unused = 0;
    return PHY88E1548_GetPhyPortInfoByLogicPortInfo(slot, chip, port, &unused, &unused, &link, &unused);
}

}  // namespace

void PHY88E1548_SetFastLink(uint32_t ulLinkNum)
{
    on_each_port(ulLinkNum, [](BoardPhy &phy) {
        phy.select(kCopperPage);
        phy.modify(kFastLinkDown, 1);
    });
}

void PHY88E1548_Qsgmii_SetTx(uint32_t ulLinkNum)
{
    on_each_port(ulLinkNum, [](BoardPhy &phy) {
        phy.select(kTuningPage);
        phy.write(qsgmii::kTransmitSetting, kWorkingTransmitSetting);
    });
}

uint32_t PHY88E1548_SetPowerEnable(uint32_t ulLinkNum, uint32_t ulEnable)
{
    if (ulEnable > 1) return PHY1548_RET_PARAERR;
    // The registers hold power-down bits, so the enable flag is inverted once here and written to
    // the copper, fiber and QSGMII sides alike.
    const bool down = ulEnable == 0;
    return on_link(ulLinkNum, [&](BoardPhy &phy) {
        phy.select(kCopperPage);
        phy.modify(copper::kTransmitterPowerDown, down);
        phy.modify(copper::kPowerDown, down);
        phy.select(kFiberPage);
        phy.modify(fiber::kPowerDown, down);
        if (down) {
            phy.select(kFiberPage);
            phy.modify(fiber::kReset, 1);
        }
        phy.select(kQsgmiiPage);
        phy.modify(qsgmii::kPowerDown, down);
    });
}

uint32_t PHY88E1548_SetGlobalPowerEnable(uint32_t ulEnable)
{
    return set_all_links(PHY88E1548_SetPowerEnable, ulEnable);
}

uint32_t PHY88E1548_SetPortMS(uint32_t ulLogicSlotNum, uint32_t ulLogicChipNum, uint32_t ulLogicPortNum,
                              uint32_t ulMSState)
{
    uint32_t link = 0;
    if (const uint32_t failure = find_link(ulLogicSlotNum, ulLogicChipNum, ulLogicPortNum, link))
        return failure;
    return set_role(link, ulMSState);
}

uint32_t PHY88E1548_GetPortMS(uint32_t ulLogicSlotNum, uint32_t ulLogicChipNum, uint32_t ulLogicPortNum,
                              uint32_t *pulMSState)
{
    if (pulMSState == nullptr) return PHY1548_RET_PARANULL;
    uint32_t link = 0;
    if (const uint32_t failure = find_link(ulLogicSlotNum, ulLogicChipNum, ulLogicPortNum, link))
        return failure;
    return on_link(link, [&](BoardPhy &phy) {
        phy.select(kCopperPage);
        uint16_t word = 0;
        if (!phy.read(kRole.reg, word)) return;
        const uint32_t role = kRole.bits.of(word);
        // A forced slave stores 0 and a forced master 1. For a negotiated role the caller's value
        // stays as it was.
        if (role == kForcedSlave || role == kForcedMaster) *pulMSState = role == kForcedMaster;
    });
}

uint32_t PHY88E1548_SetDeviceMS(uint32_t ulMSState)
{
    // The check keeps out the higher states that set_role takes as a return to negotiation, so
    // this call can only force a role.
    if (ulMSState > 1) return PHY1548_RET_PARAERR;
    return set_all_links(set_role, ulMSState);
}
