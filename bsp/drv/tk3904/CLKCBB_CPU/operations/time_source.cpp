// Where time comes from, and whether it is recovered.
#include "bsp/clk/sources.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/start.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/operations/common.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

// Keeps the host's choices about time: its source, the PTP source, whether time is recovered, the
// delay mode and the NE mode. Setters check the range, then work under the engine lock; getters
// copy the stored value under the same lock. Source, enable and delay mode are also sent to the
// DSP, while the PTP source and NE mode stay in the engine's state. The source and the enable are
// stored before the DSP is told, the delay mode only after it has accepted.
constexpr Range kPtpSources{0, 2};
constexpr Range kNeModes{1, 5};

// The command is sent even when the source is unchanged, so repeating a call tells the DSP again
// without restarting anything in the engine. The new type is stored before the command, and a
// failing command does not undo it.
uint32_t set_time_source(uint32_t source)
{
    if (source != g_stState.ulTimeSourceType) {
        // Only leaving the local source starts the period in which offsets are ignored; a change
        // between two other sources does not. The test needs the old type, so it must come before
        // the assignment below.
        if (g_stState.ulTimeSourceType == CLKCBB_TIME_SOURCE_TYPE_LOCAL)
            g_stState.ulOffsetIgnoreCnt = kOffsetIgnoreSeconds;
        g_stState.ulTimeSourceType = source;
        // Runs after the new type is in the state, and only on a real change, so setting the same
        // source twice does not initialise again.
        CLK_FLOW_InitAtr();
    }
    const uint32_t code = send_command(Command::kSetTimeSourceType, words(source),
                                       "CLK AUX SetTimeSourceType: CLK DRV SendDspCmd return is %d\n");
    if (code == kOk) print(kChanges, "CLK AUX SetTimeSourceType, ulTimeSynType is 0x%x \n", source);
    return code;
}

// The state is updated before the DSP is told and stays updated if the command fails; only the log
// line depends on success.
uint32_t set_time_enable(uint32_t enable)
{
    // Acts on the step from 0 to 1 only. Enabling what is already enabled does not extend the
    // ignore period. The old value is needed, so this precedes the store.
    if (g_stState.ulTimeEnable == 0 && enable == 1) g_stState.ulOffsetIgnoreCnt = kOffsetIgnoreSeconds;
    g_stState.ulTimeEnable = enable;
    const uint32_t code = send_command(Command::kSetTimeEnable, words(enable),
                                       "CLK AUX SetTimeEnable: CLK DRV SendDspCmd return is %d\n");
    if (code == kOk) print(kChanges, "CLK AUX SetTimeEnable, ulTimeEnable is 0x%x \n", enable);
    return code;
}

// Here the DSP goes first: if it refuses, ulDelayMode keeps the old mode and the getter goes on
// reporting it.
uint32_t set_delay_mode(uint32_t mode)
{
    const uint32_t code = send_command(Command::kSetDelayMode, words(mode),
                                       "CLK AUX SetDelayMode: CLK AUX SetDelayMode return is %d\n");
    if (code != kOk) return code;
    g_stState.ulDelayMode = mode;
    print(kChanges, "CLK AUX SetDelayMode, ulDelayMode is 0x%x \n", mode);
    return kOk;
}

}  // namespace

uint32_t CLK_AUX_SetTimeSourceType(uint32_t ulTimeSynType)
{
    if (!kTimeSources.has(ulTimeSynType)) return bad_argument("CLK AUX SetTimeSourceType: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX SetTimeSourceType:CLKCBB SEM DRV NOT INSTALL \n",
                              [&] { return set_time_source(ulTimeSynType); });
}

// Reports the type the engine has stored, without asking the DSP.
uint32_t CLK_AUX_GetTimeSourceType(uint32_t *pulTimeSourceType)
{
    if (pulTimeSourceType == nullptr) return bad_argument("CLK AUX GetTimeSourceType: CLKCBB ERR PARA\n");
    return copy_locked(*pulTimeSourceType, g_stState.ulTimeSourceType,
                       "CLK AUX GetTimeSourceType:CLKCBB SEM DRV NOT INSTALL \n");
}

