/*
 * Tests the three I2C back-ends by the exact requests they hand to a kernel driver. A recording
 * driver stands behind /dev/bus, and start() puts one back-end into the only bus row in use before
 * registering the rows. Transfers then go either through the I2CBUS calls, which add clock
 * setting, or straight through the back-end's function table. Failure tests make the requests fail
 * or take the file away, and compare return codes and console text for each back-end.
 */
#include "bsp/i2c_backends.h"

#include "tests/buses/recording_driver.hpp"
#include "tests/support/board_test.hpp"

namespace {

constexpr uint32_t kRead = 0x40404900;
constexpr uint32_t kWrite = 0x80404901;
constexpr uint32_t kSetClock = 0x80404903;
constexpr uint32_t kInit = 0x80404904;

constexpr uint32_t kRequestFailed = 0xFFFFFFFC;

/// What the kernel's drivers take.
struct Record {
    // The fields add up to 64 bytes without padding, with the buffer at offset 16, so copying the
    // raw request and comparing field by field covers every byte. Words that a back-end leaves
    // unused are compared too and have to be zero.
    uint32_t controller, channel, address, reg;
    uint64_t buffer;
    uint32_t length, clock, address_width, data_width;
    std::array<uint32_t, 6> rest;

    bool operator==(const Record &) const = default;
};

struct Backend {
    IIC_BUS_FUNC_S *table;
    uint32_t *debug_switch;
    uint32_t failure;
    const char *open_line;
    const char *request_lines;  ///< of a start, a read and a write
};

const Backend kBackends[] = {
    {&g_stI2cFunc, &g_IICDebug, kRequestFailed, "\r\nerror open device\r\n",
     "i2c_bus_Init calling ioctl error \r\nread calling ioctl error \r\nwrite calling ioctl error \r\n"},
    {&g_stCpldI2cFunc, &g_I2CDebug, 1, "\r\n open cpldi2c device fail! \r\n",
     "\r\n init cpldi2c bus fail! \r\n\r\n read cpldi2c bus fail! \r\n\r\n write cpldi2c bus fail! \r\n"},
    {&g_stCpldI2cFanFunc, &g_drv_i2c_fan_dbg, kRequestFailed, "\r\n open cpldi2cfan device fail!\r\n",
     "\r\n init cpldi2cfan bus fail! \r\n\r\n read cpldi2cfan bus fail! \r\n"
     "\r\n write cpldi2cfan bus fail! \r\n"},
};

class I2cBackends : public BoardTest {
protected:
    I2cBackends() { board.files.add("/dev/bus", driver); }

    void start(IIC_BUS_FUNC_S &backend)
    {
        buses[0].pstIicBusFunc = &backend;
        ASSERT_EQ(I2CBUS_Init(buses, devices), 0U);
    }

    /// Straight through the back-end, which neither retries nor sets the clock.
    void expect_transfers_to_fail(const Backend &backend)
    {
        EXPECT_EQ(backend.table->pRead(devices, 0, bytes, 1), backend.failure);
        EXPECT_EQ(backend.table->pWrite(devices, 0, bytes, 1), backend.failure);
    }

    // I2CBUS_Init is given no row counts; in both arrays a zeroed row follows the one in use.
    static inline IIC_BUS_S buses[2] = {
        {.u32IicBusId = 1, .u32PhyBusId = 7, .u32IicBusFreq = 0x22, .pI2cBus_DevName = "/dev/bus"}};
    static inline IIC_DEV_S devices[2] = {
        {.pcIicDevName = "chip", .u32IicDevAddr = 0x51, .u32IicDevAddrWidth = 2}};

