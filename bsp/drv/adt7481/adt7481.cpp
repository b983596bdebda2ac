/*
 * Runs an ADT7481 temperature sensor: its configuration, the local and remote temperatures in
 * hundredths of a degree, and a pair of limits. The board's table supplies the configuration and
 * conversion-rate bytes that ADT7481_Enable writes. The same configuration byte decides which of
 * two remote diodes is meant. ADT7481_GetTempVaule first asks ADT7481_GetRemoteStat whether the
 * diode is connected, and ADT7481_SetTempLimit puts the chip in standby while it changes the
 * limits.
 */
#include <cstring>

#include "bsp/drv/i2c_bus/i2c_chip.hpp"
#include "bsp/placeholders.h"
#include "bsp/support/console.hpp"
#include "bsp/temperature.h"

using namespace bsp;

namespace {

constexpr uint32_t kLocalTemperature = 0x00;
constexpr uint32_t kRemoteDegrees = 0x01;
constexpr uint32_t kStatus1 = 0x02;
constexpr uint32_t kReadHighLimit = 0x07;
constexpr uint32_t kReadLowLimit = 0x08;
constexpr uint32_t kWriteConfiguration = 0x09;
constexpr uint32_t kWriteConversionRate = 0x0A;
// A limit is written at another address than it is read from: the high one at 0x0D and 0x07, the
// low one at 0x0E and 0x08.
constexpr uint32_t kWriteHighLimit = 0x0D;
constexpr uint32_t kWriteLowLimit = 0x0E;
constexpr uint32_t kRemoteFraction = 0x10;
constexpr uint32_t kStatus2 = 0x23;

constexpr uint8_t kSelectSecondDiode = 0x08;
constexpr uint8_t kStandby = 0x40;
constexpr uint32_t kDiodeOpenBit = 2;
constexpr Bits kQuarterDegrees{6, 7};

I2cChip find_chip(const char *name)
{
    return I2cChip::find(name, "\r\nGet ADT7481 I2c Device FAIL\r");
}

// The table ends at a row without a name. A null result covers a null name, an absent table and an
// unknown device alike.
const ADT7481Cfg *find_row(const char *name)
{
    if (name == nullptr) return nullptr;
    for (const ADT7481Cfg *row = BCDB_GetADT7481Cfg(); row != nullptr && row->pucName != nullptr; ++row) {
        if (std::strcmp(row->pucName, name) == 0) return row;
    }
    return nullptr;
}

int hundredths_of(uint8_t degrees)
{
    // The register is in two's complement, so the cast keeps the sign: 0xE7 is -25 and gives
    // -2500.
    return static_cast<int8_t>(degrees) * 100;
}

}  // namespace

// Clears old alarms first, then writes the row's two bytes. All four transfers are attempted even
// if one fails, and their results are ORed together.
uint32_t ADT7481_Enable(const char *pDevName)
{
    const ADT7481Cfg *row = find_row(pDevName);
    const I2cChip chip = I2cChip::find(pDevName);
    if (row == nullptr || !chip) return kFailed;

    uint8_t stale_alarms = 0;  // reading clears them
    uint32_t result = chip.read(kStatus1, &stale_alarms, 1);
    result |= chip.read(kStatus2, &stale_alarms, 1);
    // Replaces the whole configuration byte, including the standby bit that ADT7481_Disable sets.
    result |= chip.write_byte(kWriteConfiguration, row->cfgCmd);
    result |= chip.write_byte(kWriteConversionRate, row->converrateCmd);
    return result;
}

uint32_t ADT7481_Disable(const char *pDevName)
{
    const ADT7481Cfg *row = find_row(pDevName);
    if (row == nullptr) return kFailed;

    // Standby overwrites the configuration too, so the diode selection is written along with it.
    // Without that, limits set during standby would go to the first diode.
    const uint8_t diode = row->cfgCmd == kSelectSecondDiode ? kSelectSecondDiode : 0;
    return find_chip(pDevName).write_byte(kWriteConfiguration, kStandby | diode);
}

