// The recovered-clock outputs by chip number. Every access to the clock control register is made twice.
#include "bsp/drv/phy/88e1548/board/board_phy.hpp"
#include "bsp/phy/88e1548_board.h"

using namespace bsp;
using namespace bsp::phy1548;

namespace {

constexpr int kRounds = 2;

bool read_control(BoardPhy &phy, uint16_t &word)
{
    bool good = true;
    for (int round = 0; round < kRounds; ++round) {
        phy.select(kGeneralPage);
        good &= phy.read(clocks::kControl1548, word);
    }
    return good;
}

void release_output(BoardPhy &phy, uint32_t output)
{
    uint16_t word = 0;
    if (!read_control(phy, word) || clocks::kOutput.of(word) != output) return;
    for (int round = 0; round < kRounds; ++round)
        phy.write(clocks::kControl1548, clocks::kOutput.replaced(word, 0));
}

void drive_output(BoardPhy &phy, uint32_t output, uint32_t frequency)
{
    uint16_t word = 0;
    if (!read_control(phy, word)) return;
    word = clocks::kFrequency.replaced(clocks::kOutput.replaced(word, output), frequency);
    for (int round = 0; round < kRounds; ++round) {
        phy.select(kGeneralPage);
        phy.write(clocks::kControl1548, word);
    }
}

}  // namespace

uint32_t PHY88E1548_SyncOutRclkCfg_Simple(uint32_t ulLinkNum, uint32_t ulPortIndex, uint32_t ulRclkNum,
                                          uint32_t ulRclkRreq)
{
    if (ulLinkNum >= kChipCount || ulPortIndex >= kPortsPerChip || ulRclkNum > clocks::kOutput.largest() ||
        ulRclkRreq > 1)
        return PHY1548_RET_PARAERR;

    BoardPhy target(ulLinkNum, ulPortIndex);
    uint32_t result = kOk;
    for (uint32_t port = 0; port < kPortsPerChip; ++port) {
        if (port == ulPortIndex) {
            release_output(target, ulRclkNum);
        } else {
            BoardPhy other(ulLinkNum, port);
            release_output(other, ulRclkNum);
            result |= other.leave();
        }
    }
    drive_output(target, ulRclkNum, ulRclkRreq);
    return result | target.leave();
}

uint32_t PHY88E1548_SyncOutRclkCfgCheck_Simple(uint32_t ulLinkNum, uint32_t ulPortIndex, uint32_t *pulRclkNum,
                                               uint32_t *pulRclkRreq)
{
    if (ulLinkNum >= kChipCount || ulPortIndex >= kPortsPerChip || pulRclkNum == nullptr ||
        pulRclkRreq == nullptr)
        return PHY1548_RET_PARAERR;
    BoardPhy phy(ulLinkNum, ulPortIndex);
    uint16_t word = 0;
    read_control(phy, word);
    *pulRclkNum = clocks::kOutput.of(word);
    *pulRclkRreq = clocks::kFrequency.of(word);
    return phy.leave();
}
