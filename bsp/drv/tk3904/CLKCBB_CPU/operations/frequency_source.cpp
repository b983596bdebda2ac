// Where each T0 takes its frequency from.
#include "bsp/clk/acr.h"
#include "bsp/clk/old_osc.h"
#include "bsp/clk/sources.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/operations/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/operations/switches.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

constexpr Range kPacketSources{kSource1588, kSourceAcr};

constexpr Range kPhysicalInputs{0, 18};
constexpr uint32_t kRegistersPerInput = 32;

constexpr ChipField difference_high(uint32_t input)
{
    return {0x1105 + kRegistersPerInput * input, {0, 8}};
}

constexpr ChipField difference_low(uint32_t input)
{
    return {0x1106 + kRegistersPerInput * input, {0, 15}};
}

void enter_acr()
{
    g_stOldOsc.ModeChangeFlag = 1;
    CLK_FUNC_NotAcrToAcr();
}

uint32_t claim_packet_source(uint32_t t0)
{
    for (uint32_t other = 0; other < kT0Count; ++other) {
        if (other != t0 && kPacketSources.has(g_stState.ulFreqSourceType[other])) return kPacketSourceTaken;
    }
    CLKCBB_1588_T0 = t0;
    return send_command(Command::kSetPacketT0, words(t0),
                        "CLK AUX SetFreqSourceType: CLK DRV SendDspCmd 1 return is %d\n");
}

uint32_t set_source(uint32_t t0, uint32_t source)
{
    if (kPacketSources.has(source)) {
        if (const uint32_t code = claim_packet_source(t0)) return code;
    }
    if (source == kSource1588 && g_stState.ulAcrEnable == 1) source = kSourceAcr;

    const uint32_t code = send_command(Command::kSetFreqSourceType, words(t0, source),
                                       "CLK AUX SetFreqSourceType: CLK DRV SendDspCmd 2 return is %d\n");
    if (code != kOk || g_stState.ulFreqSourceType[t0] == source) return code;

    g_stState.ulFreqSourceType[t0] = source;
    note_mode_switch(t0);
    if (source == kSourceAcr) enter_acr();
    print(kChanges, "CLK AUX SetFreqSourceType,now ulFreqSourceType is:0x%x. ulT0Index = %d \n", source, t0);
    return kOk;
}

uint32_t set_acr_enable(uint32_t enable)
{
    g_stState.ulAcrEnable = enable;

    const uint32_t t0 = CLKCBB_1588_T0;
    const uint32_t wanted = enable == 1 ? kSourceAcr : kSource1588;
    uint32_t &source = g_stState.ulFreqSourceType[t0];
    if (!kPacketSources.has(source) || source == wanted) return kOk;

    const uint32_t code = send_command(Command::kSetFreqSourceType, words(t0, wanted),
                                       "CLK AUX SetAcrEnable: CLK DRV SendDspCmd return is %d\n");
    if (code != kOk) return code;

    source = wanted;
    if (source == kSourceAcr) {
        enter_acr();
        open_switch_window(t0);
    } else {
        note_mode_switch(t0);
    }
    print(kChanges, "CLK AUX SetAcrEnable,now AcrEnable is:0x%x,ulFreqSourceType is:0x%x.\n",
          g_stState.ulAcrEnable, source);
    return kOk;
}

/// The high register is read, but the host has always been given the low one alone.
uint32_t read_frequency_difference(uint32_t input, int32_t &difference)
{
    uint16_t high = 0;
    const uint32_t code = read_field(difference_high(input), high,
                                     "CLK AUX GetPhyFreqDiff: CLK DRV ReadTK3904REG H return is %d\n");
    if (code != kOk) return code;
    return read_field(difference_low(input), difference,
                      "CLK AUX GetPhyFreqDiff: CLK DRV ReadTK3904REG L return is %d\n");
}

}  // namespace

uint32_t CLK_AUX_SetFreqSourceType(uint32_t ulT0Index, uint32_t ulFreqSourceType)
{
    if (!kT0Indexes.has(ulT0Index) || !kFreqSources.has(ulFreqSourceType))
        return bad_argument("CLK AUX SetFreqSourceType: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX SetFreqSourceType:CLKCBB SEM DRV NOT INSTALL \n",
                              [&] { return set_source(ulT0Index, ulFreqSourceType); });
}

uint32_t CLK_AUX_GetFreqSourceType(uint32_t ulT0Index, uint32_t *pulFreSourceType)
{
    if (!kT0Indexes.has(ulT0Index) || pulFreSourceType == nullptr)
        return bad_argument("CLK AUX GetFreqSourceType: CLKCBB ERR PARA\n");
    return copy_locked(*pulFreSourceType, g_stState.ulFreqSourceType[ulT0Index],
                       "CLK AUX GetFreqSourceType:CLKCBB SEM DRV NOT INSTALL \n");
}

uint32_t CLK_AUX_SetAcrEnable(uint32_t ulEnable)
{
    if (!kOffOrOn.has(ulEnable)) return bad_argument("CLK AUX SetAcrEnable: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX SetAcrEnable:CLKCBB SEM DRV NOT INSTALL \n",
                              [&] { return set_acr_enable(ulEnable); });
}

uint32_t CLK_AUX_GetAcrEnable(uint32_t *pulEnable)
{
    if (pulEnable == nullptr) return bad_argument("CLK AUX GetAcrEnable: CLKCBB ERR PARA\n");
    return copy_locked(*pulEnable, g_stState.ulAcrEnable,
                       "CLK AUX GetAcrEnable:CLKCBB SEM DRV NOT INSTALL \n");
}

uint32_t CLK_AUX_GetCurrentDA(uint32_t ulT0Index, int32_t *slCurrentDA)
{
    if (!kT0Indexes.has(ulT0Index) || slCurrentDA == nullptr)
        return bad_argument("CLK AUX GetCurrentDA: CLKCBB ERR PARA\n");
    return copy_locked(*slCurrentDA, g_stSecondInfoFromDsp.slFromDspDA[ulT0Index],
                       "CLK AUX GetCurrentDA: CLKCBB SEM DRV NOT INSTALL \n");
}

uint32_t CLK_AUX_GetPhyFreqDiff(uint32_t ulIndex, int32_t *plFreqDiff)
{
    if (!kPhysicalInputs.has(ulIndex) || plFreqDiff == nullptr)
        return bad_argument("CLK AUX GetPhyFreqDiff: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX GetPhyFreqDiff: CLKCBB SEM DRV NOT INSTALL \n",
                              [&] { return read_frequency_difference(ulIndex, *plFreqDiff); });
}
