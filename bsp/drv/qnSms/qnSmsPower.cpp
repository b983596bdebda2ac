// The power modules, the power monitor and the battery.
#include <cstdlib>

#include "bsp/drv/cpld/access.hpp"
#include "bsp/drv/i2c_bus/i2c_chip.hpp"
#include "bsp/gpio.h"
#include "bsp/os.h"
#include "bsp/power_monitor.h"
#include "bsp/sms/power.h"
#include "bsp/support/console.hpp"

using namespace bsp;

namespace {

constexpr const char *kMonitor = "ina220";

constexpr uint32_t kPowerStatusLow = 0xA1;
constexpr uint32_t kPowerStatusHigh = 0xA2;

constexpr uint32_t kModuleCount = 4;
constexpr uint16_t kFaultMasks[kModuleCount] = {0x0800, 0x0008, 0x0010, 0x0020};  // of the status word
constexpr uint8_t kLowVoltageMasks[kModuleCount] = {0x10, 0x20, 0x40, 0x80};      // of its high byte
constexpr uint32_t kVersionBytes = 128;

constexpr uint32_t kChargingPin = 7;
constexpr uint32_t kPowerSourcePin = 100;

uint16_t power_status()
{
    uint8_t low = 0;
    uint8_t high = 0;
    BSPSMSCMD_GetPowerInfo(&low, &high);
    return join_bytes(high, low);
}

/// The charger is paused for the measurement, or its voltage would pass for a battery's.
bool battery_holds_voltage()
{
    constexpr uint32_t kSettleMs = 100;
    constexpr uint32_t kLeastMillivolts = 5000;

    const bool charging = GPIO_GetGpio(kChargingPin) == 1;
    if (charging) {
        GPIO_LowGpio(kChargingPin);
        BSP_taskDelay(kSettleMs);
    }
    uint32_t millivolts = 0;
    BSPSMS_GetVoltage_QN909S(&millivolts);
    if (charging) GPIO_HiGpio(kChargingPin);
    return millivolts >= kLeastMillivolts;
}

}  // namespace

uint32_t BSPSMS_GetPowerVersion(uint32_t ulPowerIndex, char *pcVersion)
{
    if (ulPowerIndex >= kModuleCount) return fail_with("\n\r wrong ulPowerIndex \n\r");

    char name[20] = {};
    judged(sprintf_s(name, sizeof name, "eeprompower%d", static_cast<int>(ulPowerIndex + 1)), "sprintf_s");
    const I2cChip eeprom = I2cChip::find(name, "\r\nGet PCH Device FAIL");
    return eeprom.read(0, pcVersion, kVersionBytes);
}

uint32_t BSPSMSCMD_GetPowerInfo(uint8_t *pucRegA1, uint8_t *pucRegA2)
{
    if (pucRegA1 == nullptr || pucRegA2 == nullptr) return kFailed;
    *pucRegA1 = cpld::direct.read(kPowerStatusLow);
    *pucRegA2 = cpld::direct.read(kPowerStatusHigh);
    return kOk;
}

uint32_t BSPSMSCMD_IsPoeInMixPowerOk(uint32_t ulPowerIndex, uint32_t *pulOk)
{
    const uint16_t status = power_status();
    if (ulPowerIndex >= kModuleCount) return kFailed;
    return deliver(pulOk, (status & kFaultMasks[ulPowerIndex]) == 0);
}

uint32_t BSPSMSCMD_IsMixPowerLowVoltage(uint32_t ulPowerIndex, uint32_t *pulLow)
{
    const uint16_t status = power_status();
    if (ulPowerIndex >= kModuleCount) return kFailed;
    return deliver(pulLow, high_byte(status) & kLowVoltageMasks[ulPowerIndex]);
}

uint32_t BSPSMS_GetPower(uint32_t *pulPower)
{
    return INA220_GetPower(kMonitor, pulPower);
}

uint32_t BSPSMS_GetVoltage_QN909S(uint32_t *pulVoltage)
{
    uint32_t millivolts = 0;
    if (INA220_GetBusVoltage(kMonitor, &millivolts) != kOk)
        return fail_with_line("QN909S Get BUS Voltage Fail");
    return deliver(pulVoltage, millivolts + millivolts / 10);
}

uint32_t BSPSMS_GetCurrent_QN909S(uint32_t *pulSign, uint32_t *pulCurrent)
{
    constexpr int32_t kCountsPerAmpere = 1000;  // 10 microvolts each, over 10 milliohms
    constexpr int32_t kMilliamperesPerAmpere = 1000;

    if (pulSign == nullptr || pulCurrent == nullptr) return kFailed;
    uint16_t shunt = 0;
    if (INA220_GetVshunt(kMonitor, &shunt) != kOk) return fail_with_line("QN909S Get Current Fail");

    const int32_t counts = static_cast<int16_t>(shunt);
    *pulSign = counts < 0 ? 0 : 1;
    return deliver(pulCurrent, std::abs(counts) / kCountsPerAmpere * kMilliamperesPerAmpere);
}

uint32_t BSPSMS_SetChargingStatus(uint32_t ulStatus)
{
    if (ulStatus > 1) return kFailed;
    (ulStatus == 1 ? GPIO_HiGpio : GPIO_LowGpio)(kChargingPin);
    return kOk;
}

uint32_t BSPSMS_GetChargingStatus(uint32_t *pulStatus)
{
    return deliver(pulStatus, GPIO_GetGpio(kChargingPin));
}

uint32_t BSPSMS_GetPoweredBy(uint32_t *pulSource)
{
    return deliver(pulSource, GPIO_GetGpio(kPowerSourcePin));
}

uint32_t BSPSMS_GetBatteryOnline(uint32_t *pulOnline)
{
    if (pulOnline == nullptr) return kFailed;
    uint32_t source = 0;
    BSPSMS_GetPoweredBy(&source);
    return deliver(pulOnline, source != 0 || battery_holds_voltage());
}
