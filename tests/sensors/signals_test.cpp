// The LEDs and the SFP cages' signals.
#include "bsp/board_config.h"
#include "bsp/led.h"
#include "bsp/sfp.h"
#include "sim/devices/cpld.hpp"
#include "sim/devices/gpio.hpp"
#include "tests/support/board_test.hpp"
#include "tests/support/start.hpp"

namespace {

// The top byte 1 selects the GPIO driver. The low bytes pick the line: 0 is GPIO 37 and 1 is GPIO
// 38.
constexpr uint32_t kRunLed = 0x01000000;
constexpr uint32_t kAlarmLed = 0x01000001;

class Signals : public BoardTest {
protected:
    Signals()
    {
        start_buses();
        console();
    }

    sim::Gpio &gpio = board.device<sim::Gpio>();
    sim::Cpld &cpld = board.device<sim::Cpld>();
};

TEST_F(Signals, AnLedsTopByteChoosesItsDriver)
{
    // Static, because a lambda that captures nothing is needed for conversion to a plain function
    // pointer.
    static std::vector<uint32_t> hosted;
    const pFuncLedCtrl host_driver = [](uint32_t number, uint32_t) { return hosted.push_back(number), 0U; };
    cpld[0x1A] = 0;
    EXPECT_EQ(BSPLED_CtrlLed(6, 5), 0U);
    EXPECT_EQ(BSPLED_CtrlLed(kAlarmLed, 5), 0U);
    EXPECT_EQ(cpld[0x1A], 0x04);
    EXPECT_TRUE(gpio.level(38));
    // Nobody has registered for top bytes 2 and 0xFF yet, and the GPIO driver has only LEDs 0 and
    // 1. The results are combined with &, so one success would spoil the 1.
    EXPECT_EQ(BSPLED_CtrlLed(0x02000000, 1) & BSPLED_CtrlLed(0xFF000000, 1) & BSPLED_CtrlLed(0x01000002, 1),
              1U);

    // Top byte 1 is already taken, and a newly claimed one cannot be claimed twice.
    EXPECT_EQ(BSPLED_RegCtrlFunc(0x01000000, host_driver), 1U);
    EXPECT_EQ(BSPLED_RegCtrlFunc(0x02000000, host_driver), 0U);
    EXPECT_EQ(BSPLED_RegCtrlFunc(0x02000000, host_driver), 1U);
    // Returns 0 for even numbers, whose replacement 0x02000009 then reaches the driver. For odd
    // numbers the driver receives the original, as with 0x03000001.
    BSPLED_RegLedTransformFunc(
        [](uint32_t number, uint32_t *actual) { return *actual = 0x02000009, number & 1; });
    EXPECT_EQ(BSPLED_CtrlLed(0x03000001, 1), 0U);
    EXPECT_EQ(BSPLED_CtrlLed(kRunLed, 1), 0U);
    EXPECT_EQ(BSPLED_CtrlLedDft(0x02000001, 1), 0U);

    // Control changes hands here. Before it, BSPLED_CtrlLedDft returns 0 without reaching the
    // driver; afterwards the same holds for BSPLED_CtrlLed, and the Dft call passes its number on
    // untransformed.
    BSPLED_StartDft(0);
    EXPECT_EQ(BSPLED_CtrlLed(0x02000003, 1), 0U);
    EXPECT_EQ(BSPLED_CtrlLedDft(0x02000004, 1), 0U);
    EXPECT_THAT(hosted, ElementsAre(0x03000001, 0x02000009, 0x02000004));
}

TEST_F(Signals, LedsBlinkAtTheirRates)
{
    std::vector<sim::Duration> changes[2];
    for (const unsigned led : {0, 1})
        gpio.watch(37 + led, [&, led](bool) { changes[led].push_back(board.time.now()); });
    ASSERT_EQ(BSPLED_LedListInit(), 0);
    BSPLED_SetLedMode(kRunLed, 2);
    BSPLED_SetLedMode(kAlarmLed, 3);
    board.time.sleep(500ms);
    BSPLED_SetLedMode(kRunLed, 1);
    board.time.sleep(3s);

    // Mode 2 toggles every 120 ms until mode 1 sets a steady level at 500 ms. Mode 3 toggles every
    // 1000 ms, so its next change would come at 3990 ms, after the test's 3500.
    EXPECT_THAT(changes[0], ElementsAre(230ms, 350ms, 470ms, 500ms));
    EXPECT_THAT(changes[1], ElementsAre(1990ms, 2990ms));
    EXPECT_THAT(board.time.thread_names(), ElementsAre("ledtaskname"));
}

TEST_F(Signals, TheSeventeenthLedIsSwitchedButCannotBlink)
{
    ASSERT_EQ(BSPLED_LedListInit(), 0);
    // Numbers 100 to 115 fill all 16 places of the table, so the run LED finds none left for
    // blinking.
    for (uint32_t number = 100; number < 116; ++number) BSPLED_SetLedMode(number, 1);
    BSPLED_SetLedMode(kRunLed, 0);
    BSPLED_SetLedMode(kRunLed, 2);
    board.time.sleep(150ms);
    EXPECT_TRUE(gpio.level(37));
    EXPECT_EQ(g_u32BspLedMaxNum, 16U);
}

TEST_F(Signals, TheRunLedFollowsTheHostsTickOrTheKernel)
{
    std::vector<int> changed_at;
    // Incremented before each call, so the first call is tick 1. Toggling on every twelfth gives
    // 12 and 24, and 36 lies beyond the 30 calls.
    int tick = 0;
    gpio.watch(37, [&](bool) { changed_at.push_back(tick); });
    while (++tick <= 30) BSPLED_RunLed();
    EXPECT_THAT(changed_at, ElementsAre(12, 24));

    sim::PlainFile &flag = board.files.plain("/sys/module/bsp_kernel/parameters/uirun_led_Flag");
    // Mode 3 does not exist: the flag and the level must stay as mode 2 left them, hence this
    // order.
    for (const auto &[mode, text, lit] :
         {std::tuple{0, '0', true}, {2, '1', true}, {3, '1', true}, {1, '0', false}}) {
        BSPLDE_SetRunLedMode(mode);
        EXPECT_EQ(flag.content[0], text) << mode;
        EXPECT_EQ(gpio.level(37), lit) << mode;
    }
    // The level would go high in mode 0, but a failed flag write must leave the LED as it was.
    flag.fault_on(sim::Operation::kWrite).fail_next();
    BSPLDE_SetRunLedMode(0);
    EXPECT_FALSE(gpio.level(37));
    EXPECT_EQ(console(), "BSPLDE_SetRunLedMode lightmode does not exist!\nWrite uirun_led_Flag FAIL\n");
}

TEST_F(Signals, ACagesSignalIsItsBitOfTheRowsRegister)
{
    const auto &row = *static_cast<const SFP_CFG_S *>(BCDB_GetSfpConfig());
    const auto *swapped = reinterpret_cast<const uint8_t *>("DC_SFP1");
    // 0x92 has bits 1, 4 and 7 set. Cage 9 wraps to bit 1. The name DC_SFP1 exchanges cages 0 and
    // 1 but leaves cage 4 alone.
    cpld[0x104] = 0x92;
    const std::tuple<uint32_t, const uint8_t *, uint32_t> reads[] = {
        {1, nullptr, 1}, {9, nullptr, 1}, {0, swapped, 1}, {1, swapped, 0}, {4, swapped, 1}};
    uint32_t value = 9;
    for (const auto &[cage, name, expected] : reads) {
        EXPECT_EQ(row.p_SfpTxEnRd(cage, name, row.ucIndex, row.u32TxEnable, &value), 0U);
        EXPECT_EQ(value, expected) << cage;
    }
    EXPECT_EQ(SfpHwadp_CpldPresentRead(1, swapped, 0, 0x104, &value), 0U);
    EXPECT_EQ(value, 0U);

    // Cage 0 is exchanged for 1, so bit 1 is cleared: 0x92 becomes 0x90. The next value, 3, is
    // shifted by two and sets bits 2 and 3: 0x90 | 0x0C = 0x9C.
    row.p_SfpTxEnWrt(0, swapped, row.ucIndex, row.u32TxEnable, 0);
    row.p_SfpTxEnWrt(2, nullptr, row.ucIndex, row.u32TxEnable, 3);
    EXPECT_EQ(cpld[0x104], 0x9C);
    EXPECT_EQ(SfpHwadp_CpldRead(0, nullptr, 0, 0x104, nullptr), 1U);
    EXPECT_EQ(console(), "SfpHwadp_CpldRead: para NULL.\r\n");
}

}  // namespace
