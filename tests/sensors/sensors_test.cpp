/*
 * Reads the board's power, temperature and voltage drivers through simulated chips whose physical
 * values or registers a test sets first. Most readings go through one helper, which turns a
 * getter's status and output into an optional value and checks that a failed getter leaves its
 * output alone. The drivers find their chips by name, so a test can use an unknown name for an
 * absent chip and a bus fault for a failing one. Console text is compared as well, since the
 * drivers report failures there.
 */
#include "bsp/board_config.h"
#include "bsp/placeholders.h"
#include "bsp/power_monitor.h"
#include "bsp/temperature.h"
#include "sim/devices/ads7830.hpp"
#include "sim/devices/ina220.hpp"
#include "sim/devices/lm74.hpp"
#include "sim/devices/lm75.hpp"
#include "tests/support/board_test.hpp"
#include "tests/support/start.hpp"

namespace {

class Sensors : public BoardTest {
protected:
    Sensors()
    {
        start_buses();
        console();
    }

    /// What a getter stores; nothing when it fails, and then it must have stored nothing.
    template <typename Value>
    static std::optional<Value> reading(uint32_t (*getter)(const char *, Value *), const char *name)
    {
        // 77 marks the output as untouched. It is compared only after a failure, so a true reading
        // of 77 does no harm.
        Value value = 77;
        const uint32_t result = getter(name, &value);
        if (result == 0) return value;
        EXPECT_EQ(result, 1U);
        EXPECT_EQ(value, Value{77});
        return std::nullopt;
    }

