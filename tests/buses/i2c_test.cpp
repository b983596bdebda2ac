/*
 * Tests the I2C registry, which finds a device by its id, takes the bus, sets it up and moves the
 * bytes through the bus's back-end. The fixture attaches one simulated chip to a processor bus and
 * to a CPLD bus, since the two differ in retries and error counting. Faults, transfer logs and a
 * simulated clock then show page splitting, retries, locking between threads and registration of
 * the board's tables. Some tests change those tables and register them again.
 */
#include "sim/devices/i2c.hpp"

#include <numeric>

#include "bsp/board_tables.h"
#include "tests/support/board_test.hpp"
#include "tests/support/start.hpp"

namespace {

// Device ids.
constexpr uint32_t kExpander = 1;  // row 9, address 0x25
constexpr uint32_t kRtc = 8;       // row 0, address 0x68
constexpr uint32_t kEeprom = 13;   // row 9, address 0x51, pages of 64 bytes
// Ids run from 0 to 35, so this is the first unknown id, and also the id that the first added
// device receives.
constexpr uint32_t kDevices = 36;

constexpr uint32_t kRequestFailed = 0xFFFFFFFC;

class I2cRegistry : public BoardTest {
protected:
    I2cRegistry()
    {
        // The same 512 registers answer at all three addresses, so tests that use more than one
        // device have to keep their offsets apart.
        processor_bus.attach(0x68, chip);
        cpld_bus.attach(0x25, chip);
        cpld_bus.attach(0x51, chip);
        cpld_bus.logging = true;
        // Values 1 to 200 are distinct and nonzero, so a misplaced or missing byte differs from
        // its neighbours and from an empty register.
        std::iota(bytes.begin(), bytes.end(), uint8_t{1});
        start_buses();
        console();
    }

    sim::I2cBus &processor_bus = board.device<sim::I2c>().buses[0];
    sim::I2cBus &cpld_bus = board.device<sim::I2c>().buses[9];
    sim::I2cByteRegisters chip{512};
    std::array<uint8_t, 200> bytes{};
};

TEST_F(I2cRegistry, MovesBytesOnBothKindsOfBusWithoutAllocating)
{
    const uint64_t allocations = board.allocations.operations();
    for (const uint32_t id : {kRtc, kExpander}) {
        std::array<uint8_t, 4> read{};
        EXPECT_EQ(I2CBUS_ApiWrite(id, 8 * id, bytes.data(), 3), 0U);
        EXPECT_EQ(I2CBUS_ApiRead(id, 8 * id, read.data(), 4), 0U);
        // Only three bytes were written; the fourth is the untouched register behind them.
        EXPECT_THAT(read, ElementsAre(1, 2, 3, 0));
        EXPECT_EQ(chip.registers[8 * id], 1);
    }
    EXPECT_EQ(board.allocations.operations(), allocations);
    EXPECT_EQ(I2CBUS_ApiRead(kDevices, 0, bytes.data(), 1), 1U);
}

TEST_F(I2cRegistry, WritesNeverCrossAPage)
{
    struct Case {
        uint32_t id, offset, length;
        std::vector<size_t> chunks;
    };
    // A chunk ends at the next multiple of 64: from 0x3C there are 4 bytes to 0x40, which leaves
    // 12, and from 0x7F there is 1, which leaves a full page of 64. A length of 0 still makes one
    // empty transfer. The expander's 200 bytes go out in one piece.
    const Case cases[] = {
        {kEeprom, 0x3C, 16, {4, 12}}, {kEeprom, 0x30, 16, {16}}, {kEeprom, 0, 200, {64, 64, 64, 8}},
        {kEeprom, 0x7F, 65, {1, 64}}, {kEeprom, 0x40, 0, {0}},   {kExpander, 0x3C, 200, {200}},
    };
    for (const Case &each : cases) {
        cpld_bus.log.clear();
        EXPECT_EQ(I2CBUS_ApiWrite(each.id, each.offset, bytes.data(), each.length), 0U);

        std::vector<size_t> chunks;
        for (const sim::I2cTransfer &transfer : cpld_bus.log) chunks.push_back(transfer.bytes.size());
        EXPECT_EQ(chunks, each.chunks);
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + each.length, &chip.registers[each.offset]));
    }
}

