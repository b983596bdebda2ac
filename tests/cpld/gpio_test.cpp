/*
 * Checks the GPIO driver's mapping from pin numbers to the bits of three 32-bit ports, and the
 * order in which it stores configuration words. Pins count from the most significant bit, so pin n
 * belongs to port n / 32 with mask 0x80000000 >> (n % 32). The simulated device records the
 * stores, which lets the tests tell a skipped store from one that changed nothing.
 */
#include "bsp/gpio.h"

#include "sim/devices/gpio.hpp"
#include "tests/support/board_test.hpp"
#include "tests/support/start.hpp"

using enum sim::Gpio::Word;

namespace {

class Gpio : public BoardTest {
protected:
    Gpio()
    {
        start_buses();
        gpio.logging = true;
    }

    sim::Gpio &gpio = board.device<sim::Gpio>();
};

TEST_F(Gpio, PinZeroIsTheHighestBitOfItsPort)
{
    gpio.word(2, kData) = 0xFFFFFFFF;
    GPIO_HiGpio(0);
    GPIO_HiGpio(33);
    // Setting a pin that is already high stores again, which is why four stores are expected
    // below.
    GPIO_HiGpio(33);
    GPIO_LowGpio(95);
    EXPECT_EQ(gpio.word(0, kData), 0x80000000U);
    EXPECT_EQ(gpio.word(1, kData), 0x40000000U);
    EXPECT_EQ(gpio.word(2, kData), 0xFFFFFFFEU);
    EXPECT_THAT(gpio.stores, SizeIs(4));
    EXPECT_EQ(GPIO_GetGpio(33), 1U);
    EXPECT_EQ(GPIO_GetGpio(95), 0U);

    // Directions take two bits per pin, 16 pins to a word. Pin 17 is the second pair of the second
    // word, where 11 becomes 01 for output (0xDFFFFFFF); pin 47 is the last pair of port 1's first
    // word, where input is 10.
    gpio.word(0, kDirection2) = 0xFFFFFFFF;
    GPIO_SetGpioOut(17);
    GPIO_SetGpioIn(47);
    EXPECT_EQ(gpio.word(0, kDirection2), 0xDFFFFFFFU);
    EXPECT_EQ(gpio.word(1, kDirection1), 0x00000002U);
}

TEST_F(Gpio, ConfigurationSetsTheLevelOfOutputsOnlyAndBeforeTheDirection)
{
    const PPC1025GPIO_Data output = {GPIO_OUT_OPENDRAIN, GPIO_HIGH, GPIO_INPUT_OUTPUT, GPIO_FUNC2};
    EXPECT_EQ(GPIO_ConfigGpio(80, &output), 0U);
    // The level is stored before the direction, so the pin drives the right level from the moment
    // it becomes an output.
    EXPECT_THAT(gpio.stores, ElementsAre(kOpenDrain, kData, kDirection2, kFunction2));
    const auto words = [&] {
        return std::vector{gpio.word(2, kOpenDrain), gpio.word(2, kData), gpio.word(2, kDirection2),
                           gpio.word(2, kFunction2)};
    };
    EXPECT_THAT(words(), ElementsAre(0x8000, 0x8000, 0xC0000000, 0x80000000));

    const PPC1025GPIO_Data input = {GPIO_OUT_ACTIVELY, GPIO_LOW, GPIO_INPUT, GPIO_FUNC1};
    EXPECT_EQ(GPIO_ConfigGpio(80, &input), 0U);
    // The data word keeps 0x8000 although the request says GPIO_LOW, because the level of a pure
    // input is not stored.
    EXPECT_THAT(words(), ElementsAre(0, 0x8000, 0x80000000, 0x40000000));
}

TEST_F(Gpio, UnreachablePinsAreLeftAlone)
{
    const auto expect_unreachable = [&](uint32_t pin) {
        const PPC1025GPIO_Data data = {};
        console();
        GPIO_HiGpio(pin);
        GPIO_SetGpioOut(pin);
        // An unreachable pin reads as 1, the same answer as a pin that is high.
        EXPECT_EQ(GPIO_GetGpio(pin), 1U);
        EXPECT_EQ(GPIO_ConfigGpio(pin, &data), 1U);
        EXPECT_EQ(console(), "\r\n gpio config fail!");
    };
    EXPECT_EQ(GPIO_ConfigGpio(0, nullptr), 1U);
    expect_unreachable(96);
    // Without a base address even pin 0 is out of reach.
    g_stGpioBaseAddr = nullptr;
    expect_unreachable(0);
    EXPECT_THAT(gpio.stores, IsEmpty());
}

}  // namespace
