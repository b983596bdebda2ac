// Fans, the slot id, power good, the LED control enables and the USB ports' power.
#include <optional>

#include "bsp/board_config.h"
#include "bsp/drv/cpld/access.hpp"
#include "bsp/sms/board.h"
#include "bsp/sms/power.h"
#include "bsp/support/status.hpp"
#include "bsp/support/window.hpp"

using namespace bsp;

namespace {

constexpr uint32_t kLedControl = 0x1C;
constexpr uint32_t kFirstControlledLed = 6;
constexpr uint32_t kLastControlledLed = 7;

constexpr uint32_t kUsbPowerOff = 0xA7;
constexpr uint32_t kUsbPort0Bit = 3;

// The list of USB ports that others may leave in the parameter window.
constexpr const char *kParameterWindow = "bsp_para";
constexpr uint32_t kUsbBlock = 0x9768;
constexpr uint32_t kUsbMagic = 0x55434647;  // "UCFG"

struct USB_Config {
    uint32_t u32Index;
    uint32_t u32CfgFlag;  ///< 0 ends the list
    uint32_t u32PowerReg;
    uint32_t u32PowerBit;
    uint32_t u32BusNum;
    uint32_t u32CompBusNum;
    uint32_t u32Level;
    uint32_t u32PortNum;
    uint32_t u32HighTiers;
    uint32_t u32LowTiers;
};
static_assert(sizeof(USB_Config) == 40);

uint32_t parameter_window_size()
{
    uint32_t address = 0;
    uint32_t size = 0;
    BCDB_GetCpldPhyAdrsAndSizebyDevName(kParameterWindow, &address, &size);
    return size;
}

std::optional<cpld::Signal> usb_power_off_signal(uint32_t port)
{
    const Window window(UIO_GetAddrbyDevName(kParameterWindow));
    const uint32_t size = window ? parameter_window_size() : 0;
    constexpr uint32_t kFirstEntry = kUsbBlock + sizeof kUsbMagic;
    if (size < kFirstEntry || window.load_be32(kUsbBlock) != kUsbMagic) {
        return cpld::Signal{kUsbPowerOff, (port + kUsbPort0Bit) % 8};
    }

    for (uint32_t entry = kFirstEntry; size - entry >= sizeof(USB_Config); entry += sizeof(USB_Config)) {
        const auto member = [&](uint32_t offset) { return window.load_be32(entry + offset); };
        if (member(offsetof(USB_Config, u32CfgFlag)) == 0) break;
        if (member(offsetof(USB_Config, u32Index)) != port) continue;
        return cpld::Signal{member(offsetof(USB_Config, u32PowerReg)),
                            member(offsetof(USB_Config, u32PowerBit)) % 8};
    }
    return std::nullopt;
}

uint32_t fan_setting(uint32_t FanConfig::*member)
{
    const FanConfig *fans = BCDB_GetFanConfig();
    return fans == nullptr ? 0 : fans->*member;
}

}  // namespace

uint32_t BSPSMS_GetFanCardNum()
{
    return fan_setting(&FanConfig::u32FanCardNum);
}

uint32_t BSPSMS_GetFanNum()
{
    return fan_setting(&FanConfig::u32FanNum);
}

uint32_t BSPSMS_GetFanSpeedMax()
{
    return fan_setting(&FanConfig::u32FanSpeedMax);
}

uint32_t BSPSMS_SetFanSpeedMax(uint32_t ulSpeedMax)
{
    FanConfig *fans = BCDB_GetFanConfig();
    if (fans != nullptr && ulSpeedMax != 0) fans->u32FanSpeedMax = ulSpeedMax;
    return kOk;
}

uint32_t BSPSMS_SetSlotID(uint32_t ulSlotID)
{
    return CPLD_SetSlotID(ulSlotID);
}

uint32_t BSPSMS_GetPowerState(uint32_t ulPowerIndex)
{
    return CPLD_IsPowerGood(ulPowerIndex);
}

uint32_t BSPSMS_GetPoePowerState()
{
    return CPLD_IsPoePowerIn();
}

uint32_t BSPSMS_SetLedCtrlEnable(uint32_t ulLedNum, uint32_t ulEnable)
{
    const uint8_t enables = cpld::direct.read(kLedControl);
    if (ulLedNum < kFirstControlledLed || ulLedNum > kLastControlledLed) return kFailed;
    cpld::direct.write(kLedControl, with_bit(enables, ulLedNum - kFirstControlledLed, ulEnable != 0));
    return kOk;
}

uint32_t BSPSMS_SetUSBPowerON(uint32_t ulUsbPort, uint32_t ulPowerOn)
{
    if (const auto power_off = usb_power_off_signal(ulUsbPort)) cpld::direct.set(*power_off, ulPowerOn != 1);
    return kOk;
}
