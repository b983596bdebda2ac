#include "bsp/gpio.h"

#include "bsp/support/bits.hpp"
#include "bsp/support/console.hpp"
#include "bsp/support/status.hpp"
#include "bsp/support/window.hpp"
#include "bsp/uio.h"

using namespace bsp;

void *g_stGpioBaseAddr;

namespace {

constexpr uint32_t kPortsInCcsbar = 0xE0100;
constexpr uint32_t kPinCount = 96;
constexpr uint32_t kPinsPerPort = 32;
constexpr uint32_t kPortBytes = 0x20;

/// One setting of all the pins of a port. Pin 0 has the highest bits, and wide settings take two words.
struct Setting {
    uint32_t offset;
    uint32_t bits_per_pin;
};

constexpr Setting kOpenDrain{0x00, 1};
constexpr Setting kData{0x04, 1};
constexpr Setting kDirection{0x08, 2};
constexpr Setting kFunction{0x10, 2};

/// The word that holds one setting of a pin, read on construction.
class PinWord {
public:
    PinWord(uint32_t pin, Setting setting)
    {
        const uint32_t bits_before = pin % kPinsPerPort * setting.bits_per_pin;
        const uint32_t highest = 31 - bits_before % 32;
        field_ = {low_byte(highest + 1 - setting.bits_per_pin), low_byte(highest)};
        offset_ = pin / kPinsPerPort * kPortBytes + setting.offset + bits_before / 32 * 4;
        word_ = Window(g_stGpioBaseAddr).load_be32(offset_);
    }

    [[nodiscard]] uint32_t value() const { return field_.of(word_); }
    void write(uint32_t value) const
    {
        Window(g_stGpioBaseAddr).store_be32(offset_, field_.replaced(word_, value));
    }

private:
    Bits field_;
    uint32_t offset_;
    uint32_t word_;
};

bool is_reachable(uint32_t pin)
{
    return pin < kPinCount && g_stGpioBaseAddr != nullptr;
}

void change(uint32_t pin, Setting setting, uint32_t value)
{
    if (is_reachable(pin)) PinWord(pin, setting).write(value);
}

}  // namespace

void GPIO_AddrGet(void)
{
    auto *ccsbar = static_cast<uint8_t *>(UIO_GetAddrbyDevName("ccsbar"));
    if (ccsbar != nullptr) g_stGpioBaseAddr = ccsbar + kPortsInCcsbar;
}

void GPIO_HiGpio(uint32_t u32Gpio)
{
    change(u32Gpio, kData, GPIO_HIGH);
}

void GPIO_LowGpio(uint32_t u32Gpio)
{
    change(u32Gpio, kData, GPIO_LOW);
}

uint32_t GPIO_GetGpio(uint32_t u32Gpio)
{
    return is_reachable(u32Gpio) ? PinWord(u32Gpio, kData).value() : 1;
}

void GPIO_SetGpioIn(uint32_t u32Gpio)
{
    change(u32Gpio, kDirection, GPIO_INPUT);
}

void GPIO_SetGpioOut(uint32_t u32Gpio)
{
    change(u32Gpio, kDirection, GPIO_OUTPUT);
}

uint32_t GPIO_ConfigGpio(uint32_t u32GpioNum, const PPC1025GPIO_Data *pConfigData)
{
    if (!is_reachable(u32GpioNum) || pConfigData == nullptr) return fail_with("\r\n gpio config fail!");
    const PinWord open_drain(u32GpioNum, kOpenDrain);
    const PinWord data(u32GpioNum, kData);
    const PinWord direction(u32GpioNum, kDirection);
    const PinWord function(u32GpioNum, kFunction);
    const bool is_output = pConfigData->enDir == GPIO_OUTPUT || pConfigData->enDir == GPIO_INPUT_OUTPUT;

    // The level goes first, so that an output does not glitch when its driver turns on.
    open_drain.write(pConfigData->enOD == GPIO_OUT_OPENDRAIN);
    data.write(is_output ? pConfigData->enValue == GPIO_HIGH : data.value());
    direction.write(pConfigData->enDir);
    function.write(pConfigData->enFunc);
    return kOk;
}
