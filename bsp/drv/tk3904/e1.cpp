/*
 * Sets up the two E1 ports and serves their clock outputs, S1 bytes, AIS and alarms. A port number
 * becomes three register bases, and fields are given relative to a base, so one table or
 * expression serves both ports. Accesses run through a Sequence, which goes on after a failed step
 * and reports at the end. TK3904_FRAMER_Init runs the receive and transmit set-up and then a final
 * reset. Received bytes and alarm status are found through receiving_block, which swaps the
 * framers, while settings use the port's own number.
 */
#include "bsp/tk3904/e1.h"

#include "bsp/drv/tk3904/fields.hpp"

using namespace bsp;
using namespace bsp::tk3904;

namespace {

constexpr uint32_t kPorts = 2;

// A port has a line interface and two blocks of framer registers.
constexpr uint32_t liu(uint32_t port)
{
    return 0x41D + 6 * port;
}

constexpr uint32_t block_a(uint32_t port)
{
    return 0x3000 + 0x100 * port;
}

constexpr uint32_t block_b(uint32_t port)
{
    return 0x3200 + 0x200 * port;
}

// In a line interface.
constexpr Field kLineInputMode = flag(0, 3);
constexpr Field kLineOutputEnable = flag(3, 0);
constexpr Field kLineOutputMode = flag(3, 3);
constexpr Field kLineSendAis = flag(3, 5);

// In block A.
constexpr Field kReceiverReset = flag(0x001, 0);
constexpr Field kTransmitterReset = flag(0x001, 1);
constexpr Field kInputMode = flag(0x025, 1);

// In block B.
constexpr Field kCrc4Framing = flag(0x01D, 3);
constexpr Field kSaEnable = flag(0x01D, 5);
constexpr Field kSaTransmit{0x02B, 0, 7};  // plus a slot from Sa4 on
constexpr Field kOutputMode = flag(0x0D1, 0);
constexpr Field kFramerStatus{0x14C, 0, 7};
constexpr Field kSaReceived{0x15B, 0, 7};  // plus the slot
constexpr Field kSaUpdateGate = flag(0x1F2, 0);

constexpr uint32_t kSignalLossBit = 7;
constexpr uint32_t kAisBit = 6;
constexpr uint32_t kFrameLossBit = 5;

// clang-format off
constexpr FieldWrite kLineSetUp[] = {
    {flag(0, 0), 0}, {kLineOutputEnable, 0}, {kLineInputMode, 0}, {flag(0, 2), 0},
    {kLineOutputMode, 0}, {flag(3, 2), 0}, {{0, 12, 13}, 1}, {{5, 4, 5}, 0},
    {{1, 0, 4}, 22}, {{1, 5, 9}, 22}, {{1, 10, 14}, 0}, {{2, 0, 4}, 0},
    {flag(0, 1), 1}, {flag(3, 1), 1}, {flag(0, 1), 0}, {flag(3, 1), 0},
};
// clang-format on

/// Both lines' settings that depend on the board.
void set_up_lines(Sequence &chip, uint16_t board, uint32_t chip_type)
{
    const bool known_board = board == kSiblingBoard || board == kThisBoard;
    if (known_board) chip.write({liu(0), 8, 9}, board == kSiblingBoard ? 1 : 0);
    chip.write({liu(1), 8, 9}, 0).write(flag(liu(0), 5), 0).write(flag(liu(1), 5), 1);

    const auto tune = [&](uint32_t first, uint32_t second) {
        chip.write({liu(0) + 1, 0, 14}, first).write({liu(1) + 1, 0, 14}, second);
    };
    if (board == kSiblingBoard) tune(0x2B6, 0x339);
    if (board == kThisBoard && chip_type == TK3904_TYPEA) tune(0x3BF, 0x3BF);
    if (board == kThisBoard && chip_type == TK3904_TYPEB) tune(0x3FF, 0x3BF);
}

/// The chip holds S1 bytes in the opposite bit order.
constexpr uint8_t reversed(uint32_t byte)
{
    uint8_t result = 0;
    // Bit 0 of the result comes from bit 7 of the input and so on, so 0x13 becomes 0xC8. Reversing
    // twice gives the byte back, so the same function serves reading and sending.
    for (uint32_t number = 0; number < 8; ++number)
        result = with_bit(result, number, has_bit(byte, 7 - number));
    return result;
}

/// The receiving side numbers the two framers the other way round.
constexpr uint32_t receiving_block(uint32_t channel)
{
    // Channel 0 reads from 0x3400 and channel 1 from 0x3200. The channel must already be below 2,
    // or the unsigned subtraction wraps.
    return block_b(1 - channel);
}

/// Channels 2 and 3 are known but have no framer.
constexpr uint8_t refusal_of(uint32_t channel)
{
    return channel <= 3 ? kOutOfRange : kFailed;
}

}  // namespace

uint32_t TK3904_LIU_IntfInit(uint32_t ulTk3904Type)
{
    // The table clears the output enable and the input and output modes of each line, so these
    // have to be set after this call.
    return Sequence(ulTk3904Type).write(kLineSetUp, liu(0)).write(kLineSetUp, liu(1)).result();
}