TEST_F(I2cRegistry, CpldBusStopsAtTheFirstFailureAndCountsNothing)
{
    cpld_bus.transfer_fault.fail_after(1);
    EXPECT_EQ(I2CBUS_ApiWrite(kEeprom, 0, bytes.data(), 200), 1U);
    cpld_bus.transfer_fault.fail_next();
    EXPECT_EQ(I2CBUS_ApiRead(kEeprom, 0, bytes.data(), 1), 1U);
    // The 200 bytes would need four transfers, but the second fails and ends the write. A retry of
    // the failed read would have succeeded and added a second entry.
    EXPECT_THAT(cpld_bus.log, SizeIs(1));
    EXPECT_EQ(g_u32IicBusErrorCount, 0U);
}

TEST_F(I2cRegistry, ProcessorBusRetriesAReadOnceButNoWrite)
{
    const sim::Duration before = board.time.now();
    processor_bus.transfer_fault.fail_next();
    EXPECT_EQ(I2CBUS_ApiRead(kRtc, 0, bytes.data(), 1), 0U);
    // The pause lies between the failed read and its retry.
    EXPECT_THAT(board.time.now() - before, AllOf(Gt(9us), Lt(11us)));  // 10 us, in whole core cycles
    EXPECT_EQ(g_u32IicBusErrorCount, 0U);

    processor_bus.transfer_fault.fail_next(2);
    EXPECT_EQ(I2CBUS_ApiRead(kRtc, 0, bytes.data(), 1), kRequestFailed);
    processor_bus.transfer_fault.fail_next();
    EXPECT_EQ(I2CBUS_ApiWrite(kRtc, 0, bytes.data(), 1), kRequestFailed);
    // Only calls that fail in the end are counted: the read that failed twice and the write. One
    // fault is enough for the write, because it gets no second try.
    EXPECT_EQ(g_u32IicBusErrorCount, 2U);
    EXPECT_EQ(board.time.held_locks(), 0);
}

TEST_F(I2cRegistry, HolderMayNestWhileOthersFailAtOnce)
{
    bool inside = false;
    cpld_bus.before_access = [&](const sim::Access &) {
        // The nested read reaches this hook as well; the flag makes it return at once, so that
        // nesting and sleeping happen once.
        if (std::exchange(inside, true)) return;
        EXPECT_EQ(I2CBUS_ApiRead(kExpander, 0, bytes.data(), 1), 0U);
        board.time.sleep(1ms);
    };
    auto &holder = board.time.start([&] { EXPECT_EQ(I2CBUS_ApiRead(kEeprom, 0, bytes.data(), 1), 0U); });
    // Lets the holder run until it sleeps inside its transfer, with the bus taken.
    board.time.sleep(0ms);

    const sim::Duration before = board.time.now();
    EXPECT_EQ(I2CBUS_ApiWrite(kExpander, 0, bytes.data(), 1), 1U);
    EXPECT_EQ(I2CBUS_ApiWrite(kRtc, 0, bytes.data(), 1), 0U);
    // The refused write did not wait, and the other bus was free, so no time has passed.
    EXPECT_EQ(board.time.now(), before);

    board.time.join(holder);
    EXPECT_EQ(I2CBUS_ApiWrite(kExpander, 0, bytes.data(), 1), 0U);
    // The entries are the nested read, the holder's read and the last write; the refused write
    // never reached the bus.
    EXPECT_THAT(cpld_bus.log, SizeIs(3));
}

TEST_F(I2cRegistry, SelectsBranchThenClockAndRefusesAMissingOperation)
{
    // Lambdas without captures convert to the table's plain function pointers, and a static vector
    // can be used in them without a capture.
    static std::vector<uint32_t> calls;
    IIC_BUS_FUNC_S multiplexer = {
        .pSetClock = [](void *, uint32_t clock) { return calls.emplace_back(clock); },
        .pSelectBus = [](uint32_t branch) { return calls.emplace_back(branch); },
    };
    stI2cBusCfg_QN7700[0].pstIicBusFunc = &multiplexer;
    stI2cDevCfg_QN7700[kRtc].u32IicSubBusId = 3;

    EXPECT_EQ(I2CBUS_ApiRead(kRtc, 0, bytes.data(), 1), 1U);
    EXPECT_EQ(I2CBUS_ApiWrite(kRtc, 0, bytes.data(), 1), 1U);
    // Branch and clock are selected on both calls before the missing read or write is noticed. The
    // branch function returns a nonzero 3, and the clock is still set after it.
    EXPECT_THAT(calls, ElementsAre(3, 0x56, 3, 0x56));
}

