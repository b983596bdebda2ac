// The interface over which the counter exchanges IEEE 1588 time stamps.
#include "bsp/tk3904/stamps.h"

#include <cstddef>
#include <cstring>
#include <iterator>

#include "bsp/drv/tk3904/registers.hpp"
#include "bsp/tk3904/rtc.h"

using namespace bsp;
using namespace bsp::tk3904;

namespace {

constexpr uint32_t kChannels = 7;

constexpr Field kAddressing{0x6100, 0, 3};
constexpr Field kUpLineMode{0x6100, 4, 5};
constexpr Field kDownLineMode{0x6100, 6, 7};
constexpr Field kCompensation{0x6105};  // one for each channel
constexpr Field kSpeed{0x6196, 0, 7};
constexpr Field kTiming{0x6197, 0, 4};
constexpr Field kPadEnable = flag(0x214, 2);
constexpr Field kResetGate = flag(0x206, 7);

constexpr Field channel_reset(uint32_t channel)
{
    return flag(kResetGate.reg, channel);
}

/// Two channels share a register, the even one in the upper byte; the last channel has the lower byte.
constexpr Field address_byte(uint32_t channel)
{
    const uint32_t first = channel % 2 == 0 && channel != kChannels - 1 ? 8 : 0;
    return {0x6101 + channel / 2, first, first + 7};
}

constexpr Field address_bits(uint32_t channel)
{
    const Field byte = address_byte(channel);
    return {byte.reg, byte.first, byte.last - 1};
}

constexpr Field address_top_bit(uint32_t channel)
{
    const Field byte = address_byte(channel);
    return flag(byte.reg, byte.last);
}

/// Four registers with one bit for each of two channels, and the speed that goes with them.
struct Selection {
    Field first;
    uint32_t speed;
};
constexpr Selection kWorking{{0x6190}, 0xCC};
constexpr Selection kStandby{{0x622D}, 0x33};

void select_none(Sequence &chip, const Selection &selection)
{
    for (uint32_t pair = 0; pair < 4; ++pair) chip.write(selection.first + pair, 0);
}

uint32_t set_up_channel(const Selection &selection, uint32_t channel, uint32_t address, uint32_t compensation,
                        uint32_t chip_type)
{
    if (channel >= kChannels) return kOutOfRange;
    Sequence chip(chip_type);
    chip.write(channel_reset(channel), 1).write(kResetGate, 1).write(kRtcClockEnable, 1);
    chip.write(address_byte(channel), address).write(kCompensation + channel, low_half(compensation));
    select_none(chip, selection);
    chip.write(selection.first + channel / 2, bit(channel % 2));
    chip.write(kSpeed, selection.speed).write(kTiming, 8);
    return chip.write(channel_reset(channel), 0).write(kResetGate, 0).result();
}

constexpr uint32_t addressing_of(uint32_t mode)
{
    return mode == I2C_COMMUNI_MODE_MULTI ? 15 : 0;
}

struct Stamp {
    Field first;
    uint32_t words;
};

/// In the order of TK3904_1588_IIC_STAMP_TYPE.
constexpr Stamp kStamps[] = {{{0x5130}, 5}, {{0x5135}, 5}, {{0x513E}, 5},
                             {{0x5143}, 5}, {{0x513A}, 4}, {{0x5148}, 4}};

static_assert(sizeof(TIMESTAMPADP_S) == 16);

}  // namespace

uint32_t TK3904_RTC_I2CChnAddrSet(uint16_t usI2cChn, uint16_t usI2Addr)
{
    if (usI2cChn >= kChannels) return kOutOfRange;
    return write_field(address_bits(usI2cChn), usI2Addr);
}

uint32_t TK3904_RTC_I2CChnInit()
{
    for (uint32_t channel = 0; channel < kChannels; ++channel) write_field(address_top_bit(channel), 0);

    Sequence chip;
    chip.write(kRtcClockEnable, 1).write(kResetGate, 1);
    for (uint32_t channel = 0; channel < kChannels; ++channel) {
        chip.write(channel_reset(channel), 1);
        TK3904_DELAY_10ns(200);
        chip.write(channel_reset(channel), 0);
    }
    chip.write(kResetGate, 0);
    select_none(chip, kWorking);
    return chip.code();
}

uint32_t TK3904_RTC_I2CSpeedSet(uint16_t usI2cSpeed)
{
    return write_field(kSpeed, usI2cSpeed);
}

uint32_t TK3904_RTC_I2CPadEnableSet(uint16_t usI2cPadEnable, uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).write(kPadEnable, usI2cPadEnable).code();
}