// Stores 0 when the diode is connected, otherwise the number of the open one, 1 or 2. Each diode
// has its own status register, with the open flag at bit 2 in both.
uint32_t ADT7481_GetRemoteStat(const char *pDevName, uint8_t *pucStatus)
{
    if (pucStatus == nullptr) return kFailed;
    const I2cChip chip = find_chip(pDevName);
    const ADT7481Cfg *first_row = BCDB_GetADT7481Cfg();
    if (!chip || first_row == nullptr) return kFailed;

    const uint8_t diode = first_row->cfgCmd == kSelectSecondDiode ? 2 : 1;
    const std::optional<uint8_t> status = chip.read_byte(diode == 2 ? kStatus2 : kStatus1);
    return status ? deliver(pucStatus, has_bit(*status, kDiodeOpenBit) ? diode : 0) : kFailed;
}

uint32_t ADT7481_GetTempVaule(const char *pDevName, int *pTemp)
{
    uint8_t open_diode = 0;
    if (pTemp == nullptr || ADT7481_GetRemoteStat(pDevName, &open_diode) != kOk) return kFailed;
    if (open_diode != 0) return fail_with_line("\r\nAdt7481 Remote is open\r");

    const I2cChip chip = find_chip(pDevName);
    // The fraction must be read first: this freezes the degrees until they are read, so that both
    // come from the same conversion.
    const std::optional<uint8_t> fraction = chip.read_byte(kRemoteFraction);
    const std::optional<uint8_t> degrees = chip.read_byte(kRemoteDegrees);
    if (!fraction || !degrees) return kFailed;
    // The fraction counts upwards even below zero. Degrees 0x19 with fraction 0x80 give 2500 + 2 *
    // 25 = 2550, while 0xFF with 0xC0 give -100 + 75 = -25.
    return deliver(pTemp, hundredths_of(*degrees) + static_cast<int>(kQuarterDegrees.of(*fraction)) * 25);
}

uint32_t ADT7481_GetTempVauleLocal(const char *pDevName, int *pTemp)
{
    if (pTemp == nullptr) return kFailed;
    const std::optional<uint8_t> degrees = find_chip(pDevName).read_byte(kLocalTemperature);
    return degrees ? deliver(pTemp, hundredths_of(*degrees)) : kFailed;
}

uint32_t ADT7481_GetTempLimit(const char *pDevName, int *pHigh, int *pLow)
{
    if (pHigh == nullptr || pLow == nullptr) return kFailed;
    const I2cChip chip = find_chip(pDevName);
    if (!chip) return kFailed;

    const std::optional<uint8_t> high = chip.read_byte(kReadHighLimit);
    const std::optional<uint8_t> low = chip.read_byte(kReadLowLimit);
    *pHigh = hundredths_of(high.value_or(0));
    *pLow = hundredths_of(low.value_or(0));
    // A limit that could not be read is stored as 0, so the outputs count only if the status is
    // kOk.
    return status_of(high && low);
}

uint32_t ADT7481_SetTempLimit(const char *pDevName, int high, int low)
{
    // Both ADT7481_Disable and ADT7481_Enable need the row, so a device without one is refused
    // before the chip is touched.
    if (find_row(pDevName) == nullptr) return kFailed;
    const I2cChip chip = find_chip(pDevName);
    if (!chip) return kFailed;

    uint32_t result = ADT7481_Disable(pDevName);
    // The register holds whole degrees, and the division drops the rest: 7550 sets 75, and -2550
    // sets -25, stored as 0xE7.
    result |= chip.write_byte(kWriteHighLimit, static_cast<uint8_t>(high / 100));
    result |= chip.write_byte(kWriteLowLimit, static_cast<uint8_t>(low / 100));
    // Runs even after a failed write, so the chip is not left in standby on purpose; the earlier
    // failure stays in the result.
    result |= ADT7481_Enable(pDevName);
    return result;
}

uint32_t ADT7481_RegReadByte(uint32_t u32DevId, uint32_t u32Reg, uint8_t *pucData)
{
    return I2cChip(u32DevId).read(u32Reg, pucData, 1);
}

uint32_t ADT7481_RegWriteByte(uint32_t u32DevId, uint32_t u32Reg, uint8_t ucData)
{
    return I2cChip(u32DevId).write_byte(u32Reg, ucData);
}
