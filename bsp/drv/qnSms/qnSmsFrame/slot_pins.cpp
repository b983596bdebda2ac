// The signals on a slot's expander.
#include "bsp/drv/qnSms/presence.hpp"
#include "bsp/drv/qnSms/qnSmsFrame/card_slot.hpp"
#include "bsp/drv/qnSms/qnSmsFrame/expander.hpp"
#include "bsp/os.h"
#include "bsp/sms/frame.h"
#include "bsp/sms/slot_map.h"

using namespace bsp;
using namespace bsp::sms;

uint32_t g_ulRstBoardDly = 2000;

namespace {

constexpr Bits kTypePins{0, 9};  // of both ports

constexpr uint32_t kInsertedPin = 2;
constexpr uint32_t kPowerPin = 4;  // as an input: the capacitor is charging
constexpr uint32_t kWriteProtectPin = 5;
constexpr uint32_t kConsoleOffPin = 6;
constexpr uint32_t kNotResetPin = 7;

constexpr uint32_t kPowerSettleUs = 2000;

std::optional<Expander> expander_of(uint32_t slot)
{
    BSP_SMS_CFG *row = nullptr;
    if (BSPSMS_GetSmsCfg(slot, &row) != kOk) return std::nullopt;
    return Expander(row->u32DevId);
}

uint32_t drive_pin(uint32_t slot, uint32_t pin, bool high)
{
    const auto expander = expander_of(slot);
    return status_of(expander && expander->drive(pin, high));
}

}  // namespace

uint32_t BSPSMS_ReadPCA9555(uint32_t ulSlotNum, uint32_t ulRegOffset, uint8_t *pucData, uint32_t ulLen)
{
    const auto expander = expander_of(ulSlotNum);
    return expander ? expander->read(ulRegOffset, pucData, ulLen) : kFailed;
}

uint32_t BSPSMS_WritePCA9555(uint32_t ulSlotNum, uint32_t ulRegOffset, const uint8_t *pucData, uint32_t ulLen)
{
    const auto expander = expander_of(ulSlotNum);
    return status_of(expander && expander->write(ulRegOffset, pucData, ulLen));
}

uint32_t BSPSMS_GetBoardType(uint32_t ulSlotNum, uint32_t *pulType)
{
    if (pulType == nullptr) return kFailed;
    uint8_t ports[2] = {};
    if (BSPSMS_ReadPCA9555(ulSlotNum, Expander::kInputPort0, ports, sizeof ports) != kOk) return kFailed;
    return deliver(pulType, kTypePins.of(join_bytes(ports[1], ports[0])));
}

uint32_t BSPSMS_IsBoardInsertOK(uint32_t ulSlotNum, uint32_t *pulOnline)
{
    if (pulOnline == nullptr) return kFailed;
    const auto expander = expander_of(ulSlotNum);
    if (!expander) return kFailed;
    const auto inserted = expander->level(kInsertedPin);
    return inserted ? deliver(pulOnline, *inserted) : kFailed;
}

uint32_t BSPSMS_ResetBoard(uint32_t ulSlotNum)
{
    const auto expander = expander_of(ulSlotNum);
    if (!expander || !expander->make_output(kNotResetPin)) return kFailed;
    const auto outputs = expander->read_byte(Expander::kOutputPort1);
    if (!outputs) return kFailed;

    for (const bool released : {false, true}) {
        BSP_usDelay(g_ulRstBoardDly);
        if (!expander->write_byte(Expander::kOutputPort1, with_bit(*outputs, kNotResetPin, released)))
            return kFailed;
    }
    return kOk;
}

uint32_t BSPSMS_ResetOnlineBoardAll()
{
    for (uint32_t index = 0; index < BSPSMS_GetMaxSlotNum(); ++index) {
        const uint32_t slot = BSPSMS_GetLogicSlotNum(index + 1);
        if (is_card_present(slot)) BSPSMS_ResetBoard(slot);
    }
    return kOk;
}

uint32_t BSPSMS_SetBoardPowerOn(uint32_t ulSlotNum, uint32_t ulPowerOn)
{
    if (drive_pin(ulSlotNum, kPowerPin, ulPowerOn == 1) != kOk) return kFailed;
    BSP_usDelay(kPowerSettleUs);
    return kOk;
}

uint32_t BSPSMS_GetBoardPowerOn(uint32_t ulSlotNum)
{
    const auto expander = expander_of(ulSlotNum);
    return expander && expander->drives_high(kPowerPin).value_or(false) ? 1 : 0;
}

uint32_t BSPSMS_GetCapChargingStatus(uint32_t ulSlotNum, uint8_t *pucStatus)
{
    if (!check_card_slot(ulSlotNum) || pucStatus == nullptr) return kFailed;
    const auto expander = expander_of(ulSlotNum);
    if (!expander || !expander->make_input(kPowerPin)) return kFailed;
    const auto charging = expander->level(kPowerPin);
    return charging ? deliver(pucStatus, *charging) : kFailed;
}

uint32_t BSPSMS_SetSelectSOL(uint32_t ulSlotNum, uint32_t ulEnable)
{
    return drive_pin(ulSlotNum, kConsoleOffPin, ulEnable != 1);
}

uint32_t BSPSMS_SetE2promWriteProtect(uint32_t ulSlotNum, uint32_t ulEnable)
{
    return drive_pin(ulSlotNum, kWriteProtectPin, ulEnable == 1);
}
