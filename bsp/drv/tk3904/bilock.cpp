// The link that locks the second heads of a master and a slave board together.
#include "bsp/drv/tk3904/registers.hpp"
#include "bsp/tk3904/rtc.h"
#include "bsp/tk3904/stamps.h"

using namespace bsp;
using namespace bsp::tk3904;

namespace {

constexpr Field kReset = flag(0x207, 1);
constexpr Field kMode{0x6400, 0, 2};
constexpr Field kReceiveEnable = flag(0x640F, 0);
constexpr Field kTransmitEnable = flag(0x640F, 1);
constexpr Field kSpeed{0x6410, 0, 7};
constexpr Field kOwnAddress{0x6411, 7, 13};
constexpr Field kSendAddress{0x6411, 0, 6};
constexpr Field kStampEnable = flag(0x514C, 2);

constexpr FieldWrite kOverI2c[] = {
    {kReset, 1},
    {kRtcClockEnable, 1},
    {{kMode.reg, 0, 1}, MS_MODE_I2C},
    {{kReceiveEnable.reg, 0, 1}, 3},
    {{kSpeed.reg}, 0x33},
    {kOwnAddress, 0x60},
    {kSendAddress, 0x60},
    {kReset, 0},
};

constexpr FieldWrite kOverUart[] = {
    {kMode, MS_MODE_UART},
    {{0x6430, 0, 1}, 0},
    {{0x6431, 0, 1}, 0},
    {flag(0x6430, 8), 1},
    {flag(0x6431, 8), 1},
    {kRxPpsTod + receiver(2), 1},
    {flag(0x02, 6) + receiver(2), 1},
    {kRxPpsTod + receiver(3), 1},
    {flag(0x02, 6) + receiver(3), 1},
    {kTxPpsTod + transmitter(0), 1},
    {flag(0x06, 5) + transmitter(0), 0},
    {kTxPpsTod + transmitter(1), 1},
    {flag(0x06, 5) + transmitter(1), 0},
    {flag(0x07, 2) + transmitter(0), 0},
    {flag(0x07, 2) + transmitter(1), 0},
    {flag(0x07, 0) + transmitter(0), 1},
    {flag(0x07, 1) + transmitter(0), 1},
    {flag(0x07, 0) + transmitter(1), 1},
    {flag(0x07, 1) + transmitter(1), 1},
};

}  // namespace

uint32_t TK3904_RTC_MsBilockIntfRst(uint16_t usRstCtrl)
{
    return write_field(kReset, usRstCtrl);
}

uint32_t TK3904_RTC_MsBilockIntfModeSet(uint16_t usMsMode)
{
    if (usMsMode != MS_MODE_I2C && usMsMode != MS_MODE_UART && usMsMode != MS_MODE_SL) return kOutOfRange;
    return write_field(kMode, usMsMode);
}

uint32_t TK3904_RTC_MsBilockI2CIntfRxEn(uint16_t usEnable)
{
    return write_field(kReceiveEnable, usEnable);
}

uint32_t TK3904_RTC_MsBilockI2CIntfTxEn(uint16_t usEnable)
{
    return write_field(kTransmitEnable, usEnable);
}

uint32_t TK3904_RTC_MsBilockI2CIntfTsEn(uint16_t usEnable)
{
    return write_field(kStampEnable, usEnable);
}

uint32_t TK3904_RTC_MsBilockI2CIntfSpeedSet(uint16_t usI2cSpeed)
{
    return write_field(kSpeed, usI2cSpeed);
}

uint32_t TK3904_RTC_MsBilockI2CIntfAddrSet(uint16_t usMsI2cSlaveAddr, uint16_t usMsI2cSendAddr)
{
    return Sequence().write(kOwnAddress, usMsI2cSlaveAddr).write(kSendAddress, usMsI2cSendAddr).code();
}

uint32_t TK3904_RTC_MsBilockI2CIntfInit(uint16_t usI2cSpeed, uint16_t usMsI2cSlaveAddr,
                                        uint16_t usMsI2cSendAddr)
{
    const FieldWrite set_up[] = {
        {kReset, 1},
        {kRtcClockEnable, 1},
        {kMode, MS_MODE_I2C},
        {kReceiveEnable, 1},
        {kTransmitEnable, 1},
        {kSpeed, usI2cSpeed},
        {kOwnAddress, usMsI2cSlaveAddr},
        {kSendAddress, usMsI2cSendAddr},
        {kStampEnable, 1},
        {kReset, 0},
    };
    return Sequence().write(set_up).code();
}

uint32_t TK3904_I2C_MsBilockSet(uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).write(kOverI2c).result();
}

uint32_t TK3904_TRUNK_MsBilockSet(uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).write(kOverUart).result();
}
