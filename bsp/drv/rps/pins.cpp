// The handshake lines on the supply's expander, and the EEPROM behind one of them.
#include <initializer_list>

#include "bsp/drv/i2c_bus/i2c_chip.hpp"
#include "bsp/drv/rps/debug.hpp"
#include "bsp/os.h"

using namespace bsp;
using namespace bsp::rps;

namespace {

constexpr const char *kExpander = "9555rps";

// Port 0's registers; port 1's follow each.
constexpr uint32_t kInput = 0;
constexpr uint32_t kOutput = 2;
constexpr uint32_t kIsInput = 6;

struct Pin {
    uint8_t port;
    uint8_t bit;
};

constexpr Pin kAllPortsPower{0, 0};
constexpr Pin kWarning{0, 1};
constexpr Pin kUnitWarning[] = {{0, 2}, {0, 3}};
constexpr Pin kOwnPortPower{0, 4};
constexpr Pin kEepromProtect{1, 0};
constexpr Pin kMainBoardPower{1, 1};
constexpr Pin kReady{1, 2};
constexpr Pin kForcePower{1, 4};

constexpr uint32_t kStepMs = 20;
constexpr uint32_t kOldStepMs = 500;

uint32_t register_of(uint32_t first, uint8_t port)
{
    return port == 0 ? first : first + 1;
}

/// Drives a pin through some levels, all of them even after a failure.
bool drive(Pin pin, std::initializer_list<uint8_t> levels, uint32_t step_ms = 0)
{
    bool driven = true;
    for (const uint8_t &level : levels) {
        if (&level != levels.begin()) BSP_taskDelay(step_ms);
        driven &= RPS_Set9555Status(pin.port, pin.bit, level) == kOk;
    }
    return driven;
}

uint32_t read_pin(Pin pin, uint8_t *level, const char *failure)
{
    if (level == nullptr) return kFailed;
    return RPS_Get9555Status(pin.port, pin.bit, level) == kOk ? kOk : pin_debug(failure);
}

uint32_t force_power(uint8_t enable, uint32_t step_ms)
{
    bool driven = enable != 1 || drive(kReady, {1});
    driven &= enable == 1 ? drive(kForcePower, {1, 0, 1}, step_ms) : drive(kForcePower, {0});
    return driven ? kOk : pin_debug("\r\n[RPS_SetPowerForceEnable] RPS_Set9555Status fail");
}

uint32_t report_power(uint8_t status, std::initializer_list<uint8_t> pulses, uint32_t step_ms)
{
    const bool driven = status != 0 ? drive(kMainBoardPower, pulses, step_ms) : drive(kMainBoardPower, {0});
    return driven ? kOk : pin_debug("\r\n[RPS_UpdateMPUPowerStatusToRPS] RPS_Set9555Status fail");
}

template <typename Transfer>
uint32_t with_eeprom(uint32_t offset, uint32_t length, Transfer transfer, Place at = Place::here())
{
    RPS_SetEepromProtect(1);
    const I2cChip eeprom = I2cChip::find("eepromrps");
    if (!eeprom) {
        pin_debug("\r\n[%s] Can't get RPS EEPROM IIC device ID", at.function);
        RPS_SetEepromProtect(0);
        return kFailed;
    }

    pin_debug("\r\n[%s]u32DevId = %u, u32Offset = %u, u32Len = %u", at.function, eeprom.id(), offset, length);
    const uint32_t result = transfer(eeprom);
    RPS_SetEepromProtect(0);
    return result == kOk ? kOk : pin_debug("\r\n[%s] Get EEPROM data by IIC fail", at.function);
}

}  // namespace

uint32_t RPS_9555Init()
{
    constexpr uint8_t kDrivenPins = 0x3F;
    const I2cChip expander = I2cChip::find(kExpander);
    if (!expander) return pin_debug("\r\n[RPS_9555Init] Can't get RPS module's 9555 IIC device ID");

    const std::optional<uint8_t> inputs = expander.read_byte(register_of(kIsInput, 1));
    if (!inputs) return pin_debug("\r\n[RPS_9555Init] Get 9555 port config by IIC fail");
    if (expander.write_byte(register_of(kIsInput, 1), with_masked(*inputs, kDrivenPins, 0)) != kOk ||
        expander.write_byte(register_of(kOutput, 1), 0) != kOk) {
        return pin_debug("\r\n[RPS_9555Init] Write RPS register by IIC fail");
    }
    return kOk;
}

uint32_t RPS_Set9555Status(uint8_t ucPort, uint8_t ucBit, uint8_t ucStatus)
{
    const I2cChip expander = I2cChip::find(kExpander);
    if (!expander) return pin_debug("\r\n[RPS_Set9555Status] Can't get RPS module's 9555 IIC device ID");

    const auto change = [&](uint32_t first, bool set, const char *unreadable) {
        const std::optional<uint8_t> old = expander.read_byte(register_of(first, ucPort));
        if (!old) return pin_debug(unreadable);
        if (expander.write_byte(register_of(first, ucPort), with_bit(*old, ucBit, set)) == kOk) return kOk;
        return pin_debug("\r\n[RPS_Set9555Status] Write RPS register by IIC fail");
    };
    if (change(kIsInput, false, "\r\n[RPS_Set9555Status] Get 9555 port config by IIC fail") != kOk)
        return kFailed;
    return change(kOutput, ucStatus == 1, "\r\n[RPS_Set9555Status] Read RPS register by IIC fail");
}

