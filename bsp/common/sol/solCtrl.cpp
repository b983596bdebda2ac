// Who holds the console route.
#include "bsp/cpld_registers.h"
#include "bsp/drv/qnSms/keys.hpp"
#include "bsp/drv/qnSms/presence.hpp"
#include "bsp/sms/frame.h"
#include "bsp/sol.h"

using namespace bsp;
using namespace bsp::sms;

namespace {

constexpr uint32_t kFree = 0;
constexpr uint32_t kPlugInCardHolder = 101;

uint32_t answer_absent_card(uint32_t claimant, uint32_t enable)
{
    if (g_ulSOLCurrentSlot == claimant) g_ulSOLCurrentSlot = kFree;
    return status_of(enable != 1);
}

/// Fails while another holds the route.
bool write_route(uint32_t claimant, uint32_t key, uint32_t enable)
{
    if (g_ulSOLCurrentSlot != kFree && g_ulSOLCurrentSlot != claimant) return false;
    return BSPSMS_SetSolDirection(enable != 0 ? key : kNoPlace) == kOk;
}

uint32_t record_holder(uint32_t claimant, uint32_t enable)
{
    g_ulSOLCurrentSlot = enable != 0 ? claimant : kFree;
    return kOk;
}

}  // namespace

uint32_t g_ulSOLCurrentSlot = kFree;

void SOL_CtrlInit() {}

uint32_t SOL_SlotIsOnline(uint32_t ulSlotNum)
{
    return is_card_present(ulSlotNum) ? 1 : 0;
}

uint32_t SOL_SelectBoard(uint32_t ulSlotNum, uint32_t ulEnable)
{
    if (ulSlotNum == kFree) return kFailed;
    if (!is_card_present(ulSlotNum)) return answer_absent_card(ulSlotNum, ulEnable);
    if (!write_route(ulSlotNum, ulSlotNum, ulEnable)) return kFailed;
    if (BSPSMS_SetSelectSOL(ulSlotNum, ulEnable) != kOk) return kFailed;
    return record_holder(ulSlotNum, ulEnable);
}

uint32_t SOL_SetToCard(uint32_t ulEnable)
{
    uint8_t absent = 0;  // a card without a presence signal counts as present
    CPLDDRV_GetCardOnlineStatus(kPlugInCard, &absent);
    if (absent != 0) return answer_absent_card(kPlugInCardHolder, ulEnable);
    if (!write_route(kPlugInCardHolder, kPlugInCard, ulEnable)) return kFailed;
    return record_holder(kPlugInCardHolder, ulEnable);
}

uint32_t SOL_GetCurrentBoard()
{
    return g_ulSOLCurrentSlot;
}
