/*
 * Tests the SMI registry, which reaches PHY registers over processor buses with clause 22
 * addressing and over CPLD buses with clause 45. One simulated PHY is attached to a bus of each
 * kind. Each test calls start() itself, so that it can first replace or remove device files,
 * change table rows or arrange faults. Recording drivers check the raw requests, while the
 * simulated buses serve the tests of values, errors, locking and console text.
 */
#include "bsp/board_tables.h"
#include "bsp/smi_backends.h"
#include "sim/devices/smi.hpp"
#include "tests/buses/recording_driver.hpp"
#include "tests/support/board_test.hpp"

namespace {

// Device ids.
constexpr uint32_t kTbiPhy1 = 2;    // /dev/smi_device2, address 2
constexpr uint32_t kTbiPhy2 = 3;    // /dev/smi_device1, address 3
constexpr uint32_t kTenGigPhy = 5;  // /dev/cpldsmi_device1, channel 4, address 3
// Valid ids end at 13, so this is the first one that is refused.
constexpr uint32_t kDevices = 14;

constexpr uint32_t kRead = 0x40105300;
constexpr uint32_t kWrite = 0x80105301;
constexpr uint32_t kSetClock = 0x80045302;

class Mdio : public BoardTest {
protected:
    Mdio()
    {
        smi.processor[2].bus.attach(2, phy);
        smi.cpld[1].channels[4].attach(3, phy);
    }

    static uint32_t start() { return SMIBUS_Init(g_stSmiBusCfg_P1025, g_stSmiDevCfg_QN7700); }