// Takes one channel, yet the board-dependent step writes both lines. The receive and transmit
// set-up each use their own reset, and the closing restart resets both directions again once all
// settings are in place. A failed step does not stop the rest.
uint32_t TK3904_FRAMER_Init(uint32_t ulFramerChn, uint16_t usBoardType, uint32_t ulTk3904Type)
{
    if (ulFramerChn >= kPorts) return kOutOfRange;
    const uint32_t a = block_a(ulFramerChn);
    const uint32_t b = block_b(ulFramerChn);
    // clang-format off
    const FieldWrite prepare[] = {
        {flag(b + 0x01D, 4), 0}, {flag(b + 0x03E, 7), 0}, {{b + 0x03E, 3, 4}, 0},
        {flag(a + 0x010, 2), 1}, {{b + 0x188, 0, 5}, 40},
    };
    const FieldWrite restart[] = {
        {kTransmitterReset + a, 1}, {kReceiverReset + a, 1}, {flag(a + 0x042, 0), 1},
        {flag(b + 0x01C, 2), 1}, {flag(b + 0x0D0, 0), 1},
        {kTransmitterReset + a, 0}, {kReceiverReset + a, 0}, {flag(a + 0x042, 0), 0},
    };
    // clang-format on

    Sequence chip(ulTk3904Type);
    chip.write(prepare);
    set_up_lines(chip, usBoardType, ulTk3904Type);
    chip.write({liu(ulFramerChn) + 2, 5, 10}, 29);
    // These calls use a Sequence of their own, so their failures reach this result only through
    // note.
    chip.note(TK3904_E1_RxIntfSet(ulFramerChn, ulTk3904Type));
    chip.note(TK3904_E1_TxIntfSet(ulFramerChn, ulTk3904Type));
    return chip.write(restart).result();
}

// The first and last entries of the table hold the receiver in reset while its fields change, so
// they must stay at the ends. Register 0x214 has no base added and is therefore the same for both
// channels.
uint32_t TK3904_E1_RxIntfSet(uint32_t ulChnNum, uint32_t ulTk3904Type)
{
    if (ulChnNum >= kPorts) return kOutOfRange;
    const uint32_t a = block_a(ulChnNum);
    const uint32_t b = block_b(ulChnNum);
    // clang-format off
    const FieldWrite set_up[] = {
        {kReceiverReset + a, 1},
        {flag(a + 0x010, 0), 1}, {{b + 0x038, 0, 7}, 0x80}, {flag(a + 0x021, 1), 0}, {flag(0x214, 6), 1},
        {flag(b + 0x01D, 4), 0}, {kInputMode + a, TK3904_SYNC_2MBIT}, {{b + 0x01E, 6, 7}, 2},
        {kSaEnable + b, 1}, {{b + 0x01C, 6, 7}, 3}, {{b + 0x03E, 5, 6}, 3}, {flag(a + 0x022, 0), 1},
        {kReceiverReset + a, 0},
    };
    // clang-format on
    return Sequence(ulTk3904Type).write(set_up).result();
}

// Brackets the table with the transmitter's reset in the same way. It also turns on the CRC-4
// framing that TK3904_S1_ByteOutputSet insists on.
uint32_t TK3904_E1_TxIntfSet(uint32_t ulChnNum, uint32_t ulTk3904Type)
{
    if (ulChnNum >= kPorts) return kOutOfRange;
    const uint32_t a = block_a(ulChnNum);
    const uint32_t b = block_b(ulChnNum);
    // clang-format off
    const FieldWrite set_up[] = {
        {kTransmitterReset + a, 1},
        {flag(a + 0x010, 1), 1}, {flag(b + 0x045, 3), 1}, {kOutputMode + b, TK3904_SYNC_2MBIT},
        {kCrc4Framing + b, 1}, {{b + 0x03E, 0, 1}, 0}, {flag(a + 0x023, 0), 1}, {flag(b + 0x021, 5), 0},
        {flag(a + 0x022, 0), 1}, {flag(a + 0x023, 0), 1}, {{b + 0x01C, 4, 5}, 3},
        {kTransmitterReset + a, 0},
    };
    // clang-format on
    return Sequence(ulTk3904Type).write(set_up).result();
}

uint8_t TK3904_S1_ByteGet(uint8_t ucChannel, uint8_t ucSlot, uint32_t ulTk3904Type)
{
    if (ucSlot > EXT_SLOT_SA8) return kFailed;
    if (ucChannel >= kPorts) return refusal_of(ucChannel);
    Sequence chip(ulTk3904Type);
    const uint16_t byte = chip.read(kSaReceived + receiving_block(ucChannel) + ucSlot);
    if (chip.failed()) return kFailed;
    return reversed(byte);
}

