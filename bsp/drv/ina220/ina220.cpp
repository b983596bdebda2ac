/*
 * Calibrates INA220 power monitors and reads their voltages and power. The calls that take a name
 * look the device up in the I2C list, move one 16-bit register, and write the caller's output only
 * if the read succeeded. INA220_Init has to store the board's calibration in the chip before its
 * power register gives useful values. The two calls that take a device id skip the lookup and pass
 * plain bytes.
 */
#include "bsp/board_config.h"
#include "bsp/drv/i2c_bus/i2c_chip.hpp"
#include "bsp/power_monitor.h"
#include "bsp/support/console.hpp"

using namespace bsp;

namespace {

constexpr uint32_t kShuntVoltage = 1;
constexpr uint32_t kBusVoltage = 2;
constexpr uint32_t kPower = 3;
constexpr uint32_t kCalibration = 5;

// The voltage lies in bits 3 to 15, in steps of 4 mV. A raw 0x1F40 is 8000, which gives 1000 steps
// and so 4000 mV.
constexpr Bits kBusVoltageSteps{3, 15};
constexpr uint32_t kMillivoltsPerStep = 4;
constexpr uint32_t kPowerPerShuntStep = 120;

I2cChip find_chip(const char *name)
{
    return I2cChip::find(name, "\r\nGet INA220 I2c Device FAIL\r");
}

const Ina220Config *configuration()
{
    return static_cast<const Ina220Config *>(BCDB_GetIna220Config());
}

// A null output ends the call before any lookup or bus traffic. An unknown name prints a line, and
// the read with the id of no device then fails.
std::optional<uint16_t> read_for(const void *output, const char *name, uint32_t reg)
{
    return output == nullptr ? std::nullopt : find_chip(name).read_word(reg);
}

/// The same for the readings that mean nothing without the board's configuration.
std::optional<uint16_t> read_configured_for(const void *output, const char *name, uint32_t reg)
{
    const std::optional<uint16_t> value = read_for(output, name, reg);
    // A value leaves here only if the configuration exists, and INA220_GetPower relies on that
    // when it dereferences it. A failed read returns empty without the configuration message.
    if (!value || configuration() != nullptr) return value;
    puts("\r\nGet INA220 Configuration FAIL!\r");
    return std::nullopt;
}

}  // namespace

uint32_t INA220_Init(const char *pDevName)
{
    if (configuration() == nullptr) return kFailed;
    // The register has 16 bits, so only the lower half of the configured value is used.
    if (INA220_SetCalibration(pDevName, low_half(configuration()->uiCalibration)) == kOk) return kOk;
    return fail_with_line("\r\nSet INA220 Calibration FAIL!\r");
}

uint32_t INA220_SetCalibration(const char *pDevName, uint16_t u16Calibration)
{
    return find_chip(pDevName).write_word(kCalibration, u16Calibration);
}

uint32_t INA220_GetCalibration(const char *pDevName, uint16_t *pu16Calibration)
{
    const auto value = read_for(pu16Calibration, pDevName, kCalibration);
    return value ? deliver(pu16Calibration, *value) : kFailed;
}

uint32_t INA220_GetBusVoltage(const char *pDevName, uint32_t *pu32Voltage)
{
    const auto value = read_for(pu32Voltage, pDevName, kBusVoltage);
    return value ? deliver(pu32Voltage, kBusVoltageSteps.of(*value) * kMillivoltsPerStep) : kFailed;
}

uint32_t INA220_GetPower(const char *pDevName, uint32_t *pu32Power)
{
    const auto value = read_configured_for(pu32Power, pDevName, kPower);
    // The result has the unit of uiPowerLSB: a raw 50 with a uiPowerLSB of 20 gives 1000.
    return value ? deliver(pu32Power, *value * configuration()->uiPowerLSB) : kFailed;
}

uint32_t INA220_misc_GetPower(const char *pDevName, uint32_t *pu32Power)
{
    const auto value = read_configured_for(pu32Power, pDevName, kShuntVoltage);
    // Derives power from the shunt voltage instead of the chip's power register, so a raw 10 gives
    // 1200.
    return value ? deliver(pu32Power, *value * kPowerPerShuntStep) : kFailed;
}

uint32_t INA220_GetVshunt(const char *pDevName, uint16_t *pu16Value)
{
    const auto value = read_configured_for(pu16Value, pDevName, kShuntVoltage);
    return value ? deliver(pu16Value, *value) : kFailed;
}

uint32_t INA220_ReadReg(uint32_t u32DevId, uint32_t u32Reg, uint8_t *pucData, uint32_t u32Len)
{
    // The bytes keep their bus order, high byte first for a 16-bit register.
    return I2cChip(u32DevId).read(u32Reg, pucData, u32Len);
}

uint32_t INA220_WriteReg(uint32_t u32DevId, uint32_t u32Reg, const uint8_t *pucData, uint32_t u32Len)
{
    return I2cChip(u32DevId).write(u32Reg, pucData, u32Len);
}
