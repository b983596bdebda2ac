#include "bsp/board_tables.h"
#include "bsp/i2c_backends.h"

namespace {

constexpr IIC_BUS_S processor_bus(uint32_t controller, uint32_t clock, const char *name, const char *path)
{
    IIC_BUS_S row{};
    row.pstIicBusFunc = &g_stI2cFunc;
    row.u32IicBusId = controller;
    row.u32IicBusFreq = clock;
    row.pI2cBusName = name;
    row.pI2cBus_DevName = path;
    return row;
}

constexpr IIC_BUS_S cpld_bus(uint32_t channel, const char *name, const char *path)
{
    IIC_BUS_S row{};
    row.pstIicBusFunc = &g_stCpldI2cFunc;
    row.u32PhyBusId = channel;
    row.pI2cBusName = name;
    row.pI2cBus_DevName = path;
    return row;
}

/// How a kind of chip is addressed, all in bytes.
struct Geometry {
    uint32_t address_width = 0;
    uint32_t size = 0;
    uint32_t page_size = 0;
    uint32_t data_width = 0;
};

constexpr Geometry kSensor{.data_width = 1};
constexpr Geometry kExpander{.address_width = 1, .size = 8};
constexpr Geometry kEeprom{.address_width = 2, .size = 0x200000, .page_size = 0x40};
constexpr Geometry kSfpPage{.address_width = 1};

constexpr IIC_DEV_S device(const char *name, uint32_t bus_row, uint32_t address, Geometry geometry)
{
    IIC_DEV_S row{};
    row.pcIicDevName = name;
    row.u32IicBusId = bus_row;
    row.u32IicDevAddr = address;
    row.u32IicDevAddrWidth = geometry.address_width;
    row.u32IicDevSize = geometry.size;
    row.u32IicDevPageSize = geometry.page_size;
    row.u32I2cDevDataWidth = geometry.data_width;
    return row;
}

}  // namespace

constinit IIC_BUS_S stI2cBusCfg_QN7700[] = {
    processor_bus(0, 0x56, "i2cbus0", "/dev/i2cbus0"), processor_bus(1, 0x22, "i2cbus1", "/dev/i2cbus1"),
    cpld_bus(0, "cpldi2cbus0", "/dev/cpldi2cbus0"),    cpld_bus(1, "cpldi2cbus1", "/dev/cpldi2cbus1"),
    cpld_bus(2, "cpldi2cbus2", "/dev/cpldi2cbus2"),    cpld_bus(3, "cpldi2cbus3", "/dev/cpldi2cbus3"),
    cpld_bus(4, "cpldi2cbus4", "/dev/cpldi2cbus4"),    cpld_bus(5, "cpldi2cbus5", "/dev/cpldi2cbus5"),
    cpld_bus(6, "cpldi2cbus6", "/dev/cpldi2cbus6"),    cpld_bus(7, "cpldi2cbus7", "/dev/cpldi2cbus7"),
    cpld_bus(8, "cpldi2cbus8", "/dev/cpldi2cbus8"),    cpld_bus(9, "cpldi2cbus9", "/dev/cpldi2cbus9"),
    cpld_bus(10, "cpldi2cbus10", "/dev/cpldi2cbus10"), {},
};

// A row's index is the device id that hosts see, so new devices go at the end.
constinit IIC_DEV_S stI2cDevCfg_QN7700[] = {
    device("lm75Slot1", 9, 0x49, kSensor),
    device("4KX9555Slot1", 9, 0x25, kExpander),
    device("lm75Slot2", 9, 0x4A, kSensor),
    device("4KX9555Slot2", 9, 0x26, kExpander),
    device("lm75Slot3", 9, 0x4B, kSensor),
    device("4KX9555Slot3", 9, 0x27, kExpander),
    device("lm75Slot4", 9, 0x48, kSensor),
    device("4KX9555Slot4", 9, 0x24, kExpander),
    device("rtc", 0, 0x68, {}),
    device("ina220", 0, 0x40, {.data_width = 2}),
    device("lm74", 0, 0x4C, kSensor),
    device("adsl7830", 0, 0x4B, {.address_width = 1, .data_width = 1}),
    device("9555Slot1", 9, 0x21, kExpander),
    device("eepromslot1", 9, 0x51, kEeprom),
    device("9555Slot2", 9, 0x22, kExpander),
    device("eepromslot2", 9, 0x52, kEeprom),
    device("9555Slot3", 9, 0x23, kExpander),
    device("eepromslot3", 9, 0x53, kEeprom),
    device("9555Slot4", 9, 0x20, kExpander),
    device("eepromslot4", 9, 0x50, kEeprom),
    device("sfp0_page0", 2, 0x50, kSfpPage),
    device("sfp0_page1", 2, 0x51, kSfpPage),
    device("sfp1_page0", 3, 0x50, kSfpPage),
    device("sfp1_page1", 3, 0x51, kSfpPage),
    device("sfp2_page0", 4, 0x50, kSfpPage),
    device("sfp2_page1", 4, 0x51, kSfpPage),
    device("sfp3_page0", 5, 0x50, kSfpPage),
    device("sfp3_page1", 5, 0x51, kSfpPage),
    device("sfp4_page0", 6, 0x50, kSfpPage),
    device("sfp4_page1", 6, 0x51, kSfpPage),
    device("sfp5_page0", 7, 0x50, kSfpPage),
    device("sfp5_page1", 7, 0x51, kSfpPage),
    device("eeprompower1", 8, 0x51, kEeprom),
    device("eeprompower2", 8, 0x50, kEeprom),
    device("ZL80018", 10, 0x2C, {.address_width = 1}),
    device("debug_cpld_i2c", 2, 0xAA, {.address_width = 1, .data_width = 1}),
    {},
};

Ina220Config stIna220Config_7700 = {.uiCalibration = 0xA000, .uiPowerLSB = 4};