uint32_t TK3904_S1_ByteOutputSet(uint8_t ucChannel, uint8_t ucS1Byte, uint8_t ucSlot, uint32_t ulTk3904Type)
{
    if (ucChannel >= kPorts) return kFailed;
    const uint32_t b = block_b(ucChannel);
    Sequence chip(ulTk3904Type);
    // A failed read gives 0 and so ends here too. A failed enable write alone does not, but its
    // code stays in the sequence and shows in the final status.
    if (chip.write(kSaEnable + b, 1).read(kCrc4Framing + b) != 1) return kFailed;

    // Only the low four bits count, and the multiplication copies them into both halves: 0x02
    // gives 0x22, which goes to the chip reversed as 0x44.
    const uint8_t byte = reversed((ucS1Byte & 0x0FU) * 0x11);
    // The gate is 1 while the slots are rewritten and 0 at the end. A slot above Sa8 rewrites none
    // but still passes through both gate writes.
    chip.write(kSaUpdateGate + b, 1);
    if (ucSlot <= EXT_SLOT_SA8) {
        for (uint32_t slot = EXT_SLOT_SA4; slot <= EXT_SLOT_SA8; ++slot) {
            // Slots that were not chosen get all ones, so choosing a single slot overwrites bytes
            // that an earlier call put into the others.
            chip.write(kSaTransmit + b + slot, ucSlot == EXT_SLOT_ALL || ucSlot == slot ? byte : 0xFF);
        }
    }
    return chip.write(kSaUpdateGate + b, 0).status();
}

uint8_t TK3904_EXIT_StateGet(uint8_t ucChannel, uint8_t /*ucAlmPara*/, uint8_t ucSet, uint8_t ucAISFlag,
                             uint8_t ucLOFFlag, uint32_t ulTk3904Type)
{
    if (ucChannel >= kPorts) return refusal_of(ucChannel);
    const Field field = kFramerStatus + receiving_block(ucChannel);
    Sequence chip(ulTk3904Type);
    const uint16_t status = chip.touch(field).read(field);
    if (chip.failed()) return kFailed;

    // Signal loss always raises the alarm. AIS and frame loss do so when their flag is 1 or when
    // ucSet is 0: with ucSet 1 and ucAISFlag 0, an AIS bit is ignored.
    const auto counts = [&](uint32_t alarm_bit, uint8_t wanted) {
        return has_bit(status, alarm_bit) && (wanted == 1 || ucSet == 0);
    };
    const bool alarm =
        has_bit(status, kSignalLossBit) || counts(kAisBit, ucAISFlag) || counts(kFrameLossBit, ucLOFFlag);
    // The sense is inverted: 0 reports an alarm, 1 none.
    return alarm ? 0 : 1;
}

uint32_t TK3904_2MMODE_OutputSet(uint8_t ucClkMode, uint32_t ulTk3904Type)
{
    if (ucClkMode > TK3904_SYNC_2MHZ) return kFailed;
    Sequence chip(ulTk3904Type);
    // Both ports get the same mode, each in its framer and in its line interface.
    for (uint32_t port = 0; port < kPorts; ++port) {
        chip.write(kLineOutputEnable + liu(port), 1)
            .write(kOutputMode + block_b(port), ucClkMode)
            .write(kLineOutputMode + liu(port), ucClkMode);
    }
    return chip.status();
}

uint32_t TK3904_EXTCLK_OutputDisable(uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type)
        .write(kLineOutputEnable + liu(0), 0)
        .write(kLineOutputEnable + liu(1), 0)
        .status();
}

uint32_t TK3904_2MMODE_OutputGet(uint8_t ucChannel, uint8_t /*ucClkMode*/, uint32_t ulTk3904Type)
{
    if (ucChannel >= kPorts) return kFailed;
    return Sequence(ulTk3904Type)
        .touch(kOutputMode + block_b(ucChannel))
        .touch(kLineOutputEnable + liu(0))
        .touch(kLineOutputEnable + liu(1))
        .status();
}

uint32_t TK3904_2MMODE_InputSet(uint8_t ucChannel, uint8_t ucClkMode, uint32_t ulTk3904Type)
{
    if (ucChannel >= kPorts || ucClkMode > TK3904_SYNC_2MHZ) return kFailed;
    // The mode goes to the line interface and to block A under the same port number, without the
    // swap used for received data.
    return Sequence(ulTk3904Type)
        .write(kLineInputMode + liu(ucChannel), ucClkMode)
        .write(kInputMode + block_a(ucChannel), ucClkMode)
        .status();
}

uint32_t TK3904_AIS_OutputSet(uint8_t ucChannel, uint8_t ucEnable, uint32_t ulTk3904Type)
{
    if (ucChannel >= kPorts) return kFailed;
    return Sequence(ulTk3904Type).write(kLineSendAis + liu(ucChannel), ucEnable).status();
}

uint8_t TK3904_AIS_OutputGet(uint8_t ucChannel, uint32_t ulTk3904Type)
{
    if (ucChannel >= kPorts) return kFailed;
    Sequence chip(ulTk3904Type);
    const uint16_t enabled = chip.read(kLineSendAis + liu(ucChannel));
    return low_byte(chip.failed() ? kFailed : enabled);
}
