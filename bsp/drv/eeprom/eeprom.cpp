#include "bsp/eeprom.h"

#include "bsp/drv/i2c_bus/i2c_chip.hpp"
#include "bsp/drv/qnSms/keys.hpp"
#include "bsp/sms/slot_map.h"
#include "bsp/support/buffer.hpp"
#include "bsp/support/console.hpp"

using namespace bsp;

namespace {

constexpr uint32_t kEndKey = 0;

constexpr BSP_EEPROM_CFG eeprom(uint32_t key, const char *name)
{
    return {key, name, I2cChip::kNone};
}

std::optional<I2cChip> chip_of(uint32_t key)
{
    BSP_EEPROM_CFG *row = nullptr;
    if (EEPROM_GetEepromCfg(key, &row) != kOk) return std::nullopt;
    return I2cChip(row->u32DevId);
}

uint32_t report_transfer(uint32_t result, uint32_t length, uint32_t &transferred)
{
    transferred = result == kOk ? length : 0;
    return result;
}

}  // namespace

constinit BSP_EEPROM_CFG g_astBspEepromCfg[] = {
    eeprom(0xC9, "eepromcard"),       eeprom(0xFFFFFFFF, "eeprom5720"), eeprom(1, "eepromslot1"),
    eeprom(2, "eepromslot2"),         eeprom(3, "eepromslot3"),         eeprom(4, "eepromslot4"),
    eeprom(5, "eepromslot5"),         eeprom(6, "eepromslot6"),         eeprom(7, "eepromslot7"),
    eeprom(8, "eepromslot8"),         eeprom(9, "eepromslot9"),         eeprom(10, "eepromslot10"),
    eeprom(11, "eepromslot11"),       eeprom(12, "eepromslot12"),       eeprom(0xD1, "backplan_page0"),
    eeprom(0xD8, "backplan_page1"),   eeprom(0xD9, "backplan_page2"),   eeprom(0xDA, "backplan_page3"),
    eeprom(0xCA, "dspdimm0"),         eeprom(0xCF, "dspdimm1"),         eeprom(0xD0, "dspdimm2"),
    eeprom(0xCD, "sfp0_page0"),       eeprom(0xCE, "sfp0_page1"),       eeprom(0xD6, "sfp1_page0"),
    eeprom(0xD7, "sfp1_page1"),       eeprom(0xDE, "sfp2_page0"),       eeprom(0xDF, "sfp2_page1"),
    eeprom(0xE0, "sfp3_page0"),       eeprom(0xE1, "sfp3_page1"),       eeprom(0xD2, "eeprompower1"),
    eeprom(0xD3, "eeprompower2"),     eeprom(0xD4, "eeprompower3"),     eeprom(0xD5, "eeprompower4"),
    eeprom(0xE4, "eepromcard_page0"), eeprom(0xE5, "eepromcard_page1"), eeprom(0xE6, "eepromcard_page2"),
    eeprom(0xE7, "eepromcard_page3"), eeprom(0xE2, "eepromcard1"),      eeprom(kEndKey, nullptr),
};

uint32_t g_ulEepromDebugPrint = 0;

uint32_t EEPROM_Init()
{
    for (BSP_EEPROM_CFG *row = g_astBspEepromCfg; row->ulSlotNum != kEndKey; ++row) {
        row->u32DevId = I2cChip::find(row->pcDevName).id();
    }
    return kOk;
}

uint32_t EEPROM_GetEepromCfg(uint32_t ulSlotNum, BSP_EEPROM_CFG **ppstEepromCfg)
{
    const uint32_t physical = BSPSMS_GetPhySlotNum(ulSlotNum);
    const uint32_t key = physical == sms::kNoPlace ? ulSlotNum : physical;
    for (BSP_EEPROM_CFG *row = g_astBspEepromCfg; row->ulSlotNum != kEndKey; ++row) {
        if (row->ulSlotNum == key) return deliver(ppstEepromCfg, row);
    }
    if (g_ulEepromDebugPrint != 0) printf("Get eeprom cfg failed! Slot Num = 0x%x invalid!\r\n", ulSlotNum);
    return kFailed;
}

uint32_t EEPROM_Read(uint32_t ulSlotNum, uint32_t ulRegOffset, uint8_t *pucOut, uint32_t ulLen,
                     uint32_t *pulActLen)
{
    const auto chip = chip_of(ulSlotNum);
    if (!chip || pulActLen == nullptr) return kFailed;
    return report_transfer(chip->read(ulRegOffset, pucOut, ulLen), ulLen, *pulActLen);
}

uint32_t EEPROM_Write(uint32_t ulSlotNum, uint32_t ulRegOffset, const uint8_t *pucData, uint32_t ulLen,
                      uint32_t *pulActLen)
{
    const auto chip = chip_of(ulSlotNum);
    if (!chip || pulActLen == nullptr) return kFailed;
    return report_transfer(chip->write(ulRegOffset, pucData, ulLen), ulLen, *pulActLen);
}

uint32_t EEPROM_Dump(uint32_t ulSlotNum, uint32_t ulRegOffset, uint32_t ulLen)
{
    const Buffer<> bytes(ulLen);
    uint32_t transferred = 0;
    if (!bytes || EEPROM_Read(ulSlotNum, ulRegOffset, bytes.data(), ulLen, &transferred) != kOk)
        return kFailed;

    puts("\r");
    for (uint32_t i = 0; i < ulLen; ++i) printf("%08x : %02x\r\n", ulRegOffset + i, bytes[i]);
    return kOk;
}

uint32_t EEPROM_SetDataWidth(uint32_t ulSlotNum, uint32_t ulWidth)
{
    const auto chip = chip_of(ulSlotNum);
    if (!chip) return kFailed;
    if (ulWidth != 1 && ulWidth != 2)
        return fail_with("set eeprom data width error ulWidth = %u\r\n", ulWidth);
    return I2CBUS_SetDevDataWidth(chip->id(), ulWidth);
}

void EEPROM_SetDbgPrint(uint32_t ulSwitch)
{
    g_ulEepromDebugPrint = ulSwitch;
}
