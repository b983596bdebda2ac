/*
 * Programs the external time channels, each with a receiver and a transmitter block, for PpsTod,
 * DCLS or a back-to-back link. A channel call checks its number, turns it into a block base
 * through receiver or transmitter, and writes tables or single fields whose registers count from
 * that base. The protocol, enable and output fields overlap, so the order of calls matters: a
 * default or protocol call can clear flags that a set-up call made, and belongs before it. The
 * external clock ports go through set_port instead. Nothing is kept between calls except in the
 * chip.
 */
#include "bsp/tk3904/external_time.h"

#include "bsp/drv/tk3904/registers.hpp"
#include "bsp/tk3904/pll.h"

using namespace bsp;
using namespace bsp::tk3904;

namespace {

constexpr Field kSelectedChannel{0x5302, 0, 1};

// In a receiver's block.
constexpr Field kRxPortValid = flag(0x00, 1);
constexpr Field kRxDclsLoss{0x00, 4, 5};
// Overlaps the fields below: value 2 sets kRxDcls and clears bit 0, and value 1 does the reverse.
// kRxEnables covers these bits along with kRxBisent.
constexpr Field kRxProtocol{0x02, 0, 1};
constexpr Field kRxDcls = flag(0x02, 1);
constexpr Field kRxBisent = flag(0x02, 4);
constexpr Field kRxEnables{0x02, 0, 6};
constexpr Field kRxWindowEnable = flag(0x10, 0);
constexpr Field kRxMode{0x13, 0, 1};
constexpr Field kRxMessage{0x80, 0, 7};  // one for each byte
constexpr Field kRxLeapSeconds{0xAC, 0, 7};
constexpr Field kRxLeapDigit{0xAD, 0, 7};

// In a transmitter's block.
constexpr Field kTxDelay{0x01, 0, 7};
constexpr Field kTxLoadDelay = flag(0x02, 0);
constexpr Field kTxLoadDcls = flag(0x02, 1);
constexpr Field kTxFormat{0x04, 0, 7};
constexpr Field kTxMode{0x05, 0, 1};
// Bits 0 to 5 include kTxDcls and kTxBisent, so writing a protocol clears the link flags.
constexpr Field kTxProtocol{0x06, 0, 5};
constexpr Field kTxDcls = flag(0x06, 1);
constexpr Field kTxBisent = flag(0x06, 3);
constexpr Field kTxPpsOutput{0x07, 0, 1};
// The lower two bits are kTxPpsOutput. Writing 3 here also clears bits 2 and 3, while writing it
// there concerns the lower two alone.
constexpr Field kTxOutputs{0x07, 0, 3};

constexpr uint32_t kPpsTodProtocol = 1;
constexpr uint32_t kDclsProtocol = 2;
constexpr uint32_t kPpsOn = 3;

/// The back-to-back link pairs channel n with n + 2.
constexpr uint32_t kPairDistance = 2;

// clang-format off
constexpr FieldWrite kRxLine[] = {
    {{0x37, 0, 4}, 15}, {{0x38}, 0x30}, {flag(0x32, 0), 1}, {{0x33}, 0x01}, {{0x34}, 0xCF},
};
// The window enable comes last, after all timing values are in place.
constexpr FieldWrite kRxPpsTodTiming[] = {
    {{0x35, 0, 2}, 2}, {{0x36}, 0x94}, {{0x30}, 0x01}, {{0x31}, 0xAD},
    {{0x11}, 0xA1DA}, {{0x12}, 0x9C00}, {kRxWindowEnable, 1},
};
// The delay is written before the load flag goes to 1 and back to 0, and the output is switched on
// once the rest is set.
constexpr FieldWrite kTxPpsTodSetUp[] = {
    {kTxPpsTod, 1}, {{0x12, 0, 4}, 15}, {{0x13}, 0x30}, {{0x10}, 0x01}, {{0x11}, 0xAD},
    {kTxDelay, 0}, {kTxLoadDelay, 1}, {kTxLoadDelay, 0}, {kTxPpsOutput, kPpsOn},
};
constexpr FieldWrite kTxDclsSetUp[] = {
    {kTxDcls, 1}, {{0x12, 0, 4}, 15}, {{0x13}, 0x30}, {{0x00, 0, 7}, 0}, {kTxLoadDcls, 1}, {kTxLoadDcls, 0},
};
// The two channels of a link set different flags and registers, so each direction needs this table
// and the partner's.
constexpr FieldWrite kBisentInput[] = {{kRxPpsTod, 1}, {kRxBisent, 1}, {{0x75}, 0x01}};
constexpr FieldWrite kBisentInputPartner[] = {
    {kRxPpsTod, 1}, {flag(0x02, 5), 1},
    {{0x71, 0, 3}, 12}, {{0x72}, 12}, {{0x73, 0, 6}, 78}, {{0x74}, 155}, {{0x77, 0, 1}, 2},
};
constexpr FieldWrite kBisentOutput[] = {{kTxPpsTod, 1}, {kTxBisent, 1}, {{0x0C}, 0x01}};
constexpr FieldWrite kBisentOutputPartner[] = {
    {kTxPpsTod, 1}, {flag(0x06, 4), 1},
    {{0x08, 0, 3}, 12}, {{0x09}, 126}, {{0x0A, 0, 6}, 78}, {{0x0B}, 155},
};
// clang-format on

/// A field of external clock port 0, and what it takes in each TK3904_EXT_PORT_MODE.
struct PortSetting {
    Field field;
    uint32_t for_clock;
    uint32_t for_time;
};
constexpr PortSetting kSlaveReceiver{{0x600, 0, 1}, 1, 0};
constexpr PortSetting kMasterReceiver{flag(0x601, 0), 0, 0};
constexpr PortSetting kMasterTransmitter{flag(0x608, 0), 1, 0};
constexpr PortSetting kSlaveTransmitter{flag(0x609, 0), 1, 1};

// Port 1 lies four registers after port 0: the slave receiver in clock mode on port 1 writes 1 to
// bits 0 to 1 of 0x604. An accepted mode other than clock takes the time value.
uint32_t set_port(const PortSetting &setting, uint32_t port, uint32_t mode, uint32_t chip_type)
{
    if (port > 1 || mode > TK3904_EXT_TIME_MODE) return kOutOfRange;
    const uint32_t value = mode == TK3904_EXT_CLK_MODE ? setting.for_clock : setting.for_time;
    return Sequence(chip_type).write(setting.field + 4 * port, value).result();
}

uint32_t touch_receiver(uint32_t channel, Field field, uint32_t chip_type)
{
    if (channel >= kTimeChannels) return kOutOfRange;
    return Sequence(chip_type).touch(field + receiver(channel)).result();
}

}  // namespace

