/*
 * Tests raising software interrupts and reading USB PHY registers through a viewport register. The
 * fixture brings up the buses but leaves SOFTINT_UserInit() to each test, so that the refusals
 * before set-up can be checked too. Simulated devices show which bits were set and how often the
 * viewport was polled.
 */
#include "bsp/softint.h"

#include "sim/devices/msi.hpp"
#include "sim/devices/ulpi.hpp"
#include "tests/support/board_test.hpp"
#include "tests/support/start.hpp"

namespace {

class ProcessorServices : public BoardTest {
protected:
    ProcessorServices()
    {
        start_buses();
        console();
    }

    sim::Msi &msi = board.device<sim::Msi>();
    sim::Ulpi &ulpi = board.device<sim::Ulpi>();
    uint8_t value = 0;
};

TEST_F(ProcessorServices, NothingIsReachedBeforeSetUp)
{
    SOFTINT_Trigger(5, 2);
    EXPECT_THAT(msi.pending, Each(0U));
    EXPECT_EQ(UsbPhy_GetData(0, 0, &value), 1U);
    EXPECT_EQ(console(), "UsbPhy_GetData Error0...\n");
    UsbPhy_RegDump(0);
    EXPECT_THAT(console(), EndsWith("UsbPhy_GetData Error0...\n\r\n"));
}

TEST_F(ProcessorServices, InterruptAndTargetAreCutToTheirFields)
{
    SOFTINT_UserInit();
    SOFTINT_Trigger(5, 2);
    SOFTINT_Trigger(38, 9);
    // 38 loses its 32 and sets bit 6 of target 1, because 9 loses its 8; the first call sets bit 5
    // of target 2.
    EXPECT_THAT(msi.pending, ElementsAre(0, 0x40, 0x20, 0, 0, 0, 0, 0));
}

TEST_F(ProcessorServices, UsbCommandIsAReadThatKeepsTheViewportsOtherBits)
{
    SOFTINT_UserInit();
    ulpi.viewport = 0x2EFF1234;
    ulpi.phy_registers[0x16] = 0x5A;
    g_ulUsbPhy_Debug = 1;
    EXPECT_EQ(UsbPhy_GetData(1, 0x16, &value), 0U);
    EXPECT_EQ(value, 0x5A);
    // The value is printed with its bytes reversed, so the command was 0x49161234. Compared with
    // 0x2EFF1234, the top byte gains the run bit, loses the write bit and has port 6 replaced by
    // 1, 0xFF becomes register 0x16, and the low half is kept.
    EXPECT_EQ(console(), "stEhci_Viewport_Reg.ulValue = 0x34121649\n");

    EXPECT_EQ(UsbPhy_GetData(2, 0, &value), 1U);
    EXPECT_EQ(UsbPhy_GetData(0, 0, nullptr), 1U);
    EXPECT_EQ(console(), "UsbPhy_GetData Error0...\nUsbPhy_GetData Error0...\n");
}

TEST_F(ProcessorServices, LastUsbPollIsMadeButNeverCounts)
{
    SOFTINT_UserInit();
    const struct {
        uint32_t busy_before, busy_after;
        const char *message;
    } cases[] = {
        {2, 4, ""},
        {3, 0, "UsbPhy_GetData Error1...\n"},
        {4, 0, "UsbPhy_GetData Error1...\n"},
        {0, 5, "UsbPhy_GetData Error2...\n"},
        {0, 6, "UsbPhy_GetData Error2...\n"},
    };
    // Four polls are made before the command and six after it, but an idle answer on the last one
    // is still an error: 2 busy loads pass and 3 fail, then 4 pass and 5 fail. A busy_loads of 0
    // at the end proves that the last poll took place.
    for (const auto &[busy_before, busy_after, message] : cases) {
        ulpi.busy_loads = busy_before;
        ulpi.loads_per_command = busy_after;
        EXPECT_EQ(UsbPhy_GetData(0, 0, &value), *message == '\0' ? 0U : 1U);
        EXPECT_EQ(console(), message);
        EXPECT_EQ(ulpi.busy_loads, 0U);
    }
}

TEST_F(ProcessorServices, UsbDumpHasSixteenRegistersOnALine)
{
    SOFTINT_UserInit();
    ulpi.phy_registers[0x00] = 0x24;
    ulpi.phy_registers[0x3A] = 0x0C;
    UsbPhy_RegDump(0);
    // The dump ends at register 0x3A, so the last line holds eleven values and not sixteen.
    EXPECT_THAT(console(), MatchesRegex("\r\n00--10 24( 00){15}\r\n10--20( 00){16}\r\n20--30( 00){16}"
                                        "\r\n30--40( 00){10} 0c\r\n"));
}

}  // namespace
