// What the CPLD does for the slots: the console route and the dying-gasp enables.
#include "bsp/board_config.h"
#include "bsp/drv/cpld/access.hpp"
#include "bsp/drv/qnSms/qnSmsFrame/card_slot.hpp"
#include "bsp/sms/frame.h"
#include "bsp/sms/slot_map.h"

using namespace bsp;
using namespace bsp::sms;

namespace {

constexpr uint32_t kSolControl = 0x180;
constexpr Bits kRoute{0, 3};
constexpr uint8_t kNoRoute = 0;
constexpr uint8_t kRouteToMaster = 0x4;
constexpr uint8_t kRouteToOtherProcessor = 0xC;

const CpldSolMap *find_route(uint32_t physical_slot)
{
    const CpldBitMap *bits = BCDB_GetCpldBitMap();
    if (bits == nullptr || bits->pSolMap == nullptr) {
        puts(bits == nullptr ? "Get board cpld bit map FAIL!" : "Get SOL map FAIL!");
        return nullptr;
    }
    for (const CpldSolMap *row = bits->pSolMap; row->u32SlotMap != kNoPlace; ++row) {
        if (row->u32SlotMap == physical_slot) return row;
    }
    puts("Get SOL slot-val FAIL!");
    return nullptr;
}

constexpr cpld::Signal dying_gasp_enable(uint32_t slot)
{
    return {0xB7, slot - 1};
}

uint32_t set_dying_gasp(uint32_t slot, bool enabled)
{
    if (!check_card_slot(slot)) return kFailed;
    cpld::direct.set(dying_gasp_enable(slot), enabled);
    return kOk;
}

}  // namespace

uint32_t BSPSMS_SetSolDirection(uint32_t ulSlotNum)
{
    const uint32_t physical = BSPSMS_GetPhySlotNum(ulSlotNum);
    uint8_t control = kRoute.replaced(cpld::via_table.read(kSolControl), kNoRoute);
    if (physical != kNoPlace) {
        const CpldSolMap *route = find_route(physical);
        if (route == nullptr) return kFailed;
        control = low_byte(control + route->u8RegVal);
    }
    cpld::via_table.write(kSolControl, control);
    return kOk;
}

uint32_t BSPSMS_SetSolToMpu(uint32_t ulToMaster, uint32_t ulEnable)
{
    const uint8_t route = ulToMaster != 0 ? kRouteToMaster : kRouteToOtherProcessor;
    cpld::via_table.modify(kSolControl, kRoute.mask(), ulEnable != 0 ? route : kNoRoute);
    return kOk;
}

uint32_t BSPSMS_EnableDyingGasp(uint32_t ulSlot)
{
    return set_dying_gasp(ulSlot, true);
}

uint32_t BSPSMS_DisableDyingGasp(uint32_t ulSlot)
{
    return set_dying_gasp(ulSlot, false);
}

uint32_t BSPSMS_GetSupportDyingGasp(uint32_t ulSlot)
{
    if (!check_card_slot(ulSlot)) return kFailed;
    return cpld::direct.test(dying_gasp_enable(ulSlot)) ? 1 : 0;
}
