// The phase and frequency of the 8 kHz frames.
#include "bsp/clk/outputs.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/operations/common.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

constexpr Range kFrames{0, 18};
constexpr Range kFramesWithOwnWord{14, 17};

// DSP words and their fields.
constexpr uint32_t kSharedWord = 0x5118;
constexpr Bits kPhase{4, 5};
constexpr Bits kSharedFrequency{6, 6};
constexpr Bits kOwnFrequency{3, 3};
constexpr Bits kOwnSignedPhase{6, 7};  // counts from the lowest phase
constexpr int32_t kLowestSignedPhase = -1;
constexpr int32_t kHighestSignedPhase = 2;

constexpr uint32_t own_word(uint32_t frame)
{
    return 0x8050 - frame;
}

// Chip registers.
constexpr ChipField kMasterToSlavePhase{0x5118, {0, 7}};
constexpr ChipField kPhaseStrobe{0x5109, {1, 1}};

/// Changes a field of a DSP word, and clears the word's upper byte.
uint32_t update_word(uint32_t address, Bits field, uint32_t value, const char *read_failure_line,
                     const char *write_failure_line)
{
    uint16_t word = 0;
    if (const uint32_t code = CLK_DRV_ReadDSP(address, &word)) return fail(code, read_failure_line);
    return checked(CLK_DRV_WriteDSP(address, field.replaced(low_byte(word), value)), write_failure_line);
}

uint32_t set_master_to_slave_phase(uint32_t phase)
{
    uint32_t code =
        write_field(kMasterToSlavePhase, phase,
                    "CLK AUX Set8kFramePhaseMasterToSlave: CLK DRV WriteTK3904REG 1 return is %d\n");
    if (code != kOk) return code;
    code = write_field(kPhaseStrobe, 1,
                       "CLK AUX Set8kFramePhaseMasterToSlave: CLK DRV WriteTK3904REG 2 return is %d\n");
    if (code != kOk) return code;
    return write_field(kPhaseStrobe, 0,
                       "CLK AUX Set8kFramePhaseMasterToSlave: CLK DRV WriteTK3904REG 3 return is %d\n");
}

}  // namespace

uint32_t CLK_AUX_Set8kFramePhase(uint32_t ulIndex, uint32_t ulPhase)
{
    if (!kFrames.has(ulIndex) || ulPhase > kPhase.largest())
        return bad_argument("CLK AUX Set8kFramePhase: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX Set8kFramePhase: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        if (kFramesWithOwnWord.has(ulIndex)) {
            return update_word(own_word(ulIndex), kPhase, ulPhase,
                               "CLK AUX Set8kFramePhase: CLK DRV ReadDSP 1 return is %d\n",
                               "CLK AUX Set8kFramePhase: CLK DRV WriteDSP 1 return is %d\n");
        }
        return update_word(kSharedWord, kPhase, ulPhase,
                           "CLK AUX Set8kFramePhase: CLK DRV ReadDSP 2 return is %d\n",
                           "CLK AUX Set8kFramePhase: CLK DRV WriteDSP 2 return is %d\n");
    });
}

uint32_t CLK_AUX_SetFrameFre(uint32_t ulIndex, uint32_t ulFrameFre)
{
    if (!kFrames.has(ulIndex) || ulFrameFre > kSharedFrequency.largest())
        return bad_argument("CLK AUX SetFrameFre: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX SetFrameFre: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        if (kFramesWithOwnWord.has(ulIndex)) {
            return update_word(own_word(ulIndex), kOwnFrequency, ulFrameFre,
                               "CLK AUX SetFrameFre: CLK DRV ReadDSP 1 return is %d\n",
                               "CLK AUX SetFrameFre: CLK DRV WriteDSP 1 return is %d\n");
        }
        return update_word(kSharedWord, kSharedFrequency, ulFrameFre,
                           "CLK AUX SetFrameFre: CLK DRV ReadDSP 2 return is %d\n",
                           "CLK AUX SetFrameFre: CLK DRV WriteDSP 2 return is %d\n");
    });
}

uint32_t CLK_AUX_Set8kFramePhaseFP8K14TO17(uint32_t ulIndex, int32_t slPhase)
{
    if (!kFramesWithOwnWord.has(ulIndex) || slPhase < kLowestSignedPhase || slPhase > kHighestSignedPhase)
        return bad_argument("CLK AUX Set8kFramePhaseFP8K14TO17: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX Set8kFramePhaseFP8K14TO17:CLKCBB SEM DRV NOT INSTALL \n", [&] {
        return update_word(own_word(ulIndex), kOwnSignedPhase,
                           static_cast<uint32_t>(slPhase - kLowestSignedPhase),
                           "CLK AUX Set8kFramePhaseFP8K14TO17: CLK DRV ReadDSP return is %d\n",
                           "CLK AUX Set8kFramePhaseFP8K14TO17: CLK DRV WriteDSP return is %d\n");
    });
}

uint32_t CLK_AUX_Set8kFramePhaseMasterToSlave(int32_t ulPhase)
{
    return with_engine_locked("CLK AUX Set8kFramePhaseMasterToSlave: CLKCBB SEM DRV NOT INSTALL \n",
                              [&] { return set_master_to_slave_phase(static_cast<uint32_t>(ulPhase)); });
}
