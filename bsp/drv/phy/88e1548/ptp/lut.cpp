/*
 * Reads, writes and edits the 16 entries of the look-up tables in a port's ingress and egress PTP
 * blocks. An entry is a key, valid bits and an action word, which read_entry and write_entry move
 * as seven registers; the public functions check the index before they call them. The adjust
 * functions turn a field name and a value into bits at the field's position, and callers OR these
 * together into whole words. No entry is kept in memory between calls, so an edit reads the
 * registers, changes the words and writes all of them back.
 */
#include "bsp/drv/phy/88e1548/ptp/lut.hpp"

#include <iterator>

#include "bsp/phy/88e1548_ptp/lut.h"
#include "bsp/support/wrapping.hpp"

using namespace bsp;
using namespace bsp::phy1548;
using namespace bsp::phy1548::ptp;

namespace {

// By ePHY1548_PTP_KEY and by ePHY1548_PTP_1STEP_LUT_ACT.
constexpr uint8_t lut_key_pos[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                   12, 13, 14, 15, 16, 24, 28, 32, 47, 48, 8};
// Widths in bits, in the same order as lut_key_pos. Name 19 has position 32 and width 3, so it
// covers bits 32 to 34; the last name covers bits 8 to 15, which names 8 to 15 also address
// singly.
constexpr uint8_t lut_key_size[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 8, 4, 4, 3, 1, 16, 8};
// Positions 9, 12 and 15 appear twice, so two different names can set the same action bit.
constexpr uint8_t lut_act_pos[] = {8, 9, 10, 11, 13, 14, 0, 15, 9, 12, 15, 12, 6, 5};

/// The match registers of one entry.
enum MatchWord { kKeyLow, kKeyHigh, kKeyTop, kValidLow = 4, kValidHigh, kValidTop, kMatchWords = 8 };

uint32_t match_register(uint32_t block, int index, MatchWord word)
{
    // Entries lie 8 registers apart although six are used; words 3 and 7 are skipped. The low
    // valid word of entry 2 is at offset 8 * 2 + 4 = 20 from the start of the matches.
    return block + kLutMatches + kMatchWords * index + word;
}

uint32_t action_register(uint32_t block, int index)
{
    return block + kLutActions + index;
}

bool in_table(int index)
{
    // The public functions take a signed index, so negative values have to be refused too.
    return index >= 0 && index < kLutEntries;
}

constexpr uint32_t low_word(uint64_t value)
{
    return static_cast<uint32_t>(value);
}

uint32_t read_entry(const Unit &unit, uint32_t block, int index, LutEntry &entry)
{
    FirstFailure failure;
    const auto read = [&](MatchWord word) {
        uint32_t value = 0;
        failure.add(unit.read(match_register(block, index, word), value));
        return value;
    };
    // Separate statements fix the order of the two reads, which the operands of a single OR would
    // not. A failed read does not stop the later ones, so the entry is filled in either way and
    // the result must be checked before it is used.
    entry.key = uint64_t{read(kKeyHigh)} << 32;
    entry.key |= read(kKeyLow);
    entry.key_top = read(kKeyTop);
    entry.valid = uint64_t{read(kValidHigh)} << 32;
    entry.valid |= read(kValidLow);
    entry.valid_top = read(kValidTop);
    failure.add(unit.read(action_register(block, index), entry.action));
    return failure.result();
}

}  // namespace

uint32_t ptp::write_entry(const Unit &unit, uint32_t block, int index, const LutEntry &entry)
{
    // The calls below stand in a braced list, which C++ evaluates from left to right; as ordinary
    // function arguments the writes could run in another order.
    const auto write = [&](MatchWord word, uint64_t value) {
        return unit.write(match_register(block, index, word), low_word(value));
    };
    // The old action stays until the new match is complete.
    return combined({
        write(kKeyLow, entry.key),
        write(kKeyHigh, entry.key >> 32),
        write(kKeyTop, entry.key_top),
        write(kValidLow, entry.valid),
        write(kValidHigh, entry.valid >> 32),
        write(kValidTop, entry.valid_top),
        unit.write(action_register(block, index), entry.action),
    });
}

uint64_t PHY88E1548_PTP_LutKeyAdjust(PHY1548_PTP_KEY_E name, uint64_t value)
{
    // The value is widened before the shift because positions go up to 48. It is cut to 32 bits
    // but not to the field's width, so a larger value spills into neighbouring fields. An unknown
    // name gives 0, which adds nothing to an OR.
    return name < std::size(lut_key_pos) ? uint64_t{low_word(value)} << lut_key_pos[name] : 0;
}