uint32_t TK3904_EXTTIME_ChannelSet(uint32_t ulExttimeChnNum, uint32_t ulExttimeMode, uint32_t ulTk3904Type)
{
    if (ulExttimeChnNum >= kTimeChannels || ulExttimeMode > EXTTIME_MODE_R520) return kOutOfRange;
    // Receiver and transmitter of the channel get the same mode; TK3904_EXTTIME_RxchannelProSet
    // changes the receiver alone.
    return Sequence(ulTk3904Type)
        .write(kSelectedChannel, 1)
        .write(kRxMode + receiver(ulExttimeChnNum), ulExttimeMode)
        .write(kTxMode + transmitter(ulExttimeChnNum), ulExttimeMode)
        .write({0x5404, 0, 1}, 0)
        .result();
}

// Sets the enable, then the line values shared with DCLS, then the timing that only PpsTod uses.
// The DCLS flag is not cleared here; TK3904_EXTTIME_RxchannelProSet does that by writing both
// protocol bits.
uint32_t TK3904_EXTTIME_PpstodRxSet(uint32_t ulExttimeChnNum, uint32_t ulTk3904Type)
{
    if (ulExttimeChnNum >= kTimeChannels) return kOutOfRange;
    const uint32_t block = receiver(ulExttimeChnNum);
    return Sequence(ulTk3904Type)
        .write(kRxPpsTod + block, 1)
        .write(kRxLine, block)
        .write(kRxPpsTodTiming, block)
        .result();
}

