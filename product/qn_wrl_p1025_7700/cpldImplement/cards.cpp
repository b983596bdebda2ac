// The presence signals of this board's cards.
#include <algorithm>

#include "bsp/board_config.h"
#include "bsp/drv/cpld/access.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;

namespace {

constexpr uint32_t kCardsAbsent = 0x60;
constexpr size_t kSlotMapEntries = 32;

}  // namespace

// Returns the register as it was read, without inverting it.
uint32_t CPLDDRV_GetCardOnline(void)
{
    return cpld::direct.read(kCardsAbsent);
}

uint32_t CPLDDRV_GetCardOnlineStatus(uint32_t ulCardNum, uint8_t *pucStatus)
{
    const CpldBitMap *bits = BCDB_GetCpldBitMap();
    if (bits == nullptr || bits->pSlotMap == nullptr || pucStatus == nullptr) return kFailed;

    const uint32_t *keys = bits->pSlotMap;
    // The position of a card number in the slot map is also its bit number: a match at entry 5
    // selects bit 5. The first match wins if a number is listed twice, and no match gives 32.
    const auto index = static_cast<uint32_t>(std::find(keys, keys + kSlotMapEntries, ulCardNum) - keys);
    if (index == kSlotMapEntries) return kFailed;
    *pucStatus = has_bit(CPLDDRV_GetCardOnline(), index);
    return kOk;
}
