// Link states and link-change flags by chip number.
#include <cstdio>

#include "bsp/cpld_mdio.h"
#include "bsp/drv/phy/88e1548/board/board_phy.hpp"
#include "bsp/phy/88e1548_poll.h"
#include "bsp/support/mutex_guard.hpp"

using namespace bsp;
using namespace bsp::phy1548;

namespace {

constexpr uint8_t kPollClock = 4;
constexpr int kDebounceReads = 20;

/// Runs `poll` under the page lock and at the poll clock. A setting that cannot be saved is not changed.
template <typename Poll>
void polling(Poll poll)
{
    uint8_t kept_clock = 0;
    const bool saved = PHY88E1548_GetMdioBusFre(&kept_clock) == 0;
    if (saved) PHY88E1548_SetMdioBusFre(kPollClock);
    {
        const MutexGuard lock(g_1548pRwMutex);
        poll();
    }
    if (saved) PHY88E1548_SetMdioBusFre(kept_clock);
}

uint16_t links_on_either_side(uint32_t chip)
{
    uint16_t copper_map = 0;
    uint16_t fiber_map = 0;
    PHY88E1548_COMBOX_ReadLinkStatus(chip, kCopperPage, &copper_map);
    PHY88E1548_COMBOX_ReadLinkStatus(chip, kFiberPage, &fiber_map);
    return copper_map | fiber_map;
}

bool take_link_change(uint32_t chip, uint32_t port)
{
    BoardPhy phy(chip, port);
    bool changed = false;
    for (const Register status : {copper::kInterruptStatus, fiber::kInterruptStatus}) {
        uint16_t flags = 0;
        phy.select(status.page);
        phy.read(status, flags);
        changed |= kLinkChanged.of(flags) != 0;
    }
    phy.leave();
    return changed;
}

}  // namespace

int PHY88E1548_SetMdioBusFre(uint8_t ucFreVal)
{
    return mdio_set_frequency(ucFreVal);
}

int PHY88E1548_GetMdioBusFre(uint8_t *pucFreVal)
{
    return pucFreVal != nullptr ? mdio_get_frequency(pucFreVal) : 0;
}

void PHY88E1548_ReadChlLinkStatus(uint32_t ulLinkNum, uint16_t usCombox, uint16_t usChl,
                                  uint16_t *usLinkValue)
{
    if (ulLinkNum >= kChipCount || usCombox > kFiberPage || usChl >= kPortsPerChip ||
        usLinkValue == nullptr) {
        puts("\r\n ReadChlLinkStatus para ERROR!\r");
        return;
    }
    const Register status = usCombox == kCopperPage ? copper::kStatus : fiber::kStatus;
    polling([&] {
        BoardPhy phy(ulLinkNum, usChl);
        uint16_t word = 0;
        phy.select(status.page);
        phy.read(status, word);  // this one may still show an earlier loss
        phy.read(status, word);
        phy.leave();
        *usLinkValue = low_half(kLatchedLink.of(word));
    });
}

void PHY88E1548_COMBOX_ReadLinkStatus(uint32_t ulLinkNum, uint16_t usCombox, uint16_t *usLinkValue)
{
    if (ulLinkNum >= kChipCount || usLinkValue == nullptr) {
        puts("\r\n COMBOX ReadLinkStatus para ERROR!\r");
        return;
    }
    uint16_t map = 0;
    for (uint16_t port = 0; port < kPortsPerChip; ++port) {
        uint16_t up = 0;
        PHY88E1548_ReadChlLinkStatus(ulLinkNum, usCombox, port, &up);
        map = with_bit(map, port, up != 0);
    }
    *usLinkValue = map;
}

void PHY88E1548_ReadLinkStatus(uint32_t ulLinkNum, uint16_t *usLinkValue)
{
    if (ulLinkNum >= kChipCount || usLinkValue == nullptr) {
        puts("\r\n ReadLinkStatus para ERROR!\r");
        return;
    }
    uint16_t map = links_on_either_side(ulLinkNum);
    for (int read = 0; read < kDebounceReads; ++read) {
        const uint16_t previous = map;
        map = links_on_either_side(ulLinkNum);
        if (map == previous) break;
    }
    *usLinkValue = map;
}

void PHY88E1548_ReadToClearIntFlag(uint32_t ulLinkNum, uint16_t *usIntBitMap)
{
    if (ulLinkNum >= kChipCount || usIntBitMap == nullptr) return;
    polling([&] {
        uint16_t map = 0;
        for (uint32_t port = 0; port < kPortsPerChip; ++port)
            map = with_bit(map, port, take_link_change(ulLinkNum, port));
        *usIntBitMap = map;
    });
}