uint64_t PHY88E1548_PTP_LutVldAdjust(PHY1548_PTP_KEY_E name)
{
    // Ones over the whole field: width 4 at position 24 gives 15 << 24 = 0xF000000.
    return name < std::size(lut_key_size) ? PHY88E1548_PTP_LutKeyAdjust(name, bit(lut_key_size[name]) - 1)
                                          : 0;
}

uint64_t PHY88E1548_PTP_LutActAdjust(PHY1548_PTP_1STEP_LUT_ACT_E name, uint64_t value)
{
    return name < std::size(lut_act_pos) ? uint64_t{low_word(value)} << lut_act_pos[name] : 0;
}

uint32_t PHY88E1548_PTP_PrgmLutEntry(PHY1548_PTP_HANDLE handle, uint32_t port, int64_t lut_key,
                                     int64_t lut_valid, int lut_key_upper, int lut_valid_upper,
                                     int64_t lut_action, int16_t lut_index, int path)
{
    const Unit unit(handle, port);
    if (!in_table(lut_index)) return unit.bad_argument();
    // Here path is the register base of the block, as block_base returns it, and the low 32 bits
    // of the action are used.
    return write_entry(unit, path, lut_index,
                       {.key = static_cast<uint64_t>(lut_key),
                        .valid = static_cast<uint64_t>(lut_valid),
                        .key_top = as_unsigned(lut_key_upper),
                        .valid_top = as_unsigned(lut_valid_upper),
                        .action = low_word(lut_action)});
}

uint32_t PHY88E1548_PTP_ReadLutEntry(PHY1548_PTP_HANDLE handle, uint32_t port, int64_t *lut_key,
                                     int64_t *lut_valid, int *lut_key_top, int *lut_valid_top,
                                     int64_t *lut_action, int16_t lut_index, int path)
{
    const Unit unit(handle, port);
    if (!in_table(lut_index)) return unit.bad_argument();
    if (lut_key == nullptr || lut_valid == nullptr || lut_key_top == nullptr || lut_valid_top == nullptr ||
        lut_action == nullptr) {
        return PHY1548_PTP_RET_PARANULL;
    }
    LutEntry entry;
    // The outputs below are assigned even when a read failed, so callers must look at the result
    // first.
    const uint32_t result = read_entry(unit, path, lut_index, entry);
    *lut_key = static_cast<int64_t>(entry.key);
    *lut_valid = static_cast<int64_t>(entry.valid);
    *lut_key_top = as_signed(entry.key_top);
    *lut_valid_top = as_signed(entry.valid_top);
    *lut_action = entry.action;
    return result;
}

uint32_t PHY88E1548_PTP_LutUpdate(PHY1548_PTP_HANDLE handle, uint32_t port, uint64_t delete_lut_key,
                                  uint64_t delete_lut_vld, uint64_t delete_lut_act, uint64_t add_lut_key,
                                  uint64_t add_lut_vld, uint64_t add_lut_act, int16_t lut_index, int path)
{
    const Unit unit(handle, port);
    if (!in_table(lut_index)) return unit.bad_argument();
    LutEntry entry;
    // Stops before any write, since writing back a partly read entry would damage it.
    if (const uint32_t failure = read_entry(unit, path, lut_index, entry)) return failure;
    // Bits are deleted before others are added, so a bit in both masks ends up set: 0110 with
    // delete 0010 and add 1010 becomes 1110. The two top words go back unchanged.
    entry.key = (entry.key & ~delete_lut_key) | add_lut_key;
    entry.valid = (entry.valid & ~delete_lut_vld) | add_lut_vld;
    entry.action = low_word((entry.action & ~delete_lut_act) | add_lut_act);
    return write_entry(unit, path, lut_index, entry);
}

uint32_t PHY88E1548_PTP_LutClear(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    const Unit unit(handle, port);
    // Checked once up front, ahead of 2 * 16 * 7 = 224 register writes.
    if (const uint32_t refused = unit.refusal()) return refused;
    FirstFailure failure;
    for (const uint32_t direction : {PHY1548_PTP_BLK_IGR, PHY1548_PTP_BLK_EGR}) {
        for (int index = 0; index < kLutEntries; ++index) {
            failure.add(write_entry(unit, block_base(port, direction), index, {}));
        }
    }
    return failure.result();
}

uint32_t PHY88E1548_PTP_LutClearUdp(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    if (const uint32_t refused = Unit(handle, port).refusal()) return refused;
    const uint64_t udp = PHY88E1548_PTP_LutVldAdjust(PHY1548_PTP_KEY_FlagUDP);
    // In entry 0 of the ingress table, clears the flag's key bit and sets its valid bit; the rest
    // of the entry stays.
    return PHY88E1548_PTP_LutUpdate(handle, port, udp, udp, 0, 0, udp, 0, 0,
                                    block_base(port, PHY1548_PTP_BLK_IGR));
}