// No command follows, so once the lock is held this cannot fail. The new type is simply there for
// whatever next reads the state.
uint32_t CLK_AUX_SetPTPSourceType(uint32_t ulPTPSourceType)
{
    if (!kPtpSources.has(ulPTPSourceType)) return bad_argument("CLK AUX SetPTPSourceType: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX SetPTPSourceType:CLKCBB SEM DRV NOT INSTALL \n", [&] {
        g_stState.ulPTPSourceType = ulPTPSourceType;
        print(kChanges, "CLK AUX SetPTPSourceType, ulPTPSourceType is 0x%x \n", ulPTPSourceType);
        return kOk;
    });
}

uint32_t CLK_AUX_GetPTPSourceType(uint32_t *pulPTPSourceType)
{
    if (pulPTPSourceType == nullptr) return bad_argument("CLK AUX GetPTPSourceType: CLKCBB ERR PARA\n");
    return copy_locked(*pulPTPSourceType, g_stState.ulPTPSourceType,
                       "CLK AUX GetPTPSourceType: CLKCBBvSEM DRV NOT INSTALL \n");
}

uint32_t CLK_AUX_SetTimeEnable(uint32_t ulTimeEnable)
{
    if (!kOffOrOn.has(ulTimeEnable)) return bad_argument("CLK AUX SetTimeEnable: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX SetTimeEnable:CLKCBB SEM DRV NOT INSTALL \n",
                              [&] { return set_time_enable(ulTimeEnable); });
}

uint32_t CLK_AUX_GetTimeEnable(uint32_t *pulTimeEnable)
{
    if (pulTimeEnable == nullptr) return bad_argument("CLK AUX GetTimeEnable: CLKCBB ERR PARA\n");
    return copy_locked(*pulTimeEnable, g_stState.ulTimeEnable,
                       "CLK AUX GetTimeEnable: CLKCBB SEM DRV NOT INSTALL \n");
}

uint32_t CLK_AUX_SetDelayMode(uint32_t ulDelayMode)
{
    if (!kDelayModes.has(ulDelayMode)) return bad_argument("CLK AUX SetDelayMode: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX SetDelayMode: CLKCBB SEM DRV NOT INSTALL \n",
                              [&] { return set_delay_mode(ulDelayMode); });
}

uint32_t CLK_AUX_GetDelayMode(uint32_t *ulDelayMode)
{
    if (ulDelayMode == nullptr) return bad_argument("CLK AUX GetDelayMode: CLKCBB ERR PARA\n");
    return copy_locked(*ulDelayMode, g_stState.ulDelayMode,
                       "CLK AUX GetDelayMode: CLKCBB SEM DRV NOT INSTALL \n");
}

// Modes start at 1, so 0 is refused. The value is kept under the name ulWorkMode1588, which is
// also where CLK_AUX_GetNeMode finds it.
uint32_t CLK_AUX_SetNeMode(uint32_t ulNeMode)
{
    if (!kNeModes.has(ulNeMode)) return bad_argument("CLK AUX SetNeMode: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX SetNeMode: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        g_stState.ulWorkMode1588 = ulNeMode;
        print(kChanges, "CLK AUX SetNeMode, ulNeMode is 0x%x \n", ulNeMode);
        return kOk;
    });
}

uint32_t CLK_AUX_GetNeMode(uint32_t *pNeMode)
{
    if (pNeMode == nullptr) return bad_argument("CLK AUX GetNeMode: CLKCBB ERR PARA\n");
    return copy_locked(*pNeMode, g_stState.ulWorkMode1588,
                       "CLK AUX GetNeMode: CLKCBB SEM DRV NOT INSTALL \n");
}