uint32_t TK3904_RTC_I2CCommunitModeSet(uint32_t ulI2cStampMode)
{
    if (ulI2cStampMode > I2C_COMMUNI_MODE_MULTI) return kOutOfRange;
    return write_field(kAddressing, addressing_of(ulI2cStampMode));
}

uint32_t TK3904_I2C_CommuniteModeSet(uint32_t ulI2cStampMode, uint32_t ulTk3904Type)
{
    if (ulI2cStampMode > I2C_COMMUNI_MODE_MULTI) return kOutOfRange;
    return Sequence(ulTk3904Type).write(kAddressing, addressing_of(ulI2cStampMode)).result();
}

uint32_t TK3904_RTC_TsDownModeSet(uint32_t ulMode)
{
    return write_field(kDownLineMode, ulMode);
}

uint32_t TK3904_RTC_TsUpModeSet(uint32_t ulMode)
{
    return write_field(kUpLineMode, ulMode);
}

uint32_t TK3904_RTC_TsDownLineModeSet(uint32_t ulMode, uint32_t ulTk3904Type)
{
    if (ulMode > TIMESTAMP_DOWN_MODE_PPSTOD) return kOutOfRange;
    return Sequence(ulTk3904Type).write(kDownLineMode, ulMode).result();
}

uint32_t TK3904_RTC_TsUpLineModeSet(uint32_t ulMode, uint32_t ulTk3904Type)
{
    if (ulMode > TIMESTAMP_UP_MODE_RGMII) return kOutOfRange;
    return Sequence(ulTk3904Type).write(kUpLineMode, ulMode).result();
}

uint32_t TK3904_I2C_WorkChannelSet(uint32_t ulI2cChn, uint32_t ulI2Addr, uint32_t ulChnComp,
                                   uint32_t ulTk3904Type)
{
    return set_up_channel(kWorking, ulI2cChn, ulI2Addr, ulChnComp, ulTk3904Type);
}

uint32_t TK3904_I2C_StandbyChannelSet(uint32_t ulI2cChn, uint32_t ulI2Addr, uint32_t ulChnComp,
                                      uint32_t ulTk3904Type)
{
    return set_up_channel(kStandby, ulI2cChn, ulI2Addr, ulChnComp, ulTk3904Type);
}

uint32_t TK3904_ACR_I2CWorkChannelSet(uint8_t ucI2Addr, uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).write(address_bits(1), ucI2Addr).write(address_top_bit(1), 1).result();
}

uint32_t TK3904_ACR_I2CWorkChannelGet(uint8_t /*ucI2Addr*/, uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).touch(address_bits(1)).result();
}

uint32_t TK3904_I2C_WorkChannelSelectSet(uint8_t ucI2CSourceSelect, uint32_t ulTk3904Type)
{
    Sequence chip(ulTk3904Type);
    chip.write(kWorking.first, 0);
    if (ucI2CSourceSelect <= 1) chip.write({kWorking.first.reg, 0, 1}, bit(ucI2CSourceSelect));
    return chip.result();
}

uint32_t TK3904_I2C_WorkChannelSelectGet(uint8_t /*ucI2CSourceSelect*/, uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).touch(kWorking.first).result();
}

uint32_t TK3904_I2C_1588TsGet(uint8_t ucStampType, uint16_t *ausStamp, uint32_t ulTk3904Type)
{
    if (ausStamp == nullptr) return kNullPointer;
    if (ucStampType >= std::size(kStamps)) return kOutOfRange;
    const Stamp &stamp = kStamps[ucStampType];
    Sequence chip(ulTk3904Type);
    for (uint32_t word = 0; word < stamp.words; ++word) ausStamp[word] = chip.read(stamp.first + word);
    return chip.result();
}

uint32_t TK3904_I2C_1588TsGet_OneTime(uint8_t *pucBuffer, uint32_t ulTk3904Type)
{
    if (pucBuffer == nullptr) return kOutOfRange;
    Sequence chip(ulTk3904Type);
    for (uint32_t type = TK3904_1588_IIC_STAMP_T1; type <= TK3904_1588_IIC_STAMP_T4; ++type) {
        const Field first = kStamps[type].first;
        const TIMESTAMPADP_S stamp{chip.read(first), chip.read_pair(first + 1), chip.read_pair(first + 3), 0};
        memcpy(pucBuffer + type * sizeof(stamp), &stamp, offsetof(TIMESTAMPADP_S, usFracNanoSec));
    }
    return chip.result();
}
