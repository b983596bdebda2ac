// What the diagnostics' steps share.
#pragma once

#include <cstdint>

#include "bsp/clk/dfx_steps.h"
#include "bsp/clk/records.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/codes.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"

namespace bsp::clk::dfx {

/// ulDFxFreqLockFlag and ulRudeFreqFailFlag.
enum FreqCode : uint32_t {
    kFreqLocked = 0,
    kNotTracing = 1,
    kSyncFrozen = 2,
    kNotLocked = 3,
    kFastMode = 4,
    kDelayFrozen = 5,
    kBothFrozen = 6,
    kJustSwitched = 7,  ///< rough code only
};

/// The NE mode (ulWorkMode1588) in which time does not come from packets.
constexpr uint32_t kNeModeWithoutTime = 4;

/// ulPTPSourceType for the 1588 packet stream.
constexpr uint32_t kPtpFromPackets = 0;

/// The log shows a stamp's standstill up to this many seconds.
constexpr uint32_t kLongestLoggedStandstill = 250;

/// Prints a failure line at the diagnostics' level and returns `code`, for which a "%d" stands.
inline uint32_t failed(uint32_t code, const char *line)
{
    return fail(code, line, kDfxFailures);
}

/// The same for a line that gives the code and then a T0 index.
inline uint32_t failed(uint32_t code, uint32_t t0, const char *line)
{
    print(kDfxFailures, line, code, t0);
    return code;
}

inline bool is_tracing(uint32_t t0)
{
    return g_stState.ulPllWorkMode[t0] == kPllTrace;
}

/// As of the last snapshot.
inline bool was_tracing(uint32_t t0)
{
    return g_DFxStateOld.ulPllWorkModeOld[t0] == kPllTrace;
}

inline uint32_t packet_source_type()
{
    return g_stState.ulFreqSourceType[CLKCBB_1588_T0];
}

/// True in the first 300 seconds of the switch window, when no alarm is raised.
inline bool is_settling(uint32_t t0)
{
    return g_DFxStateOld.ulMSSwitchSrcChgCnt[t0] > kSwitchWindowSeconds - 300;
}

/// Takes a second off a count that is running, and tells whether it was.
inline bool count_down(uint32_t &seconds)
{
    if (seconds == 0) return false;
    --seconds;
    return true;
}

/// True when the magnitude is above `ns`, which is less than a second.
constexpr bool exceeds(const CLKCBB_OFFSET_STRUCT_S &offset, uint32_t ns)
{
    return offset.ulSec != 0 || offset.ulNan > ns;
}

/// The lock code to show: `verdict` when it repeats the three before it, else the one `shown` so far.
/// The verdict joins the `earlier` ones.
uint32_t debounced(uint32_t verdict, uint32_t (&earlier)[3], uint32_t shown);

/// The code for frozen stamps in the directions that the ACR uses, or kFreqLocked while they move.
FreqCode acr_stamp_verdict();

}  // namespace bsp::clk::dfx