uint32_t RPS_Get9555Status(uint8_t ucPort, uint8_t ucBit, uint8_t *pucStatus)
{
    if (pucStatus == nullptr) return kFailed;
    const I2cChip expander = I2cChip::find(kExpander);
    if (!expander) return pin_debug("\r\n[RPS_Get9555Status] Can't get RPS module's 9555 IIC device ID");

    const std::optional<uint8_t> inputs = expander.read_byte(register_of(kIsInput, ucPort));
    if (!inputs ||
        expander.write_byte(register_of(kIsInput, ucPort), with_bit(*inputs, ucBit, true)) != kOk) {
        return kFailed;
    }
    const std::optional<uint8_t> levels = expander.read_byte(register_of(kInput, ucPort));
    if (!levels) return pin_debug("\r\n[RPS_Get9555Status] Read RPS register by IIC fail");
    return deliver(pucStatus, has_bit(*levels, ucBit));
}

uint32_t RPS_SetReady(uint8_t ucEnable)
{
    return drive(kReady, {ucEnable}) ? kOk : pin_debug("\r\n[RPS_SetReady] RPS_Set9555Status fail");
}

uint32_t RPS_SetPowerForceEnable(uint8_t ucEnable)
{
    return force_power(ucEnable, kStepMs);
}

uint32_t RPS_SetPowerForceEnable_Old(uint8_t ucEnable)
{
    return force_power(ucEnable, kOldStepMs);
}

uint32_t RPS_UpdateMPUPowerStatusToRPS(uint8_t ucStatus)
{
    return report_power(ucStatus, {ucStatus, 0, ucStatus, 0}, kStepMs);
}

uint32_t RPS_UpdateMPUPowerStatusToRPS_Old(uint8_t ucStatus)
{
    return report_power(ucStatus, {ucStatus, 0}, kOldStepMs);
}

uint32_t RPS_IsOtherPortTurnOn(uint8_t *pucStatus)
{
    constexpr const char *kAllFailed = "\r\n[RPS_IsOtherPortTurnOn] Get RPS All port power status fail";
    constexpr const char *kOwnFailed = "\r\n[RPS_IsOtherPortTurnOn] Get RPS Own port power status fail";
    if (pucStatus == nullptr) return kFailed;

    uint8_t all = 0;
    uint8_t own = 0;
    if (read_pin(kAllPortsPower, &all, kAllFailed) != kOk) return kFailed;
    if (read_pin(kOwnPortPower, &own, kOwnFailed) != kOk) return kFailed;
    return deliver(pucStatus, all == 0 && own == 0);
}

uint32_t RPS_GetWarning(uint8_t *pucStatus)
{
    return read_pin(kWarning, pucStatus, "\r\n[RPS_GetWarning] Get RPS_GetWarning fail");
}

uint32_t RPS_Get6290Warning(uint8_t ucSlot, uint8_t *pucStatus)
{
    constexpr const char *kFailure = "\r\n[RPS_Get6290Warning] Get RPS_6290_GetWarning fail";
    if (ucSlot == 1 || ucSlot == 2) return read_pin(kUnitWarning[ucSlot - 1], pucStatus, kFailure);
    pin_debug("\r\n[RPS_Get6290Warning] RPS 6290 Slot ID out of range");
    return pin_debug(kFailure);
}

uint32_t RPS_SetEepromProtect(uint8_t ucEnable)
{
    return drive(kEepromProtect, {ucEnable}) ? kOk
                                             : pin_debug("\r\n[RPS_SetEepromProtect] RPS_Set9555Status fail");
}

uint32_t RPS_GetEepromProtect(uint8_t *pucStatus)
{
    return read_pin(kEepromProtect, pucStatus, "\r\n[RPS_GetEepromProtect] RPS_GetEepromProtect fail");
}

uint32_t RPS_EEPROMRead(uint32_t u32Offset, uint32_t u32Len, uint8_t *pucDst)
{
    if (pucDst == nullptr) return kFailed;
    return with_eeprom(u32Offset, u32Len,
                       [&](const I2cChip &eeprom) { return eeprom.read(u32Offset, pucDst, u32Len); });
}

uint32_t RPS_EEPROMWrite(uint32_t u32Offset, uint32_t u32Len, const uint8_t *pucSrc)
{
    if (pucSrc == nullptr) return kFailed;
    return with_eeprom(u32Offset, u32Len,
                       [&](const I2cChip &eeprom) { return eeprom.write(u32Offset, pucSrc, u32Len); });
}
