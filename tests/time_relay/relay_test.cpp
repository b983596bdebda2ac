// The relay's two records, by its device file and by the CPLD's windows.
#include "bsp/tk3904/relay.h"

#include <numeric>

#include "sim/devices/time_relay.hpp"
#include "tests/support/board_test.hpp"
#include "tests/support/start.hpp"

namespace {

using Stamp = std::array<uint8_t, 10>;
using Stamps = sim::TimeRelay::Stamps;
using sim::CpldAccess;

// As a signed 32-bit number this is -4.
constexpr uint32_t kStampsNotWritten = 0xFFFFFFFC;

// Bytes must have a fixed size, because the object is filled in place and not enlarged. From 0x10,
// a Stamp holds 0x10 to 0x19.
template <typename Bytes>
Bytes counting_from(uint8_t first)
{
    Bytes bytes;
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

class Relay : public BoardTest {
protected:
    ~Relay() override { EXPECT_EQ(board.time.held_locks(), 0); }

    sim::TimeRelay &relay = board.device<sim::TimeRelay>();
    sim::Cpld &cpld = board.device<sim::Cpld>();
    std::array<uint8_t, 12> time{};
    Stamps stamps = counting_from<Stamps>(1);
};

TEST_F(Relay, TheCrcGivesTheStandardsCheckValue)
{
    // This is the check value of the CRC-16 with polynomial 0x1021, start value 0xFFFF and
    // inverted result.
    EXPECT_EQ(CPLDTK3904Usr_Crc16Cal(reinterpret_cast<const uint8_t *>("123456789"), 9), 0xD64E);
}

TEST_F(Relay, ReadsTheRunningTimeAndCountsWrongCrcs)
{
    CPLDTK3904Usr_Init();
    relay.set_time(0x0102'0304'0505, 0x0708090A);
    board.time.sleep(1s);
    ASSERT_EQ(CPLDTK3904Usr_GetTod(time.data()), 0U);
    // After one second the last byte of the seconds has gone from 5 to 6. The record is six bytes
    // of seconds and four of nanoseconds, high byte first, then two bytes of CRC, which are left
    // open here.
    EXPECT_THAT(time, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, _, _));

    relay.crc_errors.fail_next();
    EXPECT_EQ(CPLDTK3904Usr_GetTod(time.data()), 3U);
    // The byte would be 4 in a good record. The caller's buffer is overwritten before the CRC is
    // judged, so its content may be used only when the result is 0.
    EXPECT_EQ(time[3], 0x14) << "the buffer keeps what came";
    EXPECT_EQ(CPLDTK3904Usr_GetTod(time.data()), 0U);
    EXPECT_EQ(g_ulTodCrcCount, 1U);
}

TEST_F(Relay, TransfersFailUntilTheDeviceIsOpenAndWhenItRefuses)
{
    const auto expect_both_to_fail = [&] {
        EXPECT_EQ(CPLDTK3904Usr_GetTod(time.data()), 2U);
        EXPECT_EQ(CPLDTK3904Usr_SetTS(stamps.data(), 60), kStampsNotWritten);
        EXPECT_EQ(console(), "Write TS calling ioctl error \r\n");
    };
    expect_both_to_fail();

    relay.fault.fail_next();
    CPLDTK3904Usr_Init();
    EXPECT_EQ(console(), "\r\nerror open device\r\n");
    expect_both_to_fail();
    // After a failed open no call may reach the files with an invalid descriptor.
    EXPECT_EQ(board.files.stray_calls, 0U);

    CPLDTK3904Usr_Init();
    // One failure is meant for each of the two transfers, so the read after them succeeds. Failed
    // transfers do not count as CRC errors.
    relay.fault.fail_next(2);
    expect_both_to_fail();
    EXPECT_EQ(CPLDTK3904Usr_GetTod(time.data()), 0U);
    EXPECT_EQ(g_ulTodCrcCount, 0U);
}

TEST_F(Relay, ASecondInitKeepsTheDescriptorAndAHeldMutex)
{
    CPLDTK3904Usr_Init();
    ASSERT_EQ(CPLDTK3904Usr_Lock(), 0);
    CPLDTK3904Usr_Init();
    EXPECT_EQ(CPLDTK3904Usr_Initlock(), 0);
    EXPECT_EQ(board.files.open_descriptors(), 1U);

    // The sender has to wait for the mutex taken above. Had the second init set the mutex up anew,
    // the stamps would have gone out during the sleep. The unlock must come before the join, or
    // the sender could not finish.
    auto &sender = board.time.start([&] { CPLDTK3904Usr_SetTS(stamps.data(), 60); });
    board.time.sleep(1s);
    EXPECT_EQ(relay.sent, std::nullopt);
    EXPECT_EQ(CPLDTK3904Usr_Unlock(), 0);
    board.time.join(sender);
    EXPECT_EQ(relay.sent, stamps);
}

TEST_F(Relay, StampsGoOutInTwoHalvesWithACrcEach)
{
    // Builds the expected record of two 30-byte halves: two stamps of ten bytes, eight zero bytes,
    // then the CRC over those 28 bytes, high byte first at offsets 28 and 29.
    const auto record_of = [](std::array<Stamp, 4> t) {
        Stamps record{};
        for (const size_t half : {0, 1}) {
            uint8_t *at = &record.at(30 * half);
            std::ranges::copy(t.at(2 * half), at);
            std::ranges::copy(t.at(2 * half + 1), at + 10);
            const uint16_t crc = CPLDTK3904Usr_Crc16Cal(at, 28);
            at[28] = static_cast<uint8_t>(crc >> 8);
            at[29] = static_cast<uint8_t>(crc);
        }
        return record;
    };
    const auto a = counting_from<Stamp>(0x10), b = counting_from<Stamp>(0x20);
    const auto c = counting_from<Stamp>(0x30), d = counting_from<Stamp>(0x40);
    CPLDTK3904Usr_Init();

    ASSERT_EQ(CPLDTK3904Usr_UpdateT1T2(d.data(), c.data()), 0U);
    // The second half still holds zero stamps, but it too must carry a valid CRC.
    EXPECT_EQ(relay.sent, record_of({d, c, {}, {}}));
    ASSERT_EQ(CPLDTK3904Usr_UpdateTS(a.data(), b.data(), c.data(), d.data()), 0U);
    EXPECT_EQ(relay.sent, record_of({a, b, c, d}));

    // The refused call leaves the kept record alone. The next update replaces only the first half,
    // so c and d from the last good call go out again.
    EXPECT_EQ(CPLDTK3904Usr_UpdateTS(nullptr, a.data(), a.data(), a.data()), 1U);
    ASSERT_EQ(CPLDTK3904Usr_UpdateT1T2(b.data(), a.data()), 0U);
    EXPECT_EQ(relay.sent, record_of({b, a, c, d}));
}

TEST_F(Relay, BadArgumentsReachNoDevice)
{
    CPLDTK3904Usr_Init();
    board.files.logging = true;
    const uint8_t *bytes = stamps.data();
    EXPECT_THAT((std::array{CPLDTK3904Usr_GetTod(nullptr), CPLDTK3904Usr_SetTS(nullptr, 60),
                            CPLDTK3904Usr_UpdateT1T2(bytes, nullptr), CPLDTK3904Usr_SendData(nullptr, 1),
                            CPLDTK3904Usr_UpdateTS(bytes, bytes, bytes, nullptr),
                            CPLDTK3904Usr_GetTS(nullptr), CPLDTK3904Usr_ReceiveData(nullptr, 1)}),
                Each(1U));
    // The window takes 60 bytes, so 61 is refused with a result of its own.
    EXPECT_EQ(CPLDTK3904Usr_SendData(bytes, 61), 4U);
    EXPECT_THAT(board.files.log, IsEmpty());
}

TEST_F(Relay, ADirectSendWaitsForThePreviousOneAndKeepsTheOtherControlBits)
{
    cpld[0x68F] = 0x80;
    relay.busy_reads = 1;
    cpld.logging = true;
    EXPECT_EQ(CPLDTK3904Usr_SendData(stamps.data(), 2), 0U);
    // The data is written before the wait. Bit 0 of 0x68F shows a send in progress: it is set in
    // 0x81 and clear in 0x80, and the last write sets it again while 0x80 is kept.
    EXPECT_THAT(cpld.log, ElementsAre(CpldAccess::write(0x700, 1), CpldAccess::write(0x701, 2),
                                      CpldAccess::read(0x68F, 0x81), CpldAccess::read(0x68F, 0x80),
                                      CpldAccess::write(0x68F, 0x81)));

    // The wait ends after 10,000 reads of the control register: with 9,999 busy reads the last one
    // still finds it free, with 10,000 the send gives up with 2.
    relay.busy_reads = 9'999;
    EXPECT_EQ(CPLDTK3904Usr_SendData(stamps.data(), 60), 0U);
    EXPECT_EQ(relay.sent, stamps);
    relay.busy_reads = 10'000;
    EXPECT_EQ(CPLDTK3904Usr_SendData(stamps.data(), 60), 2U);
}

TEST_F(Relay, ADirectSendReportsAFailureOfAnyAccess)
{
    // Sending two bytes takes four accesses: two data writes, the read of the control register and
    // the write that starts the send. Each is made to fail in turn.
    for (uint64_t access = 0; access < 4; ++access) {
        cpld.fault_on(sim::Operation::kOpen).fail_after(access);
        EXPECT_EQ(CPLDTK3904Usr_SendData(stamps.data(), 2), 2U) << "access " << access;
    }
    EXPECT_EQ(relay.sent, std::nullopt);
}

TEST_F(Relay, BothWindowsCanBeRead)
{
    start_buses();
    std::ranges::copy(stamps, &cpld[0x700]);
    cpld[0x740] = 0xAA;
    cpld[0x741] = 0xBB;
    cpld[0x742] = 0xCC;

    Stamps read{};
    EXPECT_EQ(CPLDTK3904Usr_GetTS(read.data()), 0U);
    EXPECT_EQ(read, stamps);
    std::array<uint8_t, 3> received{};
    EXPECT_EQ(CPLDTK3904Usr_ReceiveData(received.data(), 2), 0U);
    // Only two bytes were asked for, so the third stays 0 although the window holds 0xCC there.
    EXPECT_THAT(received, ElementsAre(0xAA, 0xBB, 0));
}

}  // namespace