    sim::Smi &smi = board.device<sim::Smi>();
    sim::PlainMdioDevice phy;
    // A marker that no test writes to a register; finding it afterwards proves that a failed read
    // left the caller's variable alone.
    uint16_t value = 0x7777;
};

TEST_F(Mdio, ReachesRegistersOfBothClausesWithoutAllocating)
{
    ASSERT_EQ(start(), 0U);
    const uint64_t allocations = board.allocations.operations();

    EXPECT_EQ(SMIBUS_WriteReg(kTbiPhy1, 17, 0xA1B2), 0U);
    EXPECT_EQ(phy.registers[17], 0xA1B2);
    EXPECT_EQ(SMIBUS_ReadReg(kTbiPhy1, 17, &value), 0U);
    EXPECT_EQ(value, 0xA1B2);

    EXPECT_EQ(SMI45BUS_WriteReg(kTenGigPhy, 7, 0xC800, 0xC3D4), 0U);
    EXPECT_EQ(phy.read45(7, 0xC800), 0xC3D4);
    EXPECT_EQ(SMI45BUS_ReadReg(kTenGigPhy, 7, 0xC800, &value), 0U);
    EXPECT_EQ(value, 0xC3D4);

    EXPECT_EQ(board.allocations.operations(), allocations);
    EXPECT_EQ(console(), "");
}

TEST_F(Mdio, ProcessorBusSetsTheDevicesClockBeforeEachAccess)
{
    using Words = std::array<uint32_t, 4>;
    RecordingDriver<Words> driver;
    // Takes the place of the simulated bus, and has to do so before start() opens the file.
    board.files.add("/dev/smi_device2", driver);
    start();

    SMIBUS_WriteReg(kTbiPhy1, 4, 0xFFFF);
    g_stSmiDevCfg_QN7700[kTbiPhy1].u32DevFreq = 2500;
    SMIBUS_ReadReg(kTbiPhy1, 5, &value);
    smi_bus_Init(&g_stSmiBusCfg_P1025[2]);  // a second time: nothing

    // The first clock request belongs to start(). After that each access sends the device's
    // current clock just before its own request, so the changed 2500 takes effect at once, without
    // a new start.
    EXPECT_THAT(driver.requests,
                ElementsAre(Pair(kSetClock, Words{0, 0, 0, 6000}), Pair(kSetClock, Words{0, 0, 0, 6000}),
                            Pair(kWrite, Words{0, 2, 4, 0xFFFF}), Pair(kSetClock, Words{0, 0, 0, 2500}),
                            Pair(kRead, Words{0, 2, 5, 0})));
}

TEST_F(Mdio, CpldBusSendsSixteenCleanBytesAndNoClockOfItsOwn)
{
    using Halves = std::array<uint16_t, 8>;
    RecordingDriver<Halves> driver;
    board.files.add("/dev/cpldsmi_device1", driver);
    start();

    SMI45BUS_WriteReg(kTenGigPhy, 4, 0xC800, 0x1234);  // the MMD equals the channel: no byte order shows
    g_stSmiDevCfg_QN7700[kTenGigPhy].u32DevFreq = 0x15678;
    SMI45BUS_SetClock(&g_stSmiBusCfg_P1025[4], &g_stSmiDevCfg_QN7700[kTenGigPhy]);

    // The halves are MMD and channel as one byte each, then PHY address, register and value, with
    // zeros in the rest. Neither start() nor the write asks for a clock. An explicit clock keeps
    // its low 16 bits only: 0x15678 is sent as 0x5678.
    EXPECT_THAT(driver.requests, ElementsAre(Pair(kWrite, Halves{0, 0, 0x0404, 3, 0xC800, 0x1234, 0, 0}),
                                             Pair(kSetClock, Halves{0, 0, 0, 0, 0, 0x5678, 0, 0})));
}

TEST_F(Mdio, RefusesTheWrongClauseAndBadArguments)
{
    EXPECT_EQ(SMIBUS_ReadReg(kTbiPhy1, 0, &value), 1U);
    start();

    EXPECT_EQ(SMIBUS_ReadReg(kTenGigPhy, 0, &value), 1U);
    EXPECT_EQ(SMIBUS_WriteReg(kTenGigPhy, 0, 1), 1U);
    EXPECT_EQ(SMI45BUS_ReadReg(kTbiPhy1, 1, 0, &value), 1U);
    EXPECT_EQ(SMI45BUS_WriteReg(kTbiPhy1, 1, 0, 1), 1U);
    EXPECT_EQ(SMIBUS_ReadReg(kDevices, 0, &value), 1U);
    EXPECT_EQ(SMIBUS_ReadReg(kTbiPhy1, 0, nullptr), 1U);
    EXPECT_EQ(SMI45BUS_ReadReg(kTenGigPhy, 1, 0, nullptr), 1U);
    EXPECT_EQ(value, 0x7777);
    // Refused calls must not leave a bus mutex taken, or the next access would hang.
    EXPECT_EQ(board.time.held_locks(), 0);

    EXPECT_EQ(SMIBUS_GetAddrByDevId(kDevices - 1), 0x1FU);
    EXPECT_EQ(SMIBUS_GetAddrByDevId(kDevices), 1U);
}

TEST_F(Mdio, ReportsFailedRequestsAndLocks)
{
    start();
    smi.processor[2].fault.fail_next();
    // Failing to set the clock is only reported; the write goes on and succeeds.
    EXPECT_EQ(SMIBUS_WriteReg(kTbiPhy1, 0, 1), 0U);
    EXPECT_EQ(console(), "\r\nset smi freq error!");

    // This fault sits behind the driver, on the MDIO bus, so the clock request passes and the
    // transfer itself fails.
    smi.processor[2].bus.fault.fail_next();
    EXPECT_EQ(SMIBUS_ReadReg(kTbiPhy1, 0, &value), 1U);
    EXPECT_EQ(console(), "get data from smi error!");

    board.time.lock_fault.fail_next();
    EXPECT_EQ(SMIBUS_ReadReg(kTbiPhy1, 0, &value), 1U);
    EXPECT_EQ(console(), "Cannot obtain shared lock on smi device file");
    EXPECT_EQ(value, 0x7777);
}

TEST_F(Mdio, BusWithoutItsFileFailsAndLeavesStandardInputAlone)
{
    board.files.remove("/dev/smi_device2");
    board.files.remove("/dev/cpldsmi_device1");
    // A missing file is reported, but it neither fails the start nor keeps the bus from being
    // registered.
    EXPECT_EQ(start(), 0U);
    EXPECT_EQ(console(), "\r\nopen smi device error!\r\nopen smi device error!");

    EXPECT_EQ(SMIBUS_WriteReg(kTbiPhy1, 0, 1), 1U);
    // The write still tries its transfer after the clock error, and reports failure with the same
    // text as a read.
    EXPECT_EQ(console(), "\r\nset smi freq error!get data from smi error!");
    EXPECT_EQ(SMI45BUS_ReadReg(kTenGigPhy, 1, 0, &value), 1U);
    EXPECT_EQ(cpldsmi45_bus_set_clock(&g_stSmiBusCfg_P1025[4], 1), 1U);
    EXPECT_EQ(board.files.stray_calls, 0U);
}

TEST_F(Mdio, StartReportsALackOfMemory)
{
    board.allocations.fail_after(1, 2);  // the first bus's private record, then the second bus's mutex
    EXPECT_EQ(start(), 1U);
    EXPECT_EQ(console(), "Alloc memory for SMI private data FAIL\r\n\r\n SMI Sem init error \r\n");
    // A bus without its private record still counts, so start goes on to the second bus. The
    // missing mutex there ends it, before any device is registered.
    EXPECT_EQ(g_u32SmiBusNumber, 1U);
    EXPECT_EQ(SMUBUS_GetDevNum(), 0U);
}

TEST_F(Mdio, StartStopsAtADeviceOnAnUnknownBus)
{
    // The known buses are 0 to 5. Devices in front of this row stay registered, while the row
    // itself can no longer be found by name.
    g_stSmiDevCfg_QN7700[kTbiPhy2].u32BusId = 6;
    EXPECT_EQ(start(), 1U);
    EXPECT_EQ(console(), "\r\nThe SMI Device 3 busid out of range\r\n");

    uint32_t id = 0;
    EXPECT_EQ(SMIBUS_FindDeviceIdByName("TbiPhy1", &id), 0U);
    EXPECT_EQ(id, kTbiPhy1);
    EXPECT_EQ(SMIBUS_FindDeviceIdByName("TbiPhy2", &id), 1U);
}

TEST_F(Mdio, SecondThreadWaitsForTheBusButNotForAnother)
{
    start();
    std::vector<uint64_t> requests;
    smi.processor[2].before_access = [&](const sim::Access &access) {
        requests.push_back(access.value);
        board.time.sleep(1ms);
    };

    auto &writer = board.time.start([] { EXPECT_EQ(SMIBUS_WriteReg(kTbiPhy1, 0, 0x1234), 0U); });
    // Lets the writer run until it sleeps in its first request, the clock, while it holds the bus.
    board.time.sleep(0ms);
    EXPECT_EQ(SMIBUS_ReadReg(kTbiPhy2, 0, &value), 0U);
    // Still one request: the read on the other bus finished while the writer was asleep.
    EXPECT_THAT(requests, SizeIs(1));
    EXPECT_EQ(SMIBUS_ReadReg(kTbiPhy1, 0, &value), 0U);
    board.time.join(writer);

    EXPECT_EQ(value, 0x1234);
    // The bus stays taken from the clock request to the end of the transfer. Otherwise the
    // reader's clock could slip in between the writer's two requests.
    EXPECT_THAT(requests, ElementsAre(kSetClock, kWrite, kSetClock, kRead));
}

TEST_F(Mdio, DumpWrapsAndGoesOnAfterAFailure)
{
    start();
    phy.registers[31] = 0x0ABC;
    // The first read passes and the second, register 0, fails; the dump reports it and goes on to
    // register 1.
    smi.processor[2].bus.fault.fail_after(1);
    SMIBUS_DumpReg("TbiPhy1", 0xFFFF, 3);
    // Register numbers wrap at 16 bits, so 65535 is followed by 0. The bus uses only the low five
    // bits, which is why 65535 shows the contents of register 31.
    EXPECT_EQ(console(),
              "\r\n\r\nDevID: 2\r\nReg[65535] = 0x0abc\r\n"
              "get data from smi error!\r\nRead Reg 0 FAIL\r\nReg[1] = 0x0000\r\n\r\n\r\n");

    // Names are compared with regard to case.
    SMIBUS_DumpReg("tbiphy1", 0, 1);
    EXPECT_EQ(console(), "\r\nNOT find Device : tbiphy1\r\n\r\n\r\n");
}

TEST_F(Mdio, ShowsOnlyRegisteredRows)
{
    start();
    SMIBUS_ShowBusData(2);
    EXPECT_THAT(console(), AllOf(HasSubstr("BusId : 2\r\n"), HasSubstr("Bus Freq : 6000\r\n")));
    SMIBUS_ShowDevData(13);
    EXPECT_THAT(console(), AllOf(HasSubstr("phy1548P1_3\r\nDevice Id : 13\r\nBus Id : 4\r\n"),
                                 EndsWith("Dev Address : 0x1f\r\n\r\n\r\n")));

    SMIBUS_ShowBusData(6);
    SMIBUS_ShowDevData(kDevices);
    EXPECT_EQ(console(), "\r\nCan NOT find Bus 6\r\n\r\n\r\n\r\nCan NOT find Device 14\r\n\r\n\r\n");
}

}  // namespace
