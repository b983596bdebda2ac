/*
 * Drives the chip reset entry points against simulated CPLD and GPIO reset lines and measures the
 * pulses in simulated time. A chip number carries its reset method in the top byte: 0 goes through
 * the CPLD reset map, 1 through the GPIO pin table, and higher ones to a function registered at
 * run time. Watchers on the lines feed the fixture's edge recorder, while the CPLD log shows the
 * order of register accesses.
 */
#include "bsp/chip_reset.h"
#include "sim/devices/gpio.hpp"
#include "tests/cpld/cpld_test.hpp"

namespace {

class ChipReset : public StartedCpldTest {
protected:
    /// Notes an edge of the watched line.
    void edge(bool asserted)
    {
        // Only a release adds a pulse, measured from the preceding edge; an assertion just moves
        // the time stamp.
        if (!asserted) pulses.push_back(board.time.now() - last_edge);
        last_edge = board.time.now();
    }

    std::vector<sim::Duration> pulses;
    sim::Duration last_edge{};
};

TEST_F(ChipReset, EachEntryPointHasItsOwnPulseLength)
{
    cpld.watch_reset(6, [&](bool asserted) { edge(asserted); });
    EXPECT_EQ(BSPRST_ChipReset(0x59), 0U);
    // The delay counts in units of 10 ms, so 100 gives 1 s. It affects BSPRST_ChipReset only:
    // CPLD_ResetChip below still pulses for 200 ms.
    BSPRST_SetChipResetDelay(100);
    EXPECT_EQ(BSPRST_ChipReset(0x59), 0U);
    EXPECT_EQ(CPLD_ResetChip(0x59), 0U);
    EXPECT_EQ(CPLDRST_ResetChipWithDelay(0x59, 3), 0U);
    EXPECT_THAT(pulses, ElementsAre(200ms, 1s, 200ms, 30ms));
}

TEST_F(ChipReset, SecondBankIsReleasedWithTheBytesReadBeforeTheSleep)
{
    // Map entry 9 is bit 1 of the second bank (9 - 8 = 1), hence 0x80 to 0x82 in 0x10 and 0xFF to
    // 0xFD in 0x0F. The release writes back 0xFF and 0x80 without reading again.
    BCDB_GetCpldBitMap()->pResetMap[9] = 0x77;
    start_cpld();
    cpld[0x10] = 0x80;
    EXPECT_EQ(BSPRST_ChipReset(0x77), 0U);
    EXPECT_THAT(accesses(), ElementsAre(R(0x10, 0x80), W(0x10, 0x82), R(0x0F, 0xFF), W(0x0F, 0xFD),
                                        W(0x0F, 0xFF), W(0x10, 0x80)));
}

TEST_F(ChipReset, UnknownChipsAreRefused)
{
    // The first two numbers are refused silently; only the last two print a message.
    for (const uint32_t chip : {25U, 0xFF000059U, 0x01000059U, 0x07000001U})
        EXPECT_EQ(BSPRST_ChipReset(chip), 1U);
    EXPECT_EQ(CPLDRST_ResetChip(0xFFFFFFFF), 1U);
    pBoardConfig->pGpioChipResetConfigData = nullptr;
    EXPECT_EQ(BSPRST_GpioResetChip(0x01000001), 1U);

    EXPECT_EQ(console(),
              "\r\nChip Id[0x1000059] not exist! \r\nChip Id[0x7000001] not exist! "
              "\r\nGpio Config Data Not Init!");
    EXPECT_THAT(accesses(), IsEmpty());
}

TEST_F(ChipReset, GpioMethodPulsesTheMappedPinLow)
{
    // The pin number itself travels in the pointer field. The table is passed without a length, so
    // the 0xFFFFFFFF row marks its end.
    BoardCfgDbItem pins[] = {{0x01000005, reinterpret_cast<void *>(40)},
                             {0xFFFFFFFF, reinterpret_cast<void *>(0xFF)}};
    pBoardConfig->pGpioChipResetConfigData = pins;
    GPIO_AddrGet();
    auto &gpio = board.device<sim::Gpio>();
    // The line must start high, or pulling it low would make no edge to time.
    gpio.set_level(40, true);
    gpio.watch(40, [&](bool high) { edge(!high); });

    // The width applies to the direct GPIO call, 7 * 10 ms = 70 ms; BSPRST_ChipReset passes its
    // own 200 ms.
    g_iGpioResetChipWidth = 7;
    EXPECT_EQ(BSPRST_ChipReset(0x01000005), 0U);
    EXPECT_EQ(BSPRST_GpioResetChip(0x01000005), 0U);
    EXPECT_THAT(pulses, ElementsAre(200ms, 70ms));
}

TEST_F(ChipReset, OneFunctionCanBeRegisteredAndTakesTheHigherMethodsToo)
{
    // Returning the sum exposes both arguments: 0x02000100 comes back as 0x02000114, so the chip
    // number arrives whole with a delay of 20.
    const pFuncChipReset sum = [](uint32_t chip, uint32_t delay) { return chip + delay; };
    // Registration takes only the bare method key 0x02000000; other methods and keys with low bits
    // set are refused.
    for (const uint32_t key : {0U, 0x01000000U, 0x02000001U, 0x03000000U, 0xFFFFFFFFU}) {
        EXPECT_EQ(BSPRST_RegRstFunc(key, sum), 1U) << key;
    }
    EXPECT_EQ(BSPRST_RegRstFunc(0x02000000, sum), 0U);
    EXPECT_EQ(BSPRST_RegRstFunc(0x02000000, sum), 1U);
    EXPECT_EQ(BSPRST_ChipReset(0x02000100), 0x02000114U);
    EXPECT_EQ(BSPRST_ChipReset(0xFE000000), 0xFE000014U);
}

}  // namespace
