// Which slots the board has, and which I2C device is each one's expander.
#include <algorithm>

#include "bsp/board_config.h"
#include "bsp/drv/i2c_bus/i2c_chip.hpp"
#include "bsp/drv/qnSms/keys.hpp"
#include "bsp/sms/frame.h"
#include "bsp/sms/slot_map.h"

using namespace bsp;
using namespace bsp::sms;

namespace {

constexpr size_t kSlotMapEntries = 32;

constexpr BSP_SMS_CFG expander(uint32_t slot, const char *name)
{
    return {slot, name, I2cChip::kNone};
}

}  // namespace

constinit BSP_SMS_CFG astBspSmsCfg[] = {
    expander(1, "9555Slot1"),    expander(2, "9555Slot2"),   expander(3, "9555Slot3"),
    expander(4, "9555Slot4"),    expander(5, "9555Slot5"),   expander(6, "9555Slot6"),
    expander(7, "9555Slot7"),    expander(8, "9555Slot8"),   expander(9, "9555Slot9"),
    expander(10, "9555Slot10"),  expander(11, "9555Slot11"), expander(12, "9555Slot12"),
    expander(kNoPlace, nullptr),
};

uint32_t g_ulIsCardSupport = 0;
uint32_t g_ulSmsFrameDebugPrint = 0;

uint32_t BSPSMS_FrameInit()
{
    const CpldBitMap *bits = BCDB_GetCpldBitMap();
    if (bits == nullptr) return kFailed;

    const uint32_t *places = bits->pSlotMap;
    if (places != nullptr && std::count(places, places + kSlotMapEntries, kPlugInCard) != 0)
        g_ulIsCardSupport = 1;
    g_ulSmsMaxSlotNum = bits->u32SlotNum;

    for (BSP_SMS_CFG *row = astBspSmsCfg; row->ulSlotNum != kNoPlace; ++row) {
        if (row->ulSlotNum <= g_ulSmsMaxSlotNum) row->u32DevId = I2cChip::find(row->pcDevName).id();
    }
    return kOk;
}

uint32_t BSPSMS_GetSmsCfg(uint32_t ulSlotNum, BSP_SMS_CFG **ppstSmsCfg)
{
    const uint32_t physical = BSPSMS_GetPhySlotNum(ulSlotNum);
    for (BSP_SMS_CFG *row = astBspSmsCfg; row->ulSlotNum != kNoPlace; ++row) {
        if (row->ulSlotNum == physical) return deliver(ppstSmsCfg, row);
    }
    if (g_ulSmsFrameDebugPrint != 0) printf("Get sms cfg failed! Slot Num = 0x%x invalid!\r\n", ulSlotNum);
    return kFailed;
}

uint32_t BSPSMS_IsCardSupport()
{
    return g_ulIsCardSupport == 1 ? 1 : 0;
}

uint32_t BSPSMS_SetDbgPrint(uint32_t ulSwitch)
{
    g_ulSmsFrameDebugPrint = ulSwitch;
    return kOk;
}
