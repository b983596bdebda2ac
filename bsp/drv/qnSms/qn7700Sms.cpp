// What is particular to this board model: its temperature sensor, modem, card presence and port LEDs.
#include <iterator>

#include "bsp/drv/cpld/access.hpp"
#include "bsp/drv/qnSms/keys.hpp"
#include "bsp/os.h"
#include "bsp/sms/board.h"
#include "bsp/sms/card.h"
#include "bsp/sms/slot_map.h"
#include "bsp/support/status.hpp"
#include "bsp/temperature.h"

using namespace bsp;
using namespace bsp::sms;

uint32_t g_ulRebootDelayTime = 2000;

namespace {

constexpr const char *kSensor = "lm74";
constexpr uint32_t kExtendedRange = 1;
constexpr int32_t kExtendedRangeOffset = 64;  // degrees

constexpr uint32_t kModemStartMs = 100;

/// Two CPLD registers with one bit for each LED.
struct LedBank {
    uint32_t state;
    uint32_t blink;
};

constexpr LedBank kSlot4Leds{0x1E, 0x1F};
constexpr LedBank kSlot2Leds{0x20, 0x21};
constexpr LedBank kUsbLeds{0x22, 0x23};
constexpr uint32_t kDlmcPorts = 8;
constexpr uint32_t kUsbLed0Bit = 2;
constexpr uint32_t kUsbLed1Bit = 3;

enum LedMode : uint32_t { kOff, kOn, kBlink };

uint32_t set_led(LedBank bank, uint32_t led_bit, uint32_t mode)
{
    const uint8_t states = cpld::direct.read(bank.state);
    const uint8_t blinks = cpld::direct.read(bank.blink);
    if (mode > kBlink) return kFailed;
    cpld::direct.write(bank.state, with_bit(states, led_bit, mode == kOn));
    cpld::direct.write(bank.blink, with_bit(blinks, led_bit, mode == kBlink));
    return kOk;
}

}  // namespace

uint32_t BSPSMS_GetTemperature(uint32_t /*ulDevIndex*/, int32_t *plTemperature)
{
    int32_t reading = 0;
    if (LM74_SetTempRange(kSensor, kExtendedRange) != kOk) return kFailed;
    if (LM74_GetTemperature(kSensor, &reading) != kOk) return kFailed;
    return deliver(plTemperature, (low_byte(reading) - kExtendedRangeOffset) * 100);
}

uint32_t BSPSMS_GetTemperatureLimit(uint32_t /*ulDevIndex*/, int32_t *plHigh, int32_t *plLow)
{
    const uint32_t high_result = LM74_GetTempHighLimit(kSensor, plHigh);
    return high_result | LM74_GetTempLowLimit(kSensor, plLow);
}

uint32_t BSPSMS_SetTemperatureLimit(uint32_t /*ulDevIndex*/, int32_t lHigh, int32_t lLow)
{
    const uint32_t high_result = LM74_SetTempHighLimit(kSensor, lHigh);
    return high_result | LM74_SetTempLowLimit(kSensor, lLow);
}

uint32_t BSPSMS_Set3GModemReboot(uint32_t ulUsbPort)
{
    BSPSMS_SetUSBPowerON(ulUsbPort, 0);
    BSP_taskDelay(g_ulRebootDelayTime);
    BSPSMS_SetUSBPowerON(ulUsbPort, 1);
    BSP_taskDelay(kModemStartMs);
    return kOk;
}

uint32_t BSPSMS_Set3GModemRebootTime(uint32_t ulTimeMs)
{
    g_ulRebootDelayTime = ulTimeMs;
    return kOk;
}

uint32_t BSPSMS_SelectSimCard(uint32_t /*ulDevIndex*/, uint32_t /*ulSimId*/)
{
    return kOk;
}

uint32_t BSPSMS_GetSimCardId(uint32_t /*ulDevIndex*/, uint32_t * /*pulSimId*/)
{
    return kOk;
}

uint32_t BSPSMS_Set3GPowerOn(uint32_t /*ulDevIndex*/, uint32_t /*ulPowerOn*/)
{
    return kOk;
}

uint32_t BSPSMS_Set3GLedOn(uint32_t /*ulDevIndex*/, uint32_t /*ulLedType*/, uint32_t /*ulLedMode*/)
{
    return kOk;
}

uint32_t BSPSMS_GetCardOnline(uint32_t ulSlotNum, uint8_t *pucStatus)
{
    constexpr uint32_t kKeysOfSlots[] = {1, 2, 3, 4, kPowerModule2, kPowerModule1};

    const uint32_t physical = BSPSMS_GetPhySlotNum(ulSlotNum);
    if (pucStatus == nullptr || physical < 1 || physical > std::size(kKeysOfSlots)) return kFailed;
    return CPLDDRV_GetCardOnlineStatus(kKeysOfSlots[physical - 1], pucStatus);
}

uint32_t BSP_SetDlmcLed(uint32_t ulSlot, uint32_t ulPort, uint32_t ulMode)
{
    if ((ulSlot != 2 && ulSlot != 4) || ulPort >= kDlmcPorts) return kFailed;
    return set_led(ulSlot == 2 ? kSlot2Leds : kSlot4Leds, ulPort, ulMode);
}

uint32_t BSP_SetUsbLed(uint32_t ulLed, uint32_t ulMode)
{
    return set_led(kUsbLeds, ulLed == 0 ? kUsbLed0Bit : kUsbLed1Bit, ulMode);
}
