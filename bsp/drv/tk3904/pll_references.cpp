/*
 * Points a PLL at a reference clock and loads the pair of input dividers that belongs to it. The
 * public source setters pass a fixed PLL type to select_reference, which finds the register block,
 * source field and divider table in kPlls. It reads the dividers now in the chip, rewrites them if
 * they differ, and selects the source last. Nothing is cached in memory, so the chip's registers
 * are the only record of the current choice.
 */
#include <iterator>

#include "bsp/drv/tk3904/registers.hpp"
#include "bsp/tk3904/pll.h"

using namespace bsp;
using namespace bsp::tk3904;

// The row is the caller's uldivquotiety. The first number goes into a 14-bit field and the second
// into a 13-bit one, so new rows must stay within 0x3FFF and 0x1FFF.
const uint16_t g_ausT0DivQuoti[10][2] = {
    {0x2000, 0x4},    {0x2000, 0x304},  {0x2000, 0x400},  {0x2000, 0x9C4},  {0x2001, 0x12FC},
    {0x2001, 0x186A}, {0x2002, 0x1000}, {0x2002, 0x12FC}, {0x2002, 0x1388}, {0x2005, 0x186A},
};

const uint16_t g_ausT4DivQuoti[10][2] = {
    {0x2000, 0x1},   {0x2000, 0xC1},   {0x2000, 0x100},  {0x2000, 0x271},  {0x2000, 0x97E},
    {0x2000, 0xC35}, {0x2000, 0x1000}, {0x2000, 0x12FC}, {0x2002, 0x1388}, {0x0005, 0x186A},
};

namespace {

constexpr Field kT4WorkMode{0x1010, 0, 5};

struct Pll {
    uint32_t block;
    Field source;
    // The span carries its table's length, so the row check follows if a table grows.
    std::span<const uint16_t[2]> dividers;
};

/// In the order of PLL_TYPE.
constexpr Pll kPlls[] = {
    {kT4ABlock, {0x100B, 0, 4}, g_ausT4DivQuoti}, {kT4BBlock, {0x100C, 0, 4}, g_ausT4DivQuoti},
    {kT0ABlock, kT0ASource, g_ausT0DivQuoti},     {kT0BBlock, kT0BSource, g_ausT0DivQuoti},
    {kT0CBlock, kT0CSource, g_ausT0DivQuoti},
};

uint32_t select_reference(PLL_TYPE type, uint32_t reference, uint32_t row, uint32_t chip_type)
{
    // The type isn't checked here, as callers pass fixed enumerators; kPlls must keep their order.
    const Pll &pll = kPlls[type];
    if (reference >= TK3904_REFSRC_MAX || row >= pll.dividers.size()) return kOutOfRange;
    const auto &[first, second] = pll.dividers[row];

    uint32_t first_now = 0;
    uint32_t second_now = 0;
    // If the present dividers can't be read, nothing is written and the old reference stays.
    if (TK3904_PLL_DivQuotietyGet(type, &first_now, &second_now, chip_type) != kOk) return kSequenceFailed;

    Sequence chip(chip_type);
    // One differing number rewrites both: T0 row 0 to row 1 changes only 4 to 0x304, yet 0x2000 is
    // written again. Equal rows skip the step.
    if (first != first_now || second != second_now)
        chip.note(TK3904_PLL_DivQuotietySet(type, first, second, chip_type));
    // Comes after the dividers so that the new reference doesn't meet the old ones.
    return chip.write(pll.source, reference).result();
}

}  // namespace

uint32_t TK3904_PLL_DivQuotietyGet(uint32_t ulPllType, uint32_t *pulFirDivQuito, uint32_t *pulSecDivQuito,
                                   uint32_t ulTk3904Type)
{
    if (pulFirDivQuito == nullptr || pulSecDivQuito == nullptr) return kNullPointer;
    if (ulPllType >= std::size(kPlls)) return kOutOfRange;
    const uint32_t block = kPlls[ulPllType].block;
    // For T0B this reads 0x1508 and 0x1509.
    return read_both(kFirstDivider + block, *pulFirDivQuito, kSecondDivider + block, *pulSecDivQuito,
                     ulTk3904Type);
}

uint32_t TK3904_PLL_DivQuotietySet(uint32_t ulPllType, uint16_t usFirDivQuotiety, uint16_t usSecDivQuotiety,
                                   uint32_t ulTk3904Type)
{
    if (ulPllType >= std::size(kPlls)) return kOutOfRange;
    const uint32_t block = kPlls[ulPllType].block;
    return Sequence(ulTk3904Type)
        .write(kFirstDivider + block, usFirDivQuotiety)
        .write(kSecondDivider + block, usSecDivQuotiety)
        .result();
}

uint32_t TK3904_SYSPLL_T0A_RefsrcSet(uint32_t refsource, uint32_t uldivquotiety, uint32_t ulTk3904Type)
{
    return select_reference(T0APLL, refsource, uldivquotiety, ulTk3904Type);
}

uint32_t TK3904_SYSPLL_T0B_RefsrcSet(uint32_t refsource, uint32_t uldivquotiety, uint32_t ulTk3904Type)
{
    return select_reference(T0BPLL, refsource, uldivquotiety, ulTk3904Type);
}

uint32_t TK3904_SYSPLL_T0C_RefsrcSet(uint32_t refsource, uint32_t uldivquotiety, uint32_t ulTk3904Type)
{
    return select_reference(T0CPLL, refsource, uldivquotiety, ulTk3904Type);
}

uint32_t TK3904_T4A_Refsrc_Set(uint32_t ulrefsrc, uint32_t uldivquotiety, uint32_t ulTk3904Type)
{
    return select_reference(T4APLL, ulrefsrc, uldivquotiety, ulTk3904Type);
}

uint32_t TK3904_T4B_RefsrcSet(uint32_t ulrefsrc, uint32_t uldivquotiety, uint32_t ulTk3904Type)
{
    return select_reference(T4BPLL, ulrefsrc, uldivquotiety, ulTk3904Type);
}

uint32_t TK3904_T4_PllWorkModeSet(uint32_t ulT4PllWorkMode, uint32_t ulTk3904Type)
{
    if (ulT4PllWorkMode > T4_MODE_DDS) return kOutOfRange;
    // The two values are complements within six bits: 0x03 sets bits 0 to 1, 0x3C bits 2 to 5.
    return Sequence(ulTk3904Type).write(kT4WorkMode, ulT4PllWorkMode == T4_MODE_DPLL ? 0x03 : 0x3C).result();
}
