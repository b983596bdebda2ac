/*
 * Drives the RPS pin functions against a simulated port expander and compares the levels they
 * cause with exact expectations. The fixture starts the buses, registers the expander and records
 * the changes of port 1 with their simulated times, so a test calls the driver and then reads that
 * record. Inputs take the opposite path: a test sets the expander's outside levels and reads them
 * back through the driver.
 */
#include "bsp/rps.h"
#include "sim/devices/pca9555.hpp"
#include "tests/support/board_test.hpp"
#include "tests/support/start.hpp"

namespace {

using Change = std::pair<sim::Duration, uint8_t>;

class RpsPins : public BoardTest {
protected:
    RpsPins()
    {
        start_buses();
        EXPECT_EQ(RPS_9555Init(), 1U);
        expander.outside = 0;
        bus.attach(0x20, expander);
        add_i2c_device("9555rps", 11, 0x20);
        EXPECT_EQ(RPS_9555Init(), 0U);
        // Hooked up after initialisation, so the record holds only what a test causes. Port 1 is
        // the high byte of the levels.
        expander.on_change = [this](uint16_t levels) { changes.emplace_back(board.time.now(), levels >> 8); };
        console();
    }

    sim::Pca9555 expander;
    std::vector<Change> changes;  ///< of port 1
    sim::I2cBus &bus = board.device<sim::I2c>().buses[11];
};

TEST_F(RpsPins, PulsesHaveTheirShapes)
{
    EXPECT_EQ(expander.is_input, 0xC0FF);
    EXPECT_EQ(RPS_SetPowerForceEnable(1), 0U);
    EXPECT_EQ(RPS_UpdateMPUPowerStatusToRPS(1), 0U);
    EXPECT_EQ(RPS_SetPowerForceEnable_Old(2), 0U);
    EXPECT_EQ(RPS_UpdateMPUPowerStatusToRPS_Old(1), 0U);
    EXPECT_EQ(RPS_SetReady(2), 0U);
    // Bit 0x10 is high from 0 to 20 ms and from 40 to 100 ms. Bit 0x02 pulses from 40 to 60 and 80
    // to 100 ms, then once for 500 ms.
    const Change expected[] = {{0ms, 0x04},   {0ms, 0x14},   {20ms, 0x04},  {40ms, 0x14},
                               {40ms, 0x16},  {60ms, 0x14},  {80ms, 0x16},  {100ms, 0x14},
                               {100ms, 0x04}, {100ms, 0x06}, {600ms, 0x04}, {600ms, 0x00}};
    EXPECT_THAT(changes, ElementsAreArray(expected));
}

TEST_F(RpsPins, AFailureAnywhereInAPulseTrainIsReported)
{
    // The pulse train needs at least 16 transfers; with fewer, the last faults would not strike
    // and the call would return 0.
    for (uint64_t transfer = 0; transfer < 16; ++transfer) {
        bus.transfer_fault.fail_after(transfer);
        EXPECT_EQ(RPS_UpdateMPUPowerStatusToRPS(1), 1U) << transfer;
    }
}

TEST_F(RpsPins, InputsAreReadByTheirPins)
{
    // 0x0A and 0x09 differ only in bits 0 and 1, which changes the first two results but not the
    // third.
    for (const auto &[levels, expected] : {std::pair<uint8_t, std::array<uint8_t, 3>>{0x0A, {1, 1, 1}},
                                           {0x14, {0, 0, 0}},
                                           {0x09, {0, 0, 1}}}) {
        expander.outside = levels;
        std::array<uint8_t, 3> got{};
        EXPECT_EQ(RPS_IsOtherPortTurnOn(&got[0]) | RPS_GetWarning(&got[1]) | RPS_Get6290Warning(2, &got[2]),
                  0U);
        EXPECT_EQ(got, expected);
    }

    uint8_t status = 0;
    for (const uint32_t level : {2, 1}) {
        g_u32RPSDbgSwitch = level;
        EXPECT_EQ(RPS_Get6290Warning(3, &status), 1U);
    }
    EXPECT_EQ(
        console(),
        "\r\n[RPS_Get6290Warning] RPS 6290 Slot ID out of range\r\n[RPS_Get6290Warning] Get RPS_6290_GetWarning fail");
}

TEST_F(RpsPins, TheProtectLineIsHighOnlyDuringAnEepromTransfer)
{
    uint8_t bytes[2] = {1, 2};
    g_u32RPSDbgSwitch = 1;
    EXPECT_EQ(RPS_EEPROMRead(0, 2, bytes), 1U);
    EXPECT_EQ(console(), "\r\n[RPS_EEPROMRead] Can't get RPS EEPROM IIC device ID");

    sim::I2cByteRegisters eeprom;
    bus.attach(0x50, eeprom);
    add_i2c_device("eepromrps", 11, 0x50);
    EXPECT_EQ(RPS_EEPROMWrite(5, 2, bytes), 0U);
    // Offset 6 holds the second byte written, so bytes[0] turns from 1 into 2.
    EXPECT_EQ(RPS_EEPROMRead(6, 1, bytes), 0U);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_THAT(changes, ElementsAre(Pair(_, 1), Pair(_, 0), Pair(_, 1), Pair(_, 0), Pair(_, 1), Pair(_, 0)));
}

}  // namespace