TEST_F(I2cRegistry, LongerListCostsNoMutexAndNoDescriptor)
{
    const uint64_t allocations = board.allocations.operations();
    const size_t descriptors = board.files.open_descriptors();
    processor_bus.attach(0x10, chip);
    add_i2c_device("first", 0, 0x10);
    add_i2c_device("first", 0, 0x11);

    uint32_t id = 0;
    EXPECT_EQ(I2CBUS_FindDeviceIdByName("first", &id), 0U);
    // Both added rows have the same name, and the search returns the earlier one. Only its address
    // has a chip behind it.
    EXPECT_EQ(id, kDevices);
    EXPECT_EQ(I2CBUS_ApiRead(id, 0, bytes.data(), 1), 0U);
    EXPECT_EQ(board.allocations.operations(), allocations);
    EXPECT_EQ(board.files.open_descriptors(), descriptors);
}

TEST_F(I2cRegistry, StartStopsAtABadRow)
{
    stI2cDevCfg_QN7700[kRtc].u32IicBusId = 13;
    EXPECT_EQ(I2CBUS_Init(stI2cBusCfg_QN7700, stI2cDevCfg_QN7700), 1U);
    EXPECT_EQ(console(), "\r\nu32IicBusId = 0xd\r\nThe I2C Device 8 busid out of range\r\n");
    // Rows are registered in order up to the bad one: device 1 comes before row 8 and works, while
    // device 13 comes after it and is unknown.
    EXPECT_EQ(I2CBUS_ApiRead(kExpander, 0, bytes.data(), 1), 0U);
    EXPECT_EQ(I2CBUS_ApiRead(kEeprom, 0, bytes.data(), 1), 1U);

    IIC_BUS_S buses[2] = {{.pstIicBusFunc = stI2cBusCfg_QN7700[0].pstIicBusFunc}};
    board.allocations.fail_next();
    EXPECT_EQ(I2CBUS_Init(buses, stI2cDevCfg_QN7700), 1U);
    EXPECT_EQ(console(), "\r\n create i2c bus sem fail!");
}

TEST_F(I2cRegistry, ShowsRowsAndTheDataWidthThatWasSet)
{
    EXPECT_EQ(I2CBUS_SetDevDataWidth(kEeprom, 1), 0U);
    // Neither width is accepted, and the 1 set above stays, as the listing below shows.
    for (const uint32_t width : {0U, 3U}) EXPECT_EQ(I2CBUS_SetDevDataWidth(kEeprom, width), 1U);
    EXPECT_EQ(I2CBUS_SetDevDataWidth(kDevices, 1), 1U);

    I2CBUS_ShowDevData(kEeprom);
    EXPECT_THAT(console(),
                EndsWith("Device Name: eepromslot1\r\nDevicd Id: 13\r\nBus Id: 9\r\nSubBus Id: 0\r\n"
                         "Dev Freq: 0x0\r\nDev Address: 0x51\r\nDev Address Width: 0x2\r\n"
                         "Dev Size: 0x200000\r\nDev Page Size: 0x40\r\nDev data Width: 0x1\r\n\r\n\r\n"));
    I2CBUS_ShowBusData(9);
    // The argument 9 is the row's index, whereas the printed BusId 0 is the id stored in that row.
    EXPECT_THAT(console(), HasSubstr("\r\nBusId: 0\r\nPhyBusId: 7\r\n"));
    I2CBUS_ShowBusData(13);
    I2CBUS_ShowDevData(kDevices);
    EXPECT_EQ(console(), "\r\nCan NOT find Bus 13\r\n\r\n\r\n\r\nCan NOT find Devicd 36\r\n\r\n\r\n");
}

TEST_F(I2cRegistry, SoakTestRunsItsRoundsAndStopsWhenToldDuringItsSleep)
{
    g_ulI2cTestTime = 2;
    cpld_bus.transfer_fault.fail_next();
    I2C_test();
    EXPECT_THAT(console(), StartsWith("fail\r\nok\r\n"));
    // Two rounds make 1000 transfers, so one round makes 500. The single fault spoils the first
    // round only.
    EXPECT_EQ(cpld_bus.transfer_fault.operations(), 1000U);

    g_ulI2cTestTime = 5;
    auto &host = board.time.start([] { g_ulI2cTestTime = 0; });
    I2C_test();
    board.time.join(host);
    // The other thread gets its turn when the test sleeps after its first round, so only 500
    // transfers are added and the remaining rounds are dropped.
    EXPECT_EQ(cpld_bus.transfer_fault.operations(), 1500U);
    EXPECT_EQ(g_ulI2cTestTime, 0U);
    console();
}

}  // namespace
