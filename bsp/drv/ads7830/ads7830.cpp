/*
 * Measures the board's supply voltages with an ADS7830 converter. A table ties the callers'
 * channel numbers to the converter's own codes and to the divider in front of each input. sample()
 * builds the command byte from a row and reads one 8-bit result, which ADS7830_voltage_get scales
 * to volts. ADS7830_init merely checks that every channel answers, and ADS7830_voltage_get_all
 * prints the whole table.
 */
#include <algorithm>
#include <iterator>

#include "bsp/drv/i2c_bus/i2c_chip.hpp"
#include "bsp/power_monitor.h"
#include "bsp/support/console.hpp"

using namespace bsp;

namespace {

struct ADS7830_CHL_BIT {
    const char *name;
    uint8_t chl;     // the callers' channel number
    uint8_t cmdchl;  // the converter's code for it

    // The voltage divider before the input.
    float whole = 1;
    float tapped = 1;
};

// Even channels have half their number as code, odd ones that half rounded down plus 4, so channel
// 5 has code 6. The last two numbers of a row describe the divider: with 151 and 51 the input sees
// 51/151 of the rail, which keeps 5 V below the 2.5 V reference.
constexpr ADS7830_CHL_BIT ads7830_chlbit_map[] = {
    {"1.5V CHL", 0, 0}, {"1.2V CHL", 1, 4},          {"1.0V CHL", 2, 1},       {"1.8V CHL", 3, 5},
    {"0.0V CHL", 4, 2}, {"5.0V CHL", 5, 6, 151, 51}, {"2.5V CHL", 6, 3, 2, 1}, {"3.3V CHL", 7, 7, 2, 1},
};
constexpr int32_t kChannels = std::size(ads7830_chlbit_map);

constexpr uint32_t kSingleEnded = 0x80;
constexpr uint32_t kReferenceAndConverterOn = 0x0C;
constexpr Bits kChannelSelect{4, 6};

constexpr float kReferenceCentivolts = 250;
constexpr float kFullScale = 255;

I2cChip find_chip(const char *name)
{
    return I2cChip::find(name, "\r\nGet ADS7830 I2c Device FAIL\r");
}

std::optional<uint8_t> sample(const I2cChip &chip, const ADS7830_CHL_BIT &rail)
{
    // The command byte takes the place of a register number. For channel 5, code 6 goes into bits
    // 4 to 6 of 0x8C and gives 0xEC.
    return chip.read_byte(kChannelSelect.replaced(kSingleEnded | kReferenceAndConverterOn, rail.cmdchl));
}

// The default argument is evaluated at each call, so the message names the place that failed and
// not this helper.
uint32_t report_error(Place at = Place::here())
{
    return fail_with("\r\n FUNCTION[%s] LINE[%d] ERROR!\r\n", at.function, at.line);
}

}  // namespace

uint32_t ADS7830_init(const char *pDevName)
{
    if (pDevName == nullptr) return report_error();
    const I2cChip chip = find_chip(pDevName);
    if (!chip) return kFailed;

    for (const ADS7830_CHL_BIT &rail : ads7830_chlbit_map) {
        if (!sample(chip, rail)) return report_error();
    }
    puts("\r\n ADS7830 INIT OK\r");
    return kOk;
}

uint32_t ADS7830_voltage_get(const char *pDevName, int32_t lChannel, float *pfVolts)
{
    if (pDevName == nullptr || pfVolts == nullptr || lChannel < 0 || lChannel >= kChannels)
        return report_error();
    const I2cChip chip = find_chip(pDevName);
    if (!chip) return kFailed;

    // Rows are matched by channel number and not by position, so they may stand in any order.
    const ADS7830_CHL_BIT *rail = std::ranges::find(ads7830_chlbit_map, lChannel, &ADS7830_CHL_BIT::chl);
    if (rail == std::end(ads7830_chlbit_map)) return fail_with_line("NO CHL IN ADS7830 CHL  BIT MAP ");
    const std::optional<uint8_t> steps = sample(chip, *rail);
    if (!steps) return report_error();

    // A reading of 172 on the 5 V channel is 172 * 250 / 255 = 168.6 centivolts at the input;
    // times 151 / 51 and divided by 100 this gives about 4.99 V.
    const float centivolts = static_cast<float>(*steps) * kReferenceCentivolts / kFullScale;
    return deliver(pfVolts, centivolts * rail->whole / rail->tapped / 100);
}

uint32_t ADS7830_voltage_get_all()
{
    float volts[kChannels] = {};
    for (int32_t channel = 0; channel < kChannels; ++channel) {
        // All channels are read before anything is printed, so a failure leaves no partial table.
        if (ADS7830_voltage_get("adsl7830", channel, &volts[channel]) != kOk) return report_error();
    }

    puts("\r\n MAIN BOARD VOLTAGE:\r");
    for (const ADS7830_CHL_BIT &rail : ads7830_chlbit_map) {
        printf("\r\n %s = %fV\r\n", rail.name, volts[rail.chl]);
    }
    return kOk;
}

uint32_t ADS7830_ReadReg(uint32_t u32DevId, uint32_t u32Reg, uint8_t *pucData, uint32_t u32Len)
{
    return I2cChip(u32DevId).read(u32Reg, pucData, u32Len);
}

uint32_t ADS7830_WriteReg(uint32_t u32DevId, uint32_t u32Reg, const uint8_t *pucData, uint32_t u32Len)
{
    return I2cChip(u32DevId).write(u32Reg, pucData, u32Len);
}
