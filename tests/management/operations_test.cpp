#include "bsp/board_config.h"
#include "bsp/sms/board.h"
#include "bsp/sms/card.h"
#include "bsp/sms/clock.h"
#include "bsp/sms/power.h"
#include "bsp/sms/sfp.h"
#include "bsp/zl30321.h"
#include "sim/devices/gpio.hpp"
#include "sim/devices/ina220.hpp"
#include "sim/devices/lm74.hpp"
#include "sim/devices/sd_card.hpp"
#include "sim/devices/uio.hpp"
#include "tests/support/chassis_test.hpp"

namespace {

using sim::CpldAccess;

class Operations : public ChassisTest {
protected:
    static constexpr uint32_t kUsbBlock = 0x9768;

    void put_parameter_words(uint32_t offset, std::initializer_list<uint32_t> words)
    {
        const auto window = board.device<sim::Uio>().bsp_para.bytes();
        for (const uint32_t word : words) {
            for (int shift = 24; shift >= 0; shift -= 8)
                window[offset++] = static_cast<uint8_t>(word >> shift);
        }
    }

    sim::I2cBus &main_bus = board.device<sim::I2c>().buses[0];
    sim::SdCard &sd_card = board.device<sim::SdCard>();
    uint32_t value = 9;
};

TEST_F(Operations, UsbPowerIsActiveLowAndFollowsTheParameterList)
{
    cpld[0xA7] = 0xF0;
    BSPSMS_SetUSBPowerON(1, 1);
    BSPSMS_SetUSBPowerON(6, 0);
    EXPECT_EQ(cpld[0xA7], 0xE2);

    put_parameter_words(kUsbBlock, {0x55434647, 4, 1, 0x300, 0});
    put_parameter_words(kUsbBlock + 44, {1, 1, 0x301, 13});
    put_parameter_words(kUsbBlock + 124, {2, 1, 0x302, 0});  // beyond the end of the list
    cpld.log.clear();
    EXPECT_EQ(BSPSMS_SetUSBPowerON(1, 0), 0U);
    EXPECT_EQ(BSPSMS_SetUSBPowerON(2, 0), 0U);
    EXPECT_THAT(cpld.writes(), ElementsAre(CpldAccess::write(0x301, 0x20)));
}

TEST_F(Operations, UsbListWithoutAnEndStopsAtTheLastWholeEntry)
{
    std::ranges::fill(board.device<sim::Uio>().bsp_para.bytes(), 0xFF);
    put_parameter_words(kUsbBlock, {0x55434647});
    // 0x100000 - 0x976C = 25245 entries and 12 bytes.
    put_parameter_words(0x100000 - 52, {1, 1, 0x301, 0});
    put_parameter_words(0x100000 - 12, {2, 1, 0x302});
    EXPECT_EQ(BSPSMS_SetUSBPowerON(1, 0), 0U);
    EXPECT_EQ(BSPSMS_SetUSBPowerON(2, 0), 0U);
    EXPECT_THAT(cpld.writes(), ElementsAre(CpldAccess::write(0x301, 0x01)));

    pBoardConfig->pUioDevData[2].pUserMapAddr = nullptr;
    cpld[0xA7] = 0;
    EXPECT_EQ(BSPSMS_SetUSBPowerON(2, 0), 0U);
    EXPECT_EQ(cpld[0xA7], 0x20);
}

TEST_F(Operations, ModemStaysOffForTheSetTime)
{
    std::vector<std::pair<int, int64_t>> steps;
    const auto start = board.time.now();
    cpld[0xA7] = 0;
    cpld.on_write(0xA7,
                  [&](uint8_t now, uint8_t) { steps.emplace_back(now, (board.time.now() - start) / 1ms); });
    BSPSMS_Set3GModemRebootTime(750);
    EXPECT_EQ(BSPSMS_Set3GModemReboot(0), 0U);
    EXPECT_THAT(steps, ElementsAre(Pair(0x08, 0), Pair(0, 750)));
    EXPECT_EQ((board.time.now() - start) / 1ms, 850);
}

TEST_F(Operations, LedsChangeOnlyTheirOwnBits)
{
    cpld[0x1C] = cpld[0x1E] = cpld[0x1F] = cpld[0x22] = cpld[0x23] = 0xFF;
    cpld[0x20] = 0x09;
    cpld[0x21] = 0x01;
    EXPECT_EQ(BSP_SetDlmcLed(3, 0, 1) & BSP_SetDlmcLed(2, 8, 1) & BSP_SetUsbLed(0, 3) &
                  BSPSMS_SetLedCtrlEnable(5, 1),
              1U);
    EXPECT_EQ(BSP_SetDlmcLed(2, 3, 2), 0U);
    EXPECT_EQ(BSP_SetDlmcLed(4, 7, 1), 0U);
    EXPECT_EQ(BSP_SetUsbLed(5, 0), 0U);
    EXPECT_EQ(BSPSMS_SetLedCtrlEnable(7, 0), 0U);
    std::ranges::sort(cpld.log, {}, &CpldAccess::reg);
    EXPECT_THAT(cpld.writes(), ElementsAre(CpldAccess::write(0x1C, 0xFD), CpldAccess::write(0x1E, 0xFF),
                                           CpldAccess::write(0x1F, 0x7F), CpldAccess::write(0x20, 0x01),
                                           CpldAccess::write(0x21, 0x09), CpldAccess::write(0x22, 0xF7),
                                           CpldAccess::write(0x23, 0xF7)));
}

TEST_F(Operations, StatusBitsBelongToTheirModuleOrCage)
{
    cpld[0xA1] = 0x10;
    cpld[0xA2] = 0xA8;
    cpld[0x101] = 0x01;
    cpld[0x102] = 0x02;
    cpld[0x104] = 0x09;
    BSPSMS_SetSfpTxEnable(2, 1);
    BSPSMS_SetSfpTxEnable(0, 2);
    const struct {
        uint32_t (*get)(uint32_t, uint32_t *);
        uint32_t expected[4];
        uint32_t first_invalid;
    } cases[] = {
        {BSPSMSCMD_IsPoeInMixPowerOk, {0, 1, 0, 1}, 4},
        {BSPSMSCMD_IsMixPowerLowVoltage, {0, 0x20, 0, 0x80}, 4},
        {BSPSMS_GetFxStatus, {1, 0, 0, 0}, 8},
        {BSPSMS_GetRxStatus, {0, 1, 0, 0}, 8},
        {BSPSMS_GetSfpTxEnable, {0, 0, 1, 1}, 8},
    };
    for (const auto &[get, expected, first_invalid] : cases) {
        uint32_t answers[4] = {};
        for (uint32_t index = 0; index < 4; ++index) EXPECT_EQ(get(index, &answers[index]), 0U);
        EXPECT_EQ(get(first_invalid, answers) & get(0, nullptr), 1U);
        EXPECT_THAT(answers, ElementsAreArray(expected));
    }
}

TEST_F(Operations, PlugInCardIsReadFromTheCpld)
{
    cpld[0xE000] = 0x52;
    cpld[0xAF] = 0x02;
    EXPECT_EQ(BSPSMS_CardInit(), 0U);
    EXPECT_EQ(BSPSMS_GetCardType(&value), 0U);
    EXPECT_EQ(value, 0x32U);
    EXPECT_EQ(BSPSMS_GetCardPcbVer(&value), 0U);
    EXPECT_EQ(value, 5U);
    EXPECT_EQ(BSPSMS_GetCardBtnStatus(0), 0U);
    EXPECT_EQ(BSPSMS_GetCardBtnStatus(1) & BSPSMS_GetCardBtnStatus(2), 1U);
}

TEST_F(Operations, PowerModuleIdentityComesFromItsEeprom)
{
    char text[128] = {};
    EXPECT_EQ(BSPSMS_GetPowerVersion(1, text), 0U);
    EXPECT_THAT(std::string(text, sizeof text), AllOf(StartsWith("POWER MODULE 2"), EndsWith(" ")));
    EXPECT_EQ(BSPSMS_GetPowerVersion(2, text) & BSPSMS_GetPowerVersion(4, text), 1U);
    EXPECT_THAT(console(),
                AllOf(HasSubstr("\r\nGet PCH Device FAIL\n"), HasSubstr("\n\r wrong ulPowerIndex \n\r")));
}

TEST_F(Operations, SupplyReadingsAreScaledAndNeverMadeUp)
{
    const struct {
        int16_t shunt;
        uint32_t sign, current;
    } cases[] = {{-32768, 0, 32000}, {-1000, 0, 1000}, {0, 1, 0}, {999, 1, 0}, {32767, 1, 32000}};
    uint32_t negative_is_0 = 9;
    for (const auto &[shunt, sign, current] : cases) {
        board.device<sim::Ina220>().shunt_steps = shunt;
        EXPECT_EQ(BSPSMS_GetCurrent_QN909S(&negative_is_0, &value), 0U);
        EXPECT_THAT(std::pair(negative_is_0, value), Pair(sign, current));
    }
    EXPECT_EQ(BSPSMS_GetVoltage_QN909S(&value), 0U);

    main_bus.detach(0x40);
    EXPECT_EQ(
        BSPSMS_GetVoltage_QN909S(&value) & BSPSMS_GetCurrent_QN909S(&value, &value) & BSPSMS_GetPower(&value),
        1U);
    EXPECT_EQ(value, 13200U);
    EXPECT_THAT(console(),
                AllOf(HasSubstr("QN909S Get BUS Voltage Fail\n"), HasSubstr("QN909S Get Current Fail\n")));
}

TEST_F(Operations, BatteryCountsAsPresentWithoutPausingTheCharger)
{
    EXPECT_EQ(BSPSMS_SetChargingStatus(1), 0U);
    board.device<sim::Gpio>().watch(7, [](bool) { ADD_FAILURE() << "the charger was switched"; });
    EXPECT_EQ(BSPSMS_SetChargingStatus(2), 1U);
    EXPECT_EQ(BSPSMS_GetBatteryOnline(&value), 0U);
    EXPECT_EQ(value, 1U);
    EXPECT_TRUE(board.device<sim::Gpio>().level(7));
}

TEST_F(Operations, TemperatureCoversTheExtendedRangeAndLimitsStayRaw)
{
    int32_t high = 0;
    int32_t low = 0;
    for (const int degrees : {-40, 26, 125}) {
        board.device<sim::Lm74>().degrees = degrees;
        EXPECT_EQ(BSPSMS_GetTemperature(0, &high), 0U);
        EXPECT_EQ(high, degrees * 100);
    }
    EXPECT_EQ(BSPSMS_SetTemperatureLimit(0, 150, 20), 0U);
    EXPECT_EQ(BSPSMS_GetTemperatureLimit(0, &high, &low), 0U);
    EXPECT_THAT(std::pair(high, low), Pair(-106, 20));

    main_bus.detach(0x4C);
    EXPECT_EQ(BSPSMS_GetTemperature(0, &low), 1U);
    EXPECT_EQ(low, 20);
}

TEST_F(Operations, ClockOperationsReachThePllOnlyWhereItIsFitted)
{
    EXPECT_EQ(BSPSMS_InitHookBeforApp(), 0U);
    EXPECT_EQ(BSPSMS_SelectBackplanClk(2) & BSPSMS_SetOutputClkEn(1), 1U);

    sim::I2cByteRegisters pll;
    main_bus.attach(0x70, pll);
    add_i2c_device("pll", 0, 0x70);
    EXPECT_EQ(BSPSMS_InitHookBeforApp(), 0U);
    EXPECT_EQ(BSPSMS_SelectBackplanClk(2), 0U);
    EXPECT_EQ(pll.registers[32], 2);

    ZL30321_SetOutputClkEn(0, 0, 1);
    ZL30321_SetOutputClkEn(1, 0, 1);
    const auto both_on = pll.registers;
    EXPECT_EQ(BSPSMS_SetOutputClkEn(0), 0U);
    ZL30321_SetOutputClkEn(0, 0, 1);
    EXPECT_NE(pll.registers, both_on);
    EXPECT_EQ(BSPSMS_SetOutputClkEn(1), 0U);
    EXPECT_EQ(pll.registers, both_on);

    console();
    pBoardConfig->pPllConfig = nullptr;
    EXPECT_EQ(BSPSMS_InitHookBeforApp(), 1U);
    EXPECT_EQ(console(), "\r\nGet PLL config FAIL!\r\n");
}

TEST_F(Operations, FanRecordIsOptional)
{
    BSPSMS_SetFanSpeedMax(100);
    EXPECT_EQ(BSPSMS_GetFanSpeedMax() | BSPSMS_GetFanNum(), 0U);

    FanConfig fans{.u32FanCardNum = 1, .u32FanNum = 3};
    pBoardConfig->pFanConfigData = &fans;
    BSPSMS_SetFanSpeedMax(6000);
    BSPSMS_SetFanSpeedMax(0);
    EXPECT_THAT((std::array{BSPSMS_GetFanCardNum(), BSPSMS_GetFanNum(), BSPSMS_GetFanSpeedMax()}),
                ElementsAre(1, 3, 6000));
}

TEST_F(Operations, SdResetTellsItsFailuresApart)
{
    const size_t open_before = board.files.open_descriptors();
    EXPECT_EQ(BSPSMS_SetSdCardReboot(3), 0U);
    EXPECT_THAT(sd_card.resets, ElementsAre(3));
    sd_card.fault_on(sim::Operation::kOpen).fail_next();
    sd_card.fault_on(sim::Operation::kRequest).fail_next();
    EXPECT_EQ(BSPSMS_SetSdCardReboot(0), 0xFFFFFFFDU);
    EXPECT_EQ(BSPSMS_SetSdCardReboot(0), 0xFFFFFFFCU);
    EXPECT_EQ(console(), "\r\n open dev_virtual_sd fail!!!!\r\n ioctl dev_virtual_sd fail!!!!");
    EXPECT_EQ(board.files.open_descriptors(), open_before);
}

TEST_F(Operations, SdWatchResetsOnlyAHungCardWhileItIsOn)
{
    ASSERT_EQ(SD_Timer_WatchInit(), 0U);
    board.time.sleep(11s);
    sd_card.hang();
    board.time.sleep(8s);
    EXPECT_THAT(sd_card.resets, IsEmpty());
    board.time.sleep(30s);
    EXPECT_THAT(sd_card.resets, ElementsAre(0));

    ChangeMonitorFlag();
    ChangeMonitorFlag();
    EXPECT_EQ(console(), "open sdcard timer watch\nclose sdcard timer watch\n");
    sd_card.hang();
    board.time.sleep(30s);
    EXPECT_THAT(sd_card.resets, SizeIs(1));
    ChangeMonitorFlag();
    board.time.sleep(10s);
    sd_card.pull_out();
    board.time.sleep(30s);
    EXPECT_THAT(sd_card.resets, SizeIs(2));
}

}  // namespace
