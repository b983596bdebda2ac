// Trace, hold and free run.
#include "bsp/clk/acr.h"
#include "bsp/clk/old_osc.h"
#include "bsp/clk/sources.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/operations/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/operations/switches.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

// Moves each T0 between trace, hold and free run, and keeps the setting for how long hold may
// last. A mode change first prepares the engine's state for the new mode, then commands the DSP,
// and only on success records the mode and tells the diagnostics. Going to trace needs the most
// preparation, since ACR may have to resume and time offsets must be ignored for a while. The keep
// mode and the getters touch the engine's state alone, under its lock.
constexpr Range kKeepModes{kKeep24Hours, kKeepForever};

/// After hold the ACR carries on as locked; after free run it starts from nothing.
void resume_acr(uint32_t t0, uint32_t old_mode)
{
    // Picked up by the next CLK_FLOW_1588Acr that runs in trace on the ACR source. It makes the
    // chosen algorithm restart, the new one included, although the flag lives in the
    // old-oscillator record.
    g_stOldOsc.ModeChangeFlag = 1;
    if (old_mode == kPllHold) {
        // A quick lock that has already ended is not started again.
        if (g_stOldOsc.QuickLockEndFlag == 0) g_stOldOsc.QuickLockStartFlag = 1;
        g_stState.ulRudeFreqFailFlag[t0] = 0;
        // Lock is declared at once, without waiting for ACR to prove it again after hold.
        g_stState.ulLockSuccess[t0] = 1;
        g_stState.ulAcrIntoFastFllReason = kFastFllAfterStart;
    } else if (old_mode == kPllFree) {
        g_stState.ulRudeFreqFailFlag[t0] = 1;
        CLK_FUNC_NotAcrToAcr();
    }
}

uint32_t set_work_mode(uint32_t t0, uint32_t mode)
{
    const uint32_t old_mode = g_stState.ulPllWorkMode[t0];
    // Going from free run to hold is accepted but ignored, and the T0 stays in free run: entering
    // free run emptied the kept means, so there is nothing to hold on to.
    if (old_mode == mode || (old_mode == kPllFree && mode == kPllHold)) return kOk;

    // Happens before the command, so the means are gone even if the DSP then refuses free run.
    if (mode == kPllFree) g_stState.ulKeepDataCount[t0] = 0;
    if (mode == kPllTrace) {
        // The old mode decides how ACR resumes, so this relies on ulPllWorkMode not having been
        // overwritten yet.
        if (t0 == CLKCBB_1588_T0 && g_stState.ulFreqSourceType[t0] == kSourceAcr) resume_acr(t0, old_mode);
        if (t0 == CLKCBB_RTC_T0) g_stState.ulOffsetIgnoreCnt = kOffsetIgnoreSeconds;
    }

    const uint32_t code = send_command(Command::kSetPllWorkMode, words(t0, mode),
                                       "CLK AUX SetPllWorkMode: CLK DRV SendDspCmd return is %d\n");
    if (code != kOk) return code;

    // Stored only after success. Otherwise a retry after a failed command would look like no
    // change and return kOk without reaching the DSP.
    g_stState.ulPllWorkMode[t0] = mode;
    note_mode_switch(t0);
    print(kChanges, "CLK AUX SetPllWorkMode, ulPllWorkMode is 0x%x ,ulT0Index = %d\n", mode, t0);
    return kOk;
}

}  // namespace

uint32_t CLK_AUX_SetPllWorkMode(uint32_t ulT0Index, uint32_t ulPllWorkMode)
{
    if (!kT0Indexes.has(ulT0Index) || !kPllWorkModes.has(ulPllWorkMode))
        return bad_argument("CLK AUX SetPllWorkMode: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX SetPllWorkMode:CLKCBB SEM DRV NOT INSTALL \n",
                              [&] { return set_work_mode(ulT0Index, ulPllWorkMode); });
}

// Since a move from free run to hold is ignored with kOk, this is how a caller learns which mode
// is really in force.
uint32_t CLK_AUX_GetPllWorkMode(uint32_t ulT0Index, uint32_t *pulPllWorkMode)
{
    if (!kT0Indexes.has(ulT0Index) || pulPllWorkMode == nullptr)
        return bad_argument("CLK AUX GetPllWorkMode: CLKCBB ERR PARA\n");
    return copy_locked(*pulPllWorkMode, g_stState.ulPllWorkMode[ulT0Index],
                       "CLK AUX GetPllWorkMode: CLKCBB SEM DRV NOT INSTALL \n");
}

uint32_t CLK_AUX_SetKeepMode(uint32_t ulKeepMode)
{
    if (!kKeepModes.has(ulKeepMode)) return bad_argument("CLK AUX SetKeepMode: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX SetKeepMode: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        g_stState.ulKeepMode = ulKeepMode;
        print(kChanges, "CLK AUX SetKeepMode, ulKeepMode is 0x%x \n", ulKeepMode);
        return kOk;
    });
}

// Hands back only the lowest bit of the stored mode, so the result is 0 or 1.
uint32_t CLK_AUX_GetKeepMode(uint32_t *ulKeepMode)
{
    if (ulKeepMode == nullptr) return bad_argument("CLK AUX GetKeepMode: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX GetKeepMode: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        *ulKeepMode = g_stState.ulKeepMode & bit(0);
        return kOk;
    });
}

// Counts the kept means, two to a minute. Free run sets it to 0 and a frequency source change
// takes off up to two.
uint32_t CLK_AUX_GetKeepCounter(uint32_t ulT0Index, uint32_t *ulKeepCounter)
{
    if (!kT0Indexes.has(ulT0Index) || ulKeepCounter == nullptr)
        return bad_argument("CLK AUX GetKeepCounter: CLKCBB ERR PARA\n");
    return copy_locked(*ulKeepCounter, g_stState.ulKeepDataCount[ulT0Index],
                       "CLK AUX GetKeepCounter: CLKCBB SEM DRV NOT INSTALL \n");
}
