#include <numeric>

#include "tests/support/chassis_test.hpp"

namespace {

class Eeproms : public ChassisTest {
protected:
    Eeproms() { std::iota(pattern.begin(), pattern.end(), 1); }

    std::vector<uint8_t> pattern = std::vector<uint8_t>(300);
    std::vector<uint8_t> copy = std::vector<uint8_t>(300);
    uint32_t moved = 9;
};

TEST_F(Eeproms, WriteCrossesPagesIntactOnTheMappedSlot)
{
    swap_slots(1, 3);
    EXPECT_EQ(EEPROM_Write(1, 0x13D, pattern.data(), 300, &moved), 0U);
    EXPECT_EQ(moved, 300U);
    EXPECT_TRUE(std::equal(pattern.begin(), pattern.end(), &chassis.card(3).eeprom.registers[0x13D]));

    BSPSMS_SetE2promWriteProtect(1, 1);
    EEPROM_Write(1, 0x13D, copy.data(), 300, &moved);
    EXPECT_EQ(EEPROM_Read(1, 0x13D, copy.data(), 300, &moved), 0U);
    EXPECT_EQ(copy, pattern);
}

TEST_F(Eeproms, KeysReachTheSfpPagesAndPowerModules)
{
    const std::pair<uint32_t, sim::Eeprom *> places[] = {
        {0xCD, &chassis.sfp_modules[0].identity}, {0xD7, &chassis.sfp_modules[1].diagnostics},
        {0xDE, &chassis.sfp_modules[2].identity}, {0xE1, &chassis.sfp_modules[3].diagnostics},
        {0xD2, &chassis.power_module_eeproms[0]}, {0xD3, &chassis.power_module_eeproms[1]},
    };
    for (const auto &[key, chip] : places) {
        chip->registers[200] = static_cast<uint8_t>(key);
        EXPECT_EQ(EEPROM_Read(key, 200, copy.data(), 1, &moved), 0U);
        EXPECT_EQ(copy[0], key);
    }
}

TEST_F(Eeproms, UnknownKeyDiffersFromAbsentDevice)
{
    EEPROM_SetDbgPrint(1);
    EXPECT_EQ(EEPROM_Read(0, 0, copy.data(), 1, &moved), 1U);
    EXPECT_EQ(moved, 9U);
    EXPECT_EQ(console(), "Get eeprom cfg failed! Slot Num = 0x0 invalid!\r\n");
    EXPECT_EQ(EEPROM_Read(0xFFFFFFFF, 0, copy.data(), 1, &moved), 1U);
    EXPECT_EQ(moved, 0U);

    EXPECT_EQ(EEPROM_SetDataWidth(1, 2), 0U);
    EXPECT_EQ(g_stIicDevList[13].u32I2cDevDataWidth, 2U);
    console();
    EXPECT_EQ(EEPROM_SetDataWidth(1, 3), 1U);
    EXPECT_EQ(console(), "set eeprom data width error ulWidth = 3\r\n");
}

TEST_F(Eeproms, DumpPrintsOnlyWhatWasRead)
{
    chassis.card(2).eeprom.registers[0x10] = 0x0A;
    EXPECT_EQ(EEPROM_Dump(2, 0x10, 2), 0U);
    EXPECT_EQ(console(), "\r\n00000010 : 0a\r\n00000011 : ff\r\n");

    EXPECT_EQ(EEPROM_Dump(2, 0, 0), 1U);
    card_bus.detach(0x52);
    EXPECT_EQ(EEPROM_Dump(2, 0x10, 2), 1U);
    EXPECT_THAT(console(), Not(HasSubstr("00000010")));
}

TEST_F(Eeproms, BackplaneSpansItsFourDevices)
{
    EXPECT_EQ(BSPSMS_ReadBackplanE2prom(0, copy.data(), 1), 1U);

    std::array<sim::I2cByteRegisters, 4> pages;
    const char *names[] = {"backplan_page0", "backplan_page1", "backplan_page2", "backplan_page3"};
    for (uint32_t page = 0; page < 4; ++page) {
        card_bus.attach(0x54 + page, pages[page]);
        add_i2c_device(names[page], 9, 0x54 + page);
    }
    EEPROM_Init();

    EXPECT_EQ(BSPSMS_WriteBackplanE2prom(500, pattern.data(), 300), 0U);
    EXPECT_EQ(pages[1].registers[244], pattern[0]);
    EXPECT_EQ(pages[2].registers[0], pattern[12]);
    EXPECT_EQ(pages[3].registers[31], pattern[299]);
    EXPECT_EQ(BSPSMS_ReadBackplanE2prom(500, copy.data(), 300), 0U);
    EXPECT_EQ(copy, pattern);

    EXPECT_EQ(BSPSMS_ReadBackplanE2prom(1000, copy.data(), 24), 0U);
    EXPECT_EQ(BSPSMS_ReadBackplanE2prom(1000, copy.data(), 25), 1U);
    EXPECT_EQ(BSPSMS_ReadBackplanE2prom(2, copy.data(), 0xFFFFFFFF), 1U);
}

}  // namespace
