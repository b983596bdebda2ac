/*
 * Checks the board signal helpers by placing bytes in the simulated CPLD's registers, calling a
 * helper, and comparing its result, its console text and the logged accesses. The tests start with
 * the driver set up and access logging on. Helpers that change one bit read the register and write
 * the changed byte back, so an expected write depends on what the test, or an earlier call in it,
 * left there.
 */
#include "bsp/cpld_mdio.h"
#include "tests/cpld/cpld_test.hpp"

using sim::Operation;

namespace {

using BoardSignals = StartedCpldTest;

TEST_F(BoardSignals, Inputs)
{
    // The two LED rows share register 0x587 and give the neighbouring bits the opposite level:
    // 0xFE has only bit 0 clear and must yield 0, 0x02 has only bit 1 set and must yield 1.
    const struct {
        int (*read)(uint8_t *);
        uint32_t reg;
        uint8_t content, expected;
    } cases[] = {
        {read_card_in, 0x581, 0xA1, 0xA1},    {read_mpu_fullin, 0x582, 0xA2, 0xA2},
        {read_power_in, 0x583, 0xA3, 0xA3},   {power_good_read, 0x584, 0xA4, 0xA4},
        {usb_green_led_read, 0x587, 0xFE, 0}, {usb_red_led_read, 0x587, 0x02, 1},
    };
    uint8_t value = 0;
    for (const auto &[read, reg, content, expected] : cases) {
        cpld[reg] = content;
        EXPECT_EQ(read(&value), 0);
        EXPECT_EQ(value, expected) << reg;
        EXPECT_EQ(read(nullptr), -1);
    }
    cpld[0x1E0] = 0x2A;
    Sfp_Losstatus_get(&value);
    EXPECT_EQ(value, 0x2A);
}

TEST_F(BoardSignals, ControlsChangeOneBitAndReadBeforeTheyCheck)
{
    EXPECT_EQ(power_write_protect(0, 2), -1);
    EXPECT_EQ(console(), "please inupt 1 or 0\n");
    // The read is logged although 2 is refused, because the value is checked after the read; no
    // write follows.
    EXPECT_THAT(accesses(), ElementsAre(R(0x585, 0)));

    cpld[0x587] = 0xFF;
    // Braces evaluate the calls from left to right, and they build on each other: the first sets
    // bit 0 of 0x585, so the second, which adds bit 1, writes 3.
    const std::vector results = {power_write_protect(0, 1),   power_write_protect(7, 1),
                                 rs422_tx_write_enable(2, 1), usb_voltage_control(0),
                                 switch_out_control(1),       led_link_freq(0x33)};
    EXPECT_THAT(results, Each(0));
    EXPECT_THAT(cpld.writes(), ElementsAre(W(0x585, 1), W(0x585, 3), W(0x586, 2), W(0x587, 0xFB), W(0x588, 1),
                                           W(0x509, 0x33)));
}

TEST_F(BoardSignals, FailuresNameTheCalledFunction)
{
    uint8_t value = 0;
    // Each of the next two helper calls uses up one of these faults, since a helper stops at its
    // first failed read.
    device_fault(Operation::kRead).fail_next(2);
    EXPECT_EQ(usb_red_led_read(&value), -1);
    EXPECT_THAT(console(), StartsWith("read cpld reg fail FUNCTION[usb_red_led_read] LINE["));
    EXPECT_EQ(led_link_ack_enable(1, 0, 0), -1);
    EXPECT_THAT(console(), HasSubstr("\nFUNCTION[led_link_ack_enable] LINE["));

    device_fault(Operation::kWrite).fail_next();
    EXPECT_EQ(switch_out_control(1), -1);
    EXPECT_THAT(console(), StartsWith("write cpld reg fail FUNCTION[switch_out_control] LINE["));
    EXPECT_THAT(cpld.writes(), IsEmpty());
}

TEST_F(BoardSignals, PortLeds)
{
    // An accepted call writes two registers. Enable 0 sets the port's bit in the first and clears
    // it in the second, 1 clears both, and 2 clears the first and sets the second. Card 0, port 3,
    // enable 2 turns 0x508 from 0xFF into 0xFD and writes 0x02 to 0x510.
    cpld[0x508] = cpld[0x505] = cpld[0x50E] = 0xFF;
    const std::vector results = {led_link_ack_enable(0, 3, 2), led_link_ack_enable(0, 1, 0),
                                 led_link_ack_enable(1, 7, 1), led_link_ack_enable(2, 4, 2)};
    EXPECT_THAT(results, Each(0));

    // Port and enable value are both out of range here, yet only the enable message appears, so
    // that check comes first.
    EXPECT_EQ(led_link_ack_enable(0, 6, 3), -1);
    EXPECT_EQ(led_link_ack_enable(2, 8, 0), -1);
    EXPECT_EQ(led_link_ack_enable(0, 6, 0), -1);
    EXPECT_EQ(led_link_ack_enable(3, 9, 0), -1);
    EXPECT_THAT(console(), StartsWith("please input enable = [0 - 2]\n"
                                      "please input num = [0-7 ]when card = 1/2\n"
                                      "please input num = [0-5] when card = 0\n"
                                      "FUNCTION[led_link_ack_enable] LINE["));
    EXPECT_THAT(cpld.writes(), ElementsAre(W(0x508, 0xFD), W(0x510, 0x02), W(0x501, 0x02), W(0x50A, 0),
                                           W(0x505, 0x7F), W(0x50E, 0x7F), W(0x506, 0), W(0x50F, 0x10)));
}

}  // namespace