uint32_t TK3904_EXTTIME_PpstodTxSet(uint32_t ulExttimeChnNum, uint32_t ulTk3904Type)
{
    if (ulExttimeChnNum >= kTimeChannels) return kOutOfRange;
    return Sequence(ulTk3904Type).write(kTxPpsTodSetUp, transmitter(ulExttimeChnNum)).result();
}

uint32_t TK3904_EXTTIME_DclsRxSet(uint32_t ulExttimeChnNum, uint32_t ulTk3904Type)
{
    if (ulExttimeChnNum >= kTimeChannels) return kOutOfRange;
    const uint32_t block = receiver(ulExttimeChnNum);
    return Sequence(ulTk3904Type).write(kRxDcls + block, 1).write(kRxLine, block).result();
}

// Channels 0 and 1 write all four output bits: 15 for state 1, otherwise 3, which clears the upper
// two. Channels from 2 on write only the lower two.
uint32_t TK3904_EXTTIME_DclsTxSet(uint32_t ulExttimeChnNum, uint32_t ulBoardMsState, uint32_t ulTk3904Type)
{
    if (ulExttimeChnNum >= kTimeChannels || ulBoardMsState > 1) return kOutOfRange;
    const uint32_t block = transmitter(ulExttimeChnNum);
    Sequence chip(ulTk3904Type);
    chip.write(kTxDclsSetUp, block);
    if (ulExttimeChnNum >= kPairDistance) return chip.write(kTxPpsOutput + block, kPpsOn).result();
    return chip.write(kTxOutputs + block, ulBoardMsState == 1 ? 15 : kPpsOn).result();
}

uint32_t TK3904_EXTTIME_InputPpstodDl2slBisentSet(uint32_t ulExttimeChnNum, uint32_t ulTk3904Type)
{
    // The input side is channel 0 or 1, and its partner is two further on: channel 1 programs
    // receivers 1 and 3.
    if (ulExttimeChnNum >= kPairDistance) return kOutOfRange;
    return Sequence(ulTk3904Type)
        .write(kBisentInput, receiver(ulExttimeChnNum))
        .write(kBisentInputPartner, receiver(ulExttimeChnNum + kPairDistance))
        .result();
}

uint32_t TK3904_EXTTIME_OutputPpstodDl2slBisentSet(uint32_t ulExttimeChnNum, uint32_t ulTk3904Type)
{
    // Mirror image of the input side: the caller names the upper channel, and channel 3 has
    // transmitter 1 as its partner.
    if (ulExttimeChnNum < kPairDistance || ulExttimeChnNum >= kTimeChannels) return kOutOfRange;
    return Sequence(ulTk3904Type)
        .write(kBisentOutput, transmitter(ulExttimeChnNum))
        .write(kBisentOutputPartner, transmitter(ulExttimeChnNum - kPairDistance))
        .result();
}

uint32_t TK3904_EXTTIME_TxDlySet(uint32_t ulExttimeChnNum, uint8_t ucProtype, uint8_t ucDelayValue,
                                 uint32_t ulTk3904Type)
{
    if (ulExttimeChnNum >= kTimeChannels || ucProtype > EXTTIME_MODE_DCLS) return kOutOfRange;
    // For DCLS the delay is ignored, and the call succeeds without touching the chip.
    if (ucProtype == EXTTIME_MODE_DCLS) return kOk;
    constexpr double kStepNs = 6.43;
    const uint32_t block = transmitter(ulExttimeChnNum);
    // The delay is cut down to whole steps: 100 / 6.43 = 15.55 gives 15. The largest input, 255,
    // gives 39, well within the 8-bit field. The pulse must follow the write, since it loads the
    // value.
    return Sequence(ulTk3904Type)
        .write(kTxDelay + block, static_cast<uint32_t>(ucDelayValue / kStepNs))
        .pulse(kTxLoadDelay + block)
        .result();
}

