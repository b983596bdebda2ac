// Whether time recovery holds the time offset small.
#include <algorithm>
#include <type_traits>

#include "bsp/drv/tk3904/CLKCBB_CPU/diagnostics/common.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::dfx;

namespace {

/// ulDFxTimeLockFlag and ulRudeTimeFailFlag.
enum TimeCode : uint32_t {
    // Codes 0 to 5 can come from raw_verdict(); the largest value, 7, also serves as the range
    // limit in CLK_DFx_GetTimeLockFlag.
    kTimeLocked = 0,
    kNotJudged = 1,
    kFrequencyNotLocked = 2,
    kOffsetTooLarge = 5,
    kIgnoringOffsets = 7,  ///< rough code only
};

// The sum of the kept offsets, in ns. Between the two limits the last code stands.
constexpr uint32_t kUnlockedAboveNs = 499;
// The gap between the limits stops the code from flapping: a sum of 600 ns gives 5, 300 ns then
// keeps 5, and 200 ns brings back 0.
constexpr uint32_t kLockedUpToNs = 240;

// Taken from the array's own type, so the loops and the blanking follow if its length changes.
constexpr uint32_t kHistorySeconds = std::extent_v<decltype(g_DFxStateOld.strTimeOffsetArr)>;

// Lives across calls: CLK_DFx_RefreshTimeOffsetArr reloads it and raw_verdict() counts it down.
uint32_t rough_blanking;

uint32_t judge_sum(const CLKCBB_OFFSET_STRUCT_S &sum, uint32_t last_code)
{
    if (exceeds(sum, kUnlockedAboveNs)) return kOffsetTooLarge;
    return exceeds(sum, kLockedUpToNs) ? last_code : kTimeLocked;
}

/// Gives this second's verdict and updates the rough code.
uint32_t raw_verdict(uint32_t &verdict)
{
    // A reference, so the rough code of the last call is still there to serve as last_code for
    // judge_sum().
    uint32_t &rough = g_stState.ulRudeTimeFailFlag;
    // With nothing to judge, both codes become 1 and the blanking count stands still.
    if (CLK_DFx_GetTimeLockAlmInhibit() != 0) {
        verdict = rough = kNotJudged;
        return kOk;
    }

    // The limits apply to the total over the whole history, not to single offsets, so small
    // offsets of the same sign can add up to an unlock.
    CLKCBB_OFFSET_STRUCT_S sum{};
    for (const CLKCBB_OFFSET_STRUCT_S &offset : g_DFxStateOld.strTimeOffsetArr) {
        if (const uint32_t code = CLK_FUNC_StrOffsetAdd(sum, offset, &sum)) {
            return failed(code,
                          "CLK DFx GetTimeLockFlag: CLK FUNC StrOffsetAdd error, the ret value is:%d.\n");
        }
    }

    // While blanking lasts, the rough code stays as it was, for example at the 7 that the refresh
    // set.
    if (!count_down(rough_blanking)) {
        const bool frequency_fails = g_stState.ulRudeFreqFailFlag[CLKCBB_RTC_T0] != kFreqLocked;
        // A frequency failure outranks the sum. Once it ends, a sum between the limits keeps code
        // 2, and only 240 ns or less gives 0.
        rough = frequency_fails ? kFrequencyNotLocked : judge_sum(sum, rough);
    }
    // The verdict follows the published frequency flag, whereas the rough code above follows the
    // rough frequency code.
    const bool shown_unlocked = g_DFxInfo.ulDFxFreqLockFlag[CLKCBB_RTC_T0] == kNotLocked;
    verdict = shown_unlocked ? kFrequencyNotLocked : judge_sum(sum, g_DFxStateOld.ulTimeLockFlagOld[0]);
    return kOk;
}

}  // namespace

// Takes this second's offset into the history and reloads the caller's blanking count when the
// history loses its meaning.
uint32_t CLK_DFx_RefreshTimeOffsetArr(uint32_t *pulTimeAlmControlCnt)
{
    if (pulTimeAlmControlCnt == nullptr)
        return failed(kBadArgument, "CLK DFx RefreshTimeOffsetArr: CLKCBB ERR PARA\n");

    auto &history = g_DFxStateOld.strTimeOffsetArr;
    if (g_stState.ulSoftResetFlag == 1) *pulTimeAlmControlCnt = kHistorySeconds;
    // Comes after the soft reset test, so its shorter blanking wins when both apply. Zeroed
    // entries keep offsets from before the switch out of later sums.
    if (g_stState.ulOffsetIgnoreCnt != 0) {
        g_stState.ulRudeTimeFailFlag = kIgnoringOffsets;
        std::ranges::fill(history, CLKCBB_OFFSET_STRUCT_S{});
        *pulTimeAlmControlCnt = kHistorySeconds - kOffsetIgnoreSeconds;
        return kOk;
    }
    // With time recovery off the history is frozen, not cleared.
    if (g_stState.ulTimeEnable != 1) return kOk;
    return checked(CLK_FUNC_SaveStrOffsetToArry(history, g_stData.strAdjustedOffset[0], kHistorySeconds),
                   "CLK DFx RefreshTimeOffsetArr: CLK FUNC SaveStrOffsetToArry error, the ret value is:%d.\n",
                   kDfxFailures);
}

uint32_t CLK_DFx_GetTimeLockAlmInhibit(void)
{
    const bool inhibited = !is_tracing(CLKCBB_RTC_T0) || g_stState.ulTimeEnable == 0 ||
                           g_stState.ulWorkMode1588 == kNeModeWithoutTime ||
                           g_stState.ulTimeSourceType == CLKCBB_TIME_SOURCE_TYPE_LOCAL;
    return inhibited ? 1 : 0;
}

uint32_t CLK_DFx_GetTimeLockFlag(uint32_t *puTimeLockFlag)
{
    if (puTimeLockFlag == nullptr) return failed(kBadArgument, "CLK DFx GetTimeLockFlag: CLKCBB ERR PARA\n");
    // The refresh must come first, so that the sum includes this second and the blanking is loaded
    // before it is counted.
    if (const uint32_t code = CLK_DFx_RefreshTimeOffsetArr(&rough_blanking)) {
        return failed(code,
                      "CLK DFx GetTimeLockFlag: CLK DFx RefreshTimeOffsetArr error, the ret value is:%d.\n");
    }

    uint32_t verdict = kTimeLocked;
    if (const uint32_t code = raw_verdict(verdict)) return code;
    // Forces only the verdict, ahead of the debouncing; the rough code keeps what raw_verdict()
    // found.
    if (is_settling(CLKCBB_RTC_T0) || g_stState.ulTimeSourceType == CLKCBB_TIME_SOURCE_TYPE_ATR)
        verdict = kTimeLocked;

    *puTimeLockFlag = debounced(verdict, g_DFxStateOld.ulTimeLockFlagOld, g_DFxInfo.ulDFxTimeLockFlag);
    // The output has been written by now, so a caller that gets kOutOfRange also finds the odd
    // value there.
    if (*puTimeLockFlag > kIgnoringOffsets)
        return failed(kOutOfRange, "CLK DFx GetTimeLockFlag:CLKCBB ERR OUTRANGE\n");
    return kOk;
}
