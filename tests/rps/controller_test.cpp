/*
 * Drives the RPS controller over a simulated I2C bus, with its presence and the bus hand-over
 * modelled by the CPLD. Each request is a frame that is sent and answered, and a firmware load is
 * a chain of such exchanges. The tests cover the bytes and CPLD writes of one exchange, the timing
 * of a complete load, retries after faults, and refusals that must not reach the bus.
 */
#include "bsp/rps.h"
#include "sim/devices/cpld.hpp"
#include "sim/devices/rps.hpp"
#include "tests/support/start.hpp"
#include "tests/support/storage_test.hpp"

namespace {

class RpsController : public BoardTest {
protected:
    RpsController()
    {
        BSP_CrcInit();
        start_buses();
        // Without a registered device both calls fail and must not fall back to another bus. Only
        // after the controller is attached and added does the second RPS_Init succeed; the last
        // line drops the output up to then.
        EXPECT_EQ(RPS_Init(), 1U);
        EXPECT_EQ(RPS_Write(image.data(), 1), 1U);
        EXPECT_EQ(board.device<sim::I2c>().buses[9].transfer_fault.operations(), 0U);

        bus.attach(0x30, controller);
        add_i2c_device("rps_mcu", 11, 0x30);
        EXPECT_EQ(RPS_Init(), 0U);
        console();
    }

    sim::RpsController controller;
    sim::I2cBus &bus = board.device<sim::I2c>().buses[11];
    sim::Cpld &cpld = board.device<sim::Cpld>();
    // One byte more than a block of 32, so a load needs a second, padded block.
    const Bytes image = pattern(33, 1);
};

TEST_F(RpsController, TheStatusExchangeIsBracketedInTheCpld)
{
    // The upper four bits, 0xA, have to survive both writes to this register: 0xA0 and then 0xA3.
    cpld[0x214] = 0xAF;
    cpld.logging = bus.logging = true;
    g_FrameInfoDbg = 1;
    RPS_RESPONSE_GET_STATUS status{};
    ASSERT_EQ(RPS_GetStatus(&status), 0U);
    EXPECT_EQ(status.i8RealTemp, 38);
    EXPECT_EQ(std::string(status.u8BIOSVersion, 4), "V100");
    // The last byte is the low byte of the sum of the others: 0x7E + 6 + 9 * 0xFF = 0x97B, which
    // leaves 0x7B.
    EXPECT_EQ(bus.log.at(0).bytes,
              (Bytes{0x7E, 6, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7B}));
    EXPECT_THAT(console(), StartsWith("\r\n[RPS_SendFrame] Send Frame:\r\n\r\n 7e  06  ff "));

    const auto write = sim::CpldAccess::write;
    EXPECT_THAT(cpld.writes(),
                ElementsAre(write(0x203, 2), write(0x214, 0xA0), write(0x215, 0x66), write(0x203, 0),
                            write(0x214, 0xA3), write(0x215, 0xFF), write(0x203, 2), write(0x203, 0)));
}

TEST_F(RpsController, TheLargestImageArrivesIntactAndOnTime)
{
    Bytes largest = pattern(307199, 2);
    const sim::Duration start = board.time.now();
    ASSERT_EQ(RPS_LoadApp(2, largest.data(), largest.size()), 0U);
    // 307199 bytes take 9600 blocks of 32, at 140 ms each; the last has 31 bytes and is filled up
    // with 0xFF, which the next line adds to the expected image.
    EXPECT_EQ(board.time.now() - start, 5260ms + 9600 * 140ms);
    largest.push_back(0xFF);
    EXPECT_TRUE(controller.firmware == largest);
    EXPECT_EQ(controller.firmware_kind, 2);
}

TEST_F(RpsController, ABadAcknowledgementOrSumFailsTheLoadExceptAtAReadyCheck)
{
    constexpr uint64_t kReadyCheck = 1;
    for (sim::Fault *fault : {&controller.refusals, &controller.garbled_sums}) {
        for (uint64_t exchange = 0; exchange < 6; ++exchange) {
            // The ready check is polled and may fail ten times, while at any other exchange a
            // single failure ends the load. The eleventh failure, further down, is one too many.
            fault->fail_after(exchange, exchange == kReadyCheck ? 10 : 1);
            EXPECT_EQ(RPS_LoadApp(1, image.data(), image.size()), exchange == kReadyCheck ? 0U : 1U)
                << exchange;
        }
    }
    EXPECT_THAT(console(), AllOf(HasSubstr("Load app ack error! Index = 0x1\r\n"),
                                 HasSubstr("get response fail! Index = 0x0")));

    controller.refusals.fail_after(kReadyCheck, 11);
    EXPECT_EQ(RPS_LoadApp(1, image.data(), image.size()), 1U);
    EXPECT_EQ(console(), "\r\n[RPS_LoadApp] RPS is not ready for upgrade APP!\r\n");
}

TEST_F(RpsController, ATransferIsTriedThreeTimes)
{
    RPS_RESPONSE_GET_STATUS status{};
    // Transfer 0 sends the request and transfer 1 fetches the reply; each has its own three
    // attempts, so two failures are absorbed and the third is final.
    for (const uint64_t transfer : {0, 1}) {
        bus.transfer_fault.fail_after(transfer, 2);
        EXPECT_EQ(RPS_GetStatus(&status), 0U);
        bus.transfer_fault.fail_after(transfer, 3);
        EXPECT_EQ(RPS_GetStatus(&status), 1U);
    }
    // The CPLD register must be released even when the exchange has failed.
    EXPECT_EQ(cpld[0x203], 0);
}

TEST_F(RpsController, RefusesBadLoadsBeforeSendingAnything)
{
    static uint8_t reported = 9;
    Bytes frame(4);
    // The limits themselves are already too large: 307200 is refused here, while the test above
    // loads 307199. Elements of a braced list are evaluated in order, so the console begins with
    // the message of the first call.
    EXPECT_THAT((std::array{RPS_LoadStart(1, 51200), RPS_LoadStart(2, 307200), RPS_LoadStart(3, 1),
                            RPS_SendLoadData(33, image.data(), 33), RPS_SendLoadData(31, image.data(), 33),
                            RPS_SendFrame(frame.data(), 0), RPS_GetFrame(frame.data(), 0)}),
                Each(1U));
    EXPECT_THAT(console(), StartsWith("\r\nRPS Load BIOS Error!The current input BIOS file is 51200Byte"));

    // This bit reports the RPS as absent, which stops both the load and a single frame before the
    // bus is used.
    cpld[0x60] = 0x40;
    EXPECT_EQ(RPS_LoadApp(1, image.data(), image.size()), 1U);
    EXPECT_EQ(RPS_LoadEnd(), 1U);
    EXPECT_EQ(console(),
              "\r\n[RPS_LoadApp] RPS is not present!\r\n\r\n[RPS_SendFrame] RPS is not present!\r\n");
    EXPECT_EQ(bus.transfer_fault.operations(), 0U);

    // The hook captures nothing, hence the static variable; 9 is neither 0 nor 1 and would reveal
    // a hook that was not called.
    RPS_Isr_PresentHookReg([](uint8_t absent) { reported = absent; });
    RPS_Isr_Present(0);
    EXPECT_EQ(reported, 1);
}

}  // namespace