uint32_t TK3904_EXTTIME_TxFormatSet(uint32_t ulExttimeChnNum, uint8_t ucDataNum, uint32_t ulTk3904Type)
{
    if (ulExttimeChnNum >= kTimeChannels) return kOutOfRange;
    return Sequence(ulTk3904Type).write(kTxFormat + transmitter(ulExttimeChnNum), ucDataNum).result();
}

uint32_t TK3904_EXTTIME_PpsTxSet(uint32_t ulExttimeChnNum, uint32_t ulExtPortMode, uint32_t ulTk3904Type)
{
    if (ulExttimeChnNum >= kTimeChannels) return kOutOfRange;
    return Sequence(ulTk3904Type)
        .write(kTxPpsOutput + transmitter(ulExttimeChnNum), ulExtPortMode != 0 ? kPpsOn : 0)
        .result();
}

uint32_t TK3904_EXTTIME_RxchannelProSet(uint32_t ulExttimeChnNum, uint32_t ulExttimeFormat,
                                        uint32_t ulTk3904Type)
{
    if (ulExttimeChnNum >= kTimeChannels || ulExttimeFormat > EXTTIME_MODE_R520) return kOutOfRange;
    const uint32_t block = receiver(ulExttimeChnNum);
    // Formats other than PpsTod, R520 included, are received under the DCLS protocol, while the
    // mode field keeps the exact format.
    const uint32_t protocol = ulExttimeFormat == EXTTIME_MODE_PPSTOD ? kPpsTodProtocol : kDclsProtocol;
    return Sequence(ulTk3904Type)
        .write(kRxMode + block, ulExttimeFormat)
        .write(kRxProtocol + block, protocol)
        .result();
}

uint32_t TK3904_EXTTIME_TxDefaultSet(uint32_t ulExttimeChnNum, uint32_t ulTk3904Type)
{
    if (ulExttimeChnNum >= kTimeChannels) return kOutOfRange;
    const uint32_t block = transmitter(ulExttimeChnNum);
    // Channels 0 and 3 start as DCLS and the others as PpsTod. The outputs are off afterwards and
    // the link flags cleared, so call this before the set-up functions.
    const bool dcls = ulExttimeChnNum == 0 || ulExttimeChnNum == 3;
    return Sequence(ulTk3904Type)
        .write(kTxMode + block, dcls ? EXTTIME_MODE_DCLS : EXTTIME_MODE_PPSTOD)
        .write(kTxProtocol + block, dcls ? kDclsProtocol : kPpsTodProtocol)
        .write(kTxOutputs + block, 0)
        .result();
}

uint32_t TK3904_EXTTIME_RXDefaultSet(uint32_t ulExttimeChnNum, uint32_t ulTk3904Type)
{
    if (ulExttimeChnNum >= kTimeChannels) return kOutOfRange;
    // Clears seven bits at once, among them kRxDcls, kRxBisent and the partner's link flag in bit
    // 5.
    return Sequence(ulTk3904Type).write(kRxEnables + receiver(ulExttimeChnNum), 0).result();
}

uint32_t TK3904_EXTTIME_ChannelSelectSet(uint32_t ulExttimeChnNum, uint32_t ulTk3904Type)
{
    if (ulExttimeChnNum >= kTimeChannels) return kOutOfRange;
    return Sequence(ulTk3904Type).write(kSelectedChannel, ulExttimeChnNum).result();
}

uint32_t TK3904_STG_ChannelSelectSet(uint32_t ulstgChnNum, uint32_t ulTk3904Type)
{
    if (ulstgChnNum >= TK3904_REFSRC_MAX) return kOutOfRange;
    return Sequence(ulTk3904Type).write(kT0ASource, ulstgChnNum).result();
}

uint32_t TK3904_EXT_ChannelRxModeSlaveSet(uint32_t ulPort, uint32_t ulExtPortMode, uint32_t ulTk3904Type)
{
    return set_port(kSlaveReceiver, ulPort, ulExtPortMode, ulTk3904Type);
}

