// The LED pins of a port.
#include <iterator>

#include "bsp/drv/phy/88e1548/port.hpp"
#include "bsp/phy/88e1548_features.h"

using namespace bsp;
using namespace bsp::phy1548;

namespace {

constexpr Register kFunctions{kLedPage, 16};   // four bits for each pin
constexpr Register kPolarities{kLedPage, 17};  // two bits for each pin
constexpr Register kTimers{kLedPage, 18};

constexpr uint16_t kAllOff = 0x8888;
constexpr uint16_t kChip0Functions = 0x0408;
constexpr uint16_t kAllActiveLow = 0x8800;
constexpr uint16_t kTimerSetting = 0x3B05;

constexpr uint32_t kFunctionFields = 4;
constexpr uint32_t kPolarityFields = 8;

uint16_t with_function(uint16_t word, uint32_t pin, PHY1548_LEDMODE_E type)
{
    if (pin >= kFunctionFields) return word;
    const Bits function{low_byte(4 * pin), low_byte(4 * pin + 3)};
    switch (type) {
        case PHY1548_LEDMODE_LINKLED: return function.replaced(word, 0);
        case PHY1548_LEDMODE_ACTLED: return function.replaced(word, 4);
        case PHY1548_LEDMODE_ACTANDLINKLED: return function.replaced(word, 1);
        default: return word;
    }
}

uint16_t functions_of(const PHY1548_LED_CTRL_S &leds)
{
    uint16_t word = kAllOff;
    for (size_t led = 0; led < std::size(leds.ulLedType); ++led)
        word = with_function(word, leds.ulUsedLedNum[led], leds.ulLedType[led]);
    return word;
}

uint16_t polarities_of(const PHY1548_LED_CTRL_S &leds)
{
    uint16_t word = kAllActiveLow;
    for (size_t led = 0; led < std::size(leds.ulLedPolarity); ++led) {
        const uint32_t pin = leds.ulUsedLedNum[led];
        if (leds.ulLedPolarity[led] == PHY1548_LEDPOLARITY_HIGH && pin < kPolarityFields)
            word = with_bit(word, 2 * pin, true);
    }
    return word;
}

}  // namespace

uint32_t PHY88E1548_InitLED(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists()) return port.bad_argument();
    if (const uint32_t failure = port.checked(port.write(kTimers, kTimerSetting))) return failure;
    if (const uint32_t failure =
            port.checked(port.write(kPolarities, polarities_of(port.config().stLedCtrl))))
        return failure;
    return port.step(PHY88E1548_SetLED, 1U);
}

uint32_t PHY88E1548_SetLED(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulOpenEnbale)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists() || ulOpenEnbale > 1) return port.bad_argument();
    const uint16_t wanted = ulOpenEnbale == 1 ? functions_of(port.config().stLedCtrl) : kAllOff;
    return port.checked(
        port.write(kFunctions, port.chip().stLinkCfg.ulChipIndex == 0 ? kChip0Functions : wanted));
}