    sim::I2cBus &bus = board.device<sim::I2c>().buses[0];
};

TEST_F(Sensors, ThePowerMonitorMeasuresOnceCalibrated)
{
    sim::Ina220 &chip = board.device<sim::Ina220>();
    // Without calibration the chip computes no power, yet the read itself succeeds and gives 0.
    EXPECT_EQ(reading(INA220_GetPower, "ina220"), 0U);
    ASSERT_EQ(INA220_Init("ina220"), 0U);
    EXPECT_EQ(reading(INA220_GetCalibration, "ina220"), 0xA000);
    EXPECT_EQ(reading(INA220_GetBusVoltage, "ina220"), 12000U);
    EXPECT_EQ(reading(INA220_GetPower, "ina220"), 4 * 1800U);

    // A negative shunt reading comes back as its unsigned 16-bit pattern: 65536 - 1000 = 0xFC18.
    chip.shunt_steps = -1000;
    // The largest value of the 13-bit voltage field in steps of 4 mV: 8191 * 4.
    chip.bus_millivolts = 32764;
    EXPECT_EQ(reading(INA220_GetVshunt, "ina220"), 0xFC18);
    EXPECT_EQ(reading(INA220_misc_GetPower, "ina220"), 0xFC18 * 120U);
    EXPECT_EQ(reading(INA220_GetBusVoltage, "ina220"), 32764U);

    // Only the shunt reading depends on this configuration; the bus voltage must still be readable
    // without it.
    pBoardConfig->pIna220Cfg = nullptr;
    EXPECT_EQ(reading(INA220_GetVshunt, "ina220"), std::nullopt);
    EXPECT_EQ(reading(INA220_GetBusVoltage, "ina220"), 32764U);
    EXPECT_EQ(console(), "\r\nGet INA220 Configuration FAIL!\r\n");
}

TEST_F(Sensors, TheSlotSensorConvertsOverItsRange)
{
    // The names count slots from 1 and the array from 0.
    sim::Lm75 &chip = board.device<sim::SlotSensors>().slots[3];
    // Hundredths are cut towards zero: 201 eighths are 25.125 degrees and give 2512, and -1 eighth
    // gives -12, not -13.
    for (const auto &[eighths, hundredths] :
         {std::pair{201, 2512}, {-80, -1000}, {-1, -12}, {1000, 12500}, {-440, -5500}}) {
        chip.set_eighths_of_a_degree(eighths);
        EXPECT_EQ(reading(LM75_GetTemperature, "lm75Slot4"), hundredths);
    }

    // Limits are in hundredths of a degree and stored in half degrees, cut towards zero. 549
    // becomes 5.0 degrees, 0x0500, and reads back as 500; -99 becomes -0.5, 0xFF80, and reads back
    // as -50.
    const std::array<int, 3> limits[] = {
        {550, 0x0580, 550}, {549, 0x0500, 500}, {-550, 0xFA80, -550}, {-99, 0xFF80, -50}};
    for (const auto &[wanted, stored, read_back] : limits) {
        int high = 0;
        int low = 0;
        EXPECT_EQ(LM75_SetTempLimit("lm75Slot4", wanted, -100), 0U);
        EXPECT_EQ(LM75_GetTempLimit("lm75Slot4", &high, &low), 0U);
        EXPECT_THAT((std::array<int, 3>{chip.registers[3], high, low}), ElementsAre(stored, read_back, -100));
    }
}

TEST_F(Sensors, TheMainSensorGivesItsRegisterBytes)
{
    sim::Lm74 &chip = board.device<sim::Lm74>();
    chip.degrees = 96;
    // All bits but 0x04 are set, so the result 0x04 shows that none of the old ones survives.
    chip.registers[sim::Lm74::kConfiguration] = 0xFB;
    ASSERT_EQ(LM74_SetTempRange("lm74", 7), 0U);
    EXPECT_EQ(chip.registers[sim::Lm74::kConfiguration], 0x04);
    // In this range the register holds the temperature plus 64: 96 + 64 = 0xA0. The getter returns
    // that byte as a signed number, -96.
    EXPECT_EQ(reading(LM74_GetTemperature, "lm74"), -96);

    // Only the low byte of a limit is kept, so 0x150 reads back as 0x50.
    ASSERT_EQ(LM74_SetTempHighLimit("lm74", 0x150), 0U);
    ASSERT_EQ(LM74_SetTempLowLimit("lm74", -5), 0U);
    EXPECT_EQ(reading(LM74_GetTempHighLimit, "lm74"), 0x50);
    EXPECT_EQ(reading(LM74_GetTempLowLimit, "lm74"), -5);

    EXPECT_EQ(LM74_DumpReg("lm74"), 0U);
    EXPECT_THAT(console(), AllOf(StartsWith("\r\n[00] a0\r\n[01] 00"), EndsWith("\r\n[3e] 00\r\n")));
    // Register 0 still gets through; the dump must stop at register 1 and report it.
    bus.transfer_fault.fail_after(1, 2);
    EXPECT_EQ(LM74_DumpReg("lm74"), 1U);
    EXPECT_EQ(console(), "\r\n[00] a0\r\nLM74_ReadReg 1 fail.\r\n");
}

TEST_F(Sensors, TheRemoteSensorWorksWhereABoardDescribesIt)
{
    sim::DiodeSensor chip;
    bus.attach(0x4D, chip);
    add_i2c_device("adt", 0, 0x4D);
    // A chip on the bus is not enough: the driver also needs the board's description, filled in
    // next.
    EXPECT_EQ(ADT7481_Enable("adt"), 1U);
    g_stADT7481Config_Stub[0] = {"adt", 0, 8, 5};

    chip.degrees = -3;
    // 0xE7 is -25 as a signed byte, and the top two bits of 0x40 add one quarter: -24.75 degrees,
    // or -2475.
    chip.registers[0x01] = 0xE7;
    chip.registers[0x10] = 0x40;
    chip.registers[0x02] = 0x04;  // the other diode is open
    EXPECT_EQ(reading(ADT7481_GetTempVaule, "adt"), -2475);
    EXPECT_EQ(reading(ADT7481_GetTempVauleLocal, "adt"), -300);
    // This status bit, unlike the one in register 0x02, makes the remote reading fail as open.
    chip.registers[0x23] = 0x04;
    EXPECT_EQ(reading(ADT7481_GetRemoteStat, "adt"), 2);
    EXPECT_EQ(reading(ADT7481_GetTempVaule, "adt"), std::nullopt);
    EXPECT_EQ(console(), "\r\nAdt7481 Remote is open\r\n");

    int high = 0;
    int low = 0;
    bus.logging = true;
    // Limits keep whole degrees only, cut towards zero: 9099 becomes 9000 and -1099 becomes -1000.
    EXPECT_EQ(ADT7481_SetTempLimit("adt", 9099, -1099), 0U);
    EXPECT_EQ(ADT7481_GetTempLimit("adt", &high, &low), 0U);
    EXPECT_EQ(std::pair(high, low), std::pair(9000, -1000));
    EXPECT_THAT(bus.log.front().bytes, ElementsAre(0x48));
    EXPECT_EQ(chip.registers[3], 8);
    EXPECT_EQ(chip.registers[4], 5);
}

TEST_F(Sensors, TheRailsReadTheirNominalVoltages)
{
    ASSERT_EQ(ADS7830_init("adsl7830"), 0U);
    int32_t channel = 0;
    float volts = 0;
    // The rails are listed in channel order. The tolerance covers one step of the 8-bit converter
    // on the 5.0 V rail, 7.40196 / 255 = 0.029 V.
    for (const double nominal : {1.5, 1.2, 1.0, 1.8, 0.0, 5.0, 2.5, 3.3}) {
        EXPECT_EQ(ADS7830_voltage_get("adsl7830", channel++, &volts), 0U);
        EXPECT_NEAR(volts, nominal, 0.03);
    }

    // 3000 mV exceeds the converter's 2.5 V reference, so the channels read full scale. The 1.5 V
    // rail then shows 2.5 V, and the 3.3 V rail, scaled by two, shows 5 V.
    board.device<sim::Ads7830>().millivolts.fill(3000);
    EXPECT_EQ(ADS7830_voltage_get_all(), 0U);
    EXPECT_THAT(console(), AllOf(HasSubstr("\r\n 1.5V CHL = 2.500000V\r\n"), HasSubstr("5.0V CHL = 7.40196"),
                                 EndsWith("3.3V CHL = 5.000000V\r\n")));
    EXPECT_EQ(ADS7830_voltage_get("adsl7830", -1, &volts) & ADS7830_voltage_get("adsl7830", 8, &volts), 1U);
    EXPECT_THAT(console(), StartsWith("\r\n FUNCTION[ADS7830_voltage_get] LINE["));
}

TEST_F(Sensors, AnAbsentOrFailingChipGivesNoReading)
{
    EXPECT_EQ(INA220_Init("none"), 1U);
    EXPECT_EQ(reading(LM75_GetTemperature, "none"), std::nullopt);
    EXPECT_EQ(reading(LM74_GetTemperature, nullptr), std::nullopt);
    EXPECT_EQ(reading(ADT7481_GetTempVaule, "none"), std::nullopt);
    EXPECT_EQ(
        console(),
        "\r\nGet INA220 I2c Device FAIL\r\n\r\nSet INA220 Calibration FAIL!\r\n\r\nGet ADT7481 I2c Device FAIL\r\n");

    bus.transfer_fault.fail_always();
    // The slot sensors are on bus 9 and the other chips on bus 0, so both have to fail.
    board.device<sim::I2c>().buses[9].transfer_fault.fail_always();
    EXPECT_EQ(reading(INA220_GetPower, "ina220"), std::nullopt);
    EXPECT_EQ(reading(LM75_GetTemperature, "lm75Slot1"), std::nullopt);
    EXPECT_EQ(reading(LM74_GetTemperature, "lm74"), std::nullopt);
    EXPECT_EQ(ADS7830_init("adsl7830"), 1U);
    EXPECT_EQ(LM74_SetTempHighLimit("lm74", 80), 1U);  // not the processor bus's own code
    EXPECT_THAT(console(), StartsWith("\r\nLM74_ReadReg fail.\r\n\r\n FUNCTION[ADS7830_init]"));
}

}  // namespace
