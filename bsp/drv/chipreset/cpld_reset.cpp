// Reset pulses on the CPLD's reset lines.
#include "bsp/chip_reset.h"
#include "bsp/drv/chipreset/pulse.hpp"
#include "bsp/drv/cpld/access.hpp"
#include "bsp/drv/cpld/id_map.hpp"
#include "bsp/drv/cpld/reset_lines.hpp"

using namespace bsp;
using namespace bsp::cpld;

uint32_t g_iCPLDResetChipWidth = kDefaultResetPulse;

namespace {

// An id's position tells its reset line, with eight lines to each bank.
constinit IdMap<8 * std::size(kResetBanks)> g_au32ChipBitMap;

}  // namespace

uint32_t CPLDRST_Cfg(const uint32_t *pu32ChipBitMap)
{
    return g_au32ChipBitMap.load(pu32ChipBitMap);
}

uint32_t CPLDRST_ResetChip(uint32_t u32ChipId)
{
    return CPLDRST_ResetChipWithDelay(u32ChipId, g_iCPLDResetChipWidth);
}

uint32_t CPLDRST_ResetChipWithDelay(uint32_t u32ChipId, uint32_t u32Delay)
{
    const auto index = g_au32ChipBitMap.find(u32ChipId);
    if (!index) return kFailed;
    const ResetBank &bank = kResetBanks[*index / 8];
    const uint32_t line = *index % 8;

    const uint8_t enables = direct.read(bank.write_enable);
    // The line's write enable has to be set before the line is pulled low, and it is cleared again
    // only after the line is back high.
    direct.write(bank.write_enable, with_bit(enables, line, true));
    const uint8_t lines = direct.read(bank.lines);
    direct.write(bank.lines, with_bit(lines, line, false));

    sleep_for_reset_pulse(u32Delay);

    direct.write(bank.lines, with_bit(lines, line, true));
    direct.write(bank.write_enable, with_bit(enables, line, false));
    return kOk;
}