uint32_t TK3904_EXT_ChannelRxModeMasterSet(uint32_t ulPort, uint32_t ulExtPortMode, uint32_t ulTk3904Type)
{
    return set_port(kMasterReceiver, ulPort, ulExtPortMode, ulTk3904Type);
}

uint32_t TK3904_EXT_ChannelTxModeMasterSet(uint32_t ulPort, uint32_t ulExtPortMode, uint32_t ulTk3904Type)
{
    return set_port(kMasterTransmitter, ulPort, ulExtPortMode, ulTk3904Type);
}

uint32_t TK3904_EXT_ChannelTxModeSlaveSet(uint32_t ulPort, uint32_t ulExtPortMode, uint32_t ulTk3904Type)
{
    return set_port(kSlaveTransmitter, ulPort, ulExtPortMode, ulTk3904Type);
}

uint32_t TK3904_EXTTIME_RxUtcGspLeapGet(uint32_t ulExttimeChnNum, uint8_t *pucUtcTime, uint32_t ulTk3904Type)
{
    if (pucUtcTime == nullptr) return kNullPointer;
    if (ulExttimeChnNum >= kTimeChannels) return kOutOfRange;
    Sequence chip(ulTk3904Type);
    // pucUtcTime needs room for two bytes. Both are written even when a read fails, so check the
    // result before using them.
    pucUtcTime[0] = low_byte(chip.read(kRxLeapSeconds + receiver(ulExttimeChnNum)));
    // The digit arrives as a character: '7' (0x37) is stored as 7. A failed read gives 0, which is
    // stored as 208.
    pucUtcTime[1] = static_cast<uint8_t>(chip.read(kRxLeapDigit + receiver(ulExttimeChnNum)) - '0');
    return chip.result();
}

uint32_t TK3904_EXTTIME_ChannelSelectGet(uint32_t /*ulSelected*/, uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).touch(kSelectedChannel).result();
}

uint32_t TK3904_EXTTIME_TxFormatGet(uint32_t ulExttimeChnNum, uint8_t /*ucDataNum*/, uint32_t ulTk3904Type)
{
    if (ulExttimeChnNum >= kTimeChannels) return kOutOfRange;
    return Sequence(ulTk3904Type).touch(kTxFormat + transmitter(ulExttimeChnNum)).result();
}

uint32_t TK3904_EXTTIME_RxSecondtimeGet(uint32_t ulExttimeChnNum, uint8_t ucOffset, uint8_t /*ucTime*/,
                                        uint32_t ulTk3904Type)
{
    // Each register holds one byte of the message, so offset 5 is register 0x85 of the receiver's
    // block.
    return touch_receiver(ulExttimeChnNum, kRxMessage + ucOffset, ulTk3904Type);
}

uint32_t TK3904_EXTTIME_RxTimevalidGet(uint32_t ulExttimeChnNum, uint8_t ucOffset, uint8_t /*ucValid*/,
                                       uint32_t ulTk3904Type)
{
    return touch_receiver(ulExttimeChnNum, kRxMessage + ucOffset, ulTk3904Type);
}

uint32_t TK3904_EXTTIME_RxPortvalidGet(uint32_t ulExttimeChnNum, uint8_t /*ucValid*/, uint32_t ulTk3904Type)
{
    return touch_receiver(ulExttimeChnNum, kRxPortValid, ulTk3904Type);
}

uint32_t TK3904_EXTTIME_DclslocGet(uint32_t ulExttimeChnNum, uint8_t /*ucLoc*/, uint32_t ulTk3904Type)
{
    return touch_receiver(ulExttimeChnNum, kRxDclsLoss, ulTk3904Type);
}

uint32_t TK3904_EXTTIME_RxchannelProenGet(uint32_t ulExttimeChnNum, uint8_t /*ucProtocol*/,
                                          uint32_t ulTk3904Type)
{
    return touch_receiver(ulExttimeChnNum, kRxProtocol, ulTk3904Type);
}
