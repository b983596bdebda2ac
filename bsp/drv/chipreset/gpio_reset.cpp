// Reset pulses on the processor's pins.

#include "bsp/board_config.h"
#include "bsp/chip_reset.h"
#include "bsp/drv/chipreset/pulse.hpp"
#include "bsp/gpio.h"
#include "bsp/support/console.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;

uint32_t g_iGpioResetChipWidth = kDefaultResetPulse;

namespace {

// Stands in the table in place of a pin number.
constexpr uint32_t kNoPin = 0xFF;

}  // namespace

uint32_t BSPRST_GpioResetChip(uint32_t u32ChipId)
{
    return BSPRST_GpioResetChipWithDelay(u32ChipId, g_iGpioResetChipWidth);
}

uint32_t BSPRST_GpioResetChipWithDelay(uint32_t u32ChipId, uint32_t u32Delay)
{
    BoardCfgDbItem *pins = BCDB_GetGpioChipResetConfig();
    if (pins == nullptr) return fail_with("\r\nGpio Config Data Not Init!");
    // The table's pointer field holds the pin number itself and not an address, so it is cast back
    // and must never be dereferenced.
    const auto pin =
        static_cast<uint32_t>(reinterpret_cast<uintptr_t>(BCDB_GetBoardCfgDBEndByKey(pins, u32ChipId)));
    if (pin == kNoPin) return fail_with("\r\nChip Id[0x%x] not exist! ", u32ChipId);

    // Low holds the chip in reset and high releases it. The calling task sleeps in between.
    GPIO_LowGpio(pin);
    sleep_for_reset_pulse(u32Delay);
    GPIO_HiGpio(pin);
    return kOk;
}
