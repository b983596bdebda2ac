// The inputs of the chip's PLLs.
#include <iterator>

#include "bsp/clk/outputs.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/operations/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/operations/pll_index.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

// Chooses what the chip's PLLs follow and tunes how they follow it. Arguments are translated
// through small tables into a register field or a DSP word, which is then written with the engine
// locked. Choosing a T0 input takes two steps, the chip register and then a DSP command, while a
// T4 input needs the register alone. The source frequency goes to a DSP word instead of a chip
// register. Nothing chosen here is recorded in the engine's state.
constexpr Range kReferences{0, 19};

// The five-bit fields could hold 0 to 31; kReferences narrows that to the inputs accepted here.
constexpr ChipField kT0Reference[kT0Count] = {{0x1008, {0, 4}}, {0x1009, {0, 4}}, {0x100A, {0, 4}}};
constexpr ChipField kT4Reference[] = {{0x100B, {0, 4}}, {0x100C, {0, 4}}};
// There are fields for T0 indexes 0 and 1 only, so CLK_AUX_SetCompensate turns index 2 away
// although the source selection accepts it.
constexpr ChipField kDelayCompensation[] = {{0x1420, {0, 8}}, {0x1520, {0, 8}}};

constexpr uint32_t kSourceFrequencyWord = 0x803D;

struct SourceFrequency {
    uint16_t word;
    const char *failure_line;
};

// Indexed by ulSourceFre. Each row has its own failure line, so the log shows which of the two
// words could not be written.
constexpr SourceFrequency kSourceFrequencies[] = {
    {0, "CLK AUX SelectSourceFre: CLK DRV WriteDSP 1 return is %d\n"},
    {245, "CLK AUX SelectSourceFre: CLK DRV WriteDSP 2 return is %d\n"},
};

}  // namespace

// The register is written before the DSP is told. If the write fails, the DSP hears nothing of the
// new source; if the command fails, the register already holds it.
uint32_t CLK_AUX_SelectSystemSource(uint32_t ulT0Index, uint32_t ulSource)
{
    if (!kT0Indexes.has(ulT0Index) || !kReferences.has(ulSource))
        return bad_argument("CLK AUX SelectSystemSource: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX SelectSystemSource: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        const uint32_t code =
            write_field(kT0Reference[ulT0Index], ulSource,
                        "CLK AUX SelectSystemSource: CLK DRV WriteTK3904REG return is %d\n");
        if (code != kOk) return code;
        return send_command(Command::kSelectSystemSource, words(ulT0Index, ulSource),
                            "CLK AUX SelectSystemSource: CLK DRV SendDspCmd return is %d\n");
    });
}

uint32_t CLK_AUX_SelectExtPllSource(uint32_t ulT4Index, uint32_t ulSource)
{
    if (ulT4Index >= std::size(kT4Reference) || !kReferences.has(ulSource))
        return bad_argument("CLK AUX SelectExtPllSource: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX SelectExtPllSource: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        return write_field(kT4Reference[ulT4Index], ulSource,
                           "CLK AUX SelectExtPllSource: CLK DRV WriteTK3904REG return is %d\n");
    });
}

// RPLL and anything above it are refused, though CLK_AUX_GetPllStatus accepts RPLL. Converting an
// unchecked number to PLL_INDEX is well defined because the enum has a fixed underlying type.
uint32_t CLK_AUX_SelectSourceFre(uint32_t ulPllIndex, uint32_t ulSourceFre)
{
    if (PLL_INDEX{ulPllIndex} >= PLL_INDEX::RPLL || ulSourceFre >= std::size(kSourceFrequencies))
        return bad_argument("CLK AUX SelectSourceFre: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX SelectSourceFre: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        const SourceFrequency &frequency = kSourceFrequencies[ulSourceFre];
        return checked(CLK_DRV_WriteDSP(kSourceFrequencyWord, frequency.word), frequency.failure_line);
    });
}

// The index is checked inside the lock, so a bad one is reported as kOutOfRange only once the
// engine could be locked.
uint32_t CLK_AUX_SetCompensate(uint32_t ulT0Index, uint32_t ulDelayDiff)
{
    return with_engine_locked("CLK AUX SetCompensate: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        if (ulT0Index >= std::size(kDelayCompensation))
            return fail(kOutOfRange, "CLK AUX SetCompensate: CLK AUX SetCompensate\n");
        return write_field(kDelayCompensation[ulT0Index], ulDelayDiff,
                           "CLK AUX SetCompensate: CLK DRV WriteTK3904REG return is %d\n");
    });
}
