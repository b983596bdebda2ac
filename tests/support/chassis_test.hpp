#pragma once

#include "bsp/eeprom.h"
#include "bsp/sms/frame.h"
#include "bsp/sms/slot_map.h"
#include "sim/devices/chassis.hpp"
#include "sim/devices/cpld.hpp"
#include "tests/support/board_test.hpp"
#include "tests/support/start.hpp"

/// A fully equipped chassis whose slot manager and EEPROM table are started.
class ChassisTest : public BoardTest {
protected:
    using Card = sim::InterfaceCard;

    /// The CPLD's register with a bit for each empty place.
    static constexpr uint32_t kAbsent = 0x60;

    ChassisTest()
    {
        start_buses();
        EXPECT_EQ(BSPSMS_FrameInit(), 0U);
        EXPECT_EQ(EEPROM_Init(), 0U);
        console();
        cpld.logging = card_bus.logging = true;
    }

    static void swap_slots(uint32_t one, uint32_t other)
    {
        BSPSMS_SetSlotNum(one, other);
        BSPSMS_SetSlotNum(other, one);
    }

    sim::Chassis &chassis = board.device<sim::Chassis>();
    sim::Cpld &cpld = board.device<sim::Cpld>();
    sim::I2cBus &card_bus = board.device<sim::I2c>().buses[9];
};
