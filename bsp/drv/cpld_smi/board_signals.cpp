// Card, power, USB, RS-422 and switch signals.
#include "bsp/cpld_mdio.h"
#include "bsp/drv/cpld/access.hpp"
#include "bsp/drv/cpld/device_file.hpp"

using namespace bsp;
using namespace bsp::cpld;

namespace {

constexpr uint32_t kSfpLossOfSignal = 0x1E0;
constexpr uint32_t kCardsIn = 0x581;
constexpr uint32_t kMainBoardsSeated = 0x582;
constexpr uint32_t kPowerIn = 0x583;
constexpr uint32_t kPowerGood = 0x584;
constexpr Signal kPowerWriteProtect[] = {{0x585, 0}, {0x585, 1}};
constexpr Signal kRs422Transmit[] = {{0x586, 0}, {0x586, 1}};
constexpr Signal kUsbGreenLed{0x587, 0};
constexpr Signal kUsbRedLed{0x587, 1};
constexpr Signal kUsbVoltage{0x587, 2};
constexpr Signal kSwitchOut{0x588, 0};

int read_signal(Signal signal, uint8_t *level, Place caller = Place::here())
{
    uint8_t byte = 0;
    if (level == nullptr || read_once(signal.reg, &byte, caller) != kDone) return kError;
    *level = has_bit(byte, signal.bit);
    return kDone;
}

int control_signal(Signal signal, uint32_t enable, Place caller = Place::here())
{
    const File device = open_device();
    uint8_t byte = 0;
    if (!device || !read_byte(device, signal.reg, &byte, caller)) return kError;
    if (enable > 1) {
        puts("please inupt 1 or 0");
        return kError;
    }
    return write_byte(device, signal.reg, with_bit(byte, signal.bit, enable == 1), caller) ? kDone : kError;
}

}  // namespace

int read_card_in(uint8_t *value)
{
    return read_once(kCardsIn, value);
}

int read_mpu_fullin(uint8_t *value)
{
    return read_once(kMainBoardsSeated, value);
}

int read_power_in(uint8_t *value)
{
    return read_once(kPowerIn, value);
}

int power_good_read(uint8_t *value)
{
    return read_once(kPowerGood, value);
}

int power_write_protect(uint32_t powercard, uint32_t enable)
{
    return control_signal(kPowerWriteProtect[powercard == 0 ? 0 : 1], enable);
}

int rs422_tx_write_enable(uint32_t chl, uint32_t enable)
{
    return control_signal(kRs422Transmit[chl == 0 ? 0 : 1], enable);
}

int usb_green_led_read(uint8_t *value)
{
    return read_signal(kUsbGreenLed, value);
}

int usb_red_led_read(uint8_t *value)
{
    return read_signal(kUsbRedLed, value);
}

int usb_voltage_control(uint32_t enable)
{
    return control_signal(kUsbVoltage, enable);
}

int switch_out_control(uint32_t enable)
{
    return control_signal(kSwitchOut, enable);
}

void Sfp_Losstatus_get(uint8_t *ucValue)
{
    if (ucValue != nullptr) CPLD_RegRead(0, kSfpLossOfSignal, ucValue);
}