    RecordingDriver<Record> driver;
    uint8_t bytes[3] = {};
    // Going through uintptr_t fills the upper half with zeros where pointers have 32 bits;
    // intptr_t would repeat the top bit there. With 64-bit pointers the two give the same number.
    const uint64_t zero_extended = reinterpret_cast<uintptr_t>(bytes);
};

TEST_F(I2cBackends, ProcessorRecordsCarryTheClockAndASignExtendedAddress)
{
    start(g_stI2cFunc);
    I2CBUS_ApiRead(0, 0x123, bytes, 3);

    // Only the kernel follows the pointer, so any will do.
    devices[0].u32IicDevFreq = 0x30;
    // The top bit of this address is set, so with 32-bit pointers it reveals the sign extension:
    // 0xBFFF0000 is sent as 0xFFFFFFFFBFFF0000.
    I2CBUS_ApiWrite(0, 5, reinterpret_cast<void *>(0xBFFF0000), 1);
    const uint64_t high_address = sizeof(void *) == 4 ? 0xFFFFFFFFBFFF0000 : 0xBFFF0000;
    const auto sign_extended = static_cast<uint64_t>(reinterpret_cast<intptr_t>(bytes));

    // A clock request precedes each transfer. The device's own clock is 0 at the read, so the
    // bus's 0x22 is used; once the device has 0x30, that goes into both the clock request and the
    // write.
    EXPECT_THAT(driver.requests,
                ElementsAre(Pair(kInit, Record{.clock = 0x22}),
                            Pair(kSetClock, Record{.controller = 1, .clock = 0x22}),
                            Pair(kRead, Record{1, 0, 0x51, 0x123, sign_extended, 3, 0x22, 2, 0}),
                            Pair(kSetClock, Record{.controller = 1, .clock = 0x30}),
                            Pair(kWrite, Record{1, 0, 0x51, 5, high_address, 1, 0x30, 2, 0})));
}

TEST_F(I2cBackends, CpldRecordsCarryTheChannelAndADataWidth)
{
    start(g_stCpldI2cFunc);
    I2CBUS_ApiRead(0, 0x123, bytes, 3);
    I2CBUS_SetDevDataWidth(0, 1);
    I2CBUS_ApiWrite(0, 5, reinterpret_cast<void *>(0xBFFF0000), 1);

    // The channel is the row's u32PhyBusId, and no clock is sent at all. The data width goes out
    // as 2 until I2CBUS_SetDevDataWidth makes it 1, and the buffer address is zero-extended.
    EXPECT_THAT(
        driver.requests,
        ElementsAre(Pair(kInit, Record{}), Pair(kRead, Record{1, 7, 0x51, 0x123, zero_extended, 3, 0, 2, 2}),
                    Pair(kWrite, Record{1, 7, 0x51, 5, 0xBFFF0000, 1, 0, 2, 1})));
}

TEST_F(I2cBackends, FanRecordsNameNoDevice)
{
    start(g_stCpldI2cFanFunc);
    I2CBUS_ApiRead(0, 4, bytes, 3);
    I2CBUS_ApiWrite(0, 5, bytes, 1);

    EXPECT_THAT(driver.requests,
                ElementsAre(Pair(kInit, Record{}),
                            Pair(kRead, Record{.reg = 4, .buffer = zero_extended, .length = 3}),
                            Pair(kWrite, Record{.reg = 5, .buffer = zero_extended, .length = 1})));
}

TEST_F(I2cBackends, BadArgumentsMakeNoRequest)
{
    start(g_stI2cFunc);
    // Starting the bus has already made a request of its own, which would spoil the check for none
    // at the end.
    driver.requests.clear();

    EXPECT_EQ(i2c_bus_read(devices, 0, nullptr, 1), 1U);
    EXPECT_EQ(i2c_bus_write(nullptr, 0, bytes, 1), 1U);
    EXPECT_EQ(cpldi2c_read(nullptr, 0, bytes, 1), 1U);
    EXPECT_EQ(cpldi2c_write(devices, 0, nullptr, 1), 1U);
    EXPECT_EQ(i2ccpld_init(nullptr), -1);
    EXPECT_EQ(i2ccpld_read(nullptr, 0, bytes, 1), -1);
    EXPECT_EQ(i2ccpld_write(devices, 0, nullptr, 1), -1);

    // With this bus id even the clock request that normally comes before a read is missing.
    buses[0].u32IicBusId = 2;
    EXPECT_EQ(I2CBUS_ApiRead(0, 0, bytes, 1), 1U);
    EXPECT_THAT(driver.requests, IsEmpty());
}

TEST_F(I2cBackends, FailedRequestsArePrintedOnlyWhileTheSwitchIsOne)
{
    driver.fault_on(sim::Operation::kRequest).fail_always();
    for (const Backend &backend : kBackends) {
        // Level 2 prints as little as 0: the switch has to equal 1. It affects the text alone, as
        // the failure code is the same at each level.
        for (const uint32_t level : {1U, 2U, 0U}) {
            *backend.debug_switch = level;
            start(*backend.table);
            expect_transfers_to_fail(backend);
            EXPECT_EQ(console(), level == 1 ? backend.request_lines : "");
        }
    }
}

TEST_F(I2cBackends, BusWithoutItsFileFailsAndLeavesStandardInputAlone)
{
    board.files.remove("/dev/bus");
    for (const Backend &backend : kBackends) {
        start(*backend.table);
        expect_transfers_to_fail(backend);
        // start() still succeeds without the file, and the line about opening it appears although
        // the debug switch is off.
        EXPECT_EQ(console(), backend.open_line);
    }
    g_IICDebug = 1;
    EXPECT_EQ(i2c_bus_setclock(buses, 1), kRequestFailed);
    EXPECT_EQ(console(), "setclock calling ioctl error \r\n");
    // A bus that has no open file must not send its requests to descriptor 0, which is standard
    // input.
    EXPECT_EQ(board.files.stray_calls, 0U);
}

}  // namespace
