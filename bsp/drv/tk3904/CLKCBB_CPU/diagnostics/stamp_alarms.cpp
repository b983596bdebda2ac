// Alarms for time stamps that have stopped changing.
#include <algorithm>

#include "bsp/drv/tk3904/CLKCBB_CPU/diagnostics/common.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::dfx;

namespace {

enum Inhibit : uint32_t { kJudgeBoth = 0, kJudgeNeither = 1, kJudgeSyncOnly = 2, kJudgeDelayOnly = 3 };
enum Alarm : uint32_t { kNoAlarm = 0, kFirstStuck = 2, kSecondStuck = 3, kBothStuck = 4 };

/// The NE mode in which no stamp is judged.
constexpr uint32_t kNeModeWithoutStamps = 3;

// A stamp is frozen after this many seconds without a change.
constexpr uint32_t kFrozenSeconds1588 = 9;
constexpr uint32_t kFrozenSecondsAcr = 300;

/// The alarm of a pair of stamps.
struct PairWatch {
    uint32_t tolerated_seconds;
    uint32_t quiet_calls_to_clear;
    uint32_t quiet_calls = 0;

    void raise(Alarm code, uint32_t &alarm)
    {
        alarm = code;
        quiet_calls = 0;
    }

    void judge(uint32_t first_standing, uint32_t second_standing, uint32_t &alarm)
    {
        const bool first = first_standing > tolerated_seconds;
        const bool second = second_standing > tolerated_seconds;
        if (first) return raise(second ? kBothStuck : kFirstStuck, alarm);
        if (second) return raise(kSecondStuck, alarm);

        quiet_calls = std::min(quiet_calls + 1, quiet_calls_to_clear);
        if (quiet_calls == quiet_calls_to_clear) alarm = kNoAlarm;
    }
};

constinit PairWatch sync_watch{.tolerated_seconds = 1, .quiet_calls_to_clear = 9};
constinit PairWatch delay_watch{.tolerated_seconds = 15, .quiet_calls_to_clear = 51};

Inhibit stamps_used_by_acr()
{
    if (g_stState.ulAcrOperationMode == kOneWayOperation || g_stState.ulAcrSpecifyDirection == kDirectionP)
        return kJudgeSyncOnly;
    return g_stState.ulAcrSpecifyDirection == kDirectionN ? kJudgeDelayOnly : kJudgeBoth;
}

bool time_needs_stamps()
{
    const bool off_the_packet = g_stState.ulTimeSourceType > CLKCBB_TIME_SOURCE_TYPE_ATR ||
                                g_stState.ulWorkMode1588 == kNeModeWithoutTime;
    return g_stState.ulTimeEnable != 0 && !(g_stState.ulTimeEnable == 1 && off_the_packet);
}

bool sync_frozen(uint32_t seconds)
{
    return std::max(g_DFxStateOld.ulT1NoChgCnt, g_DFxStateOld.ulT2NoChgCnt) >= seconds;
}

bool delay_frozen(uint32_t seconds)
{
    return std::max(g_DFxStateOld.ulT3NoChgCnt, g_DFxStateOld.ulT4NoChgCnt) >= seconds;
}

void judge_rough_acr(uint32_t &rough, uint32_t &lock_success)
{
    // Only stamp codes are withdrawn here: "not locked" and "fast mode" are the lock rule's to withdraw.
    if (rough == kSyncFrozen || rough == kDelayFrozen || rough == kBothFrozen) {
        rough = kFreqLocked;
        lock_success = 1;
    }
    if (const FreqCode verdict = acr_stamp_verdict(); verdict != kFreqLocked) {
        rough = verdict;
        lock_success = 0;
    }
}

void judge_rough_1588(uint32_t &rough)
{
    if (rough == kSyncFrozen) rough = kFreqLocked;
    if (sync_frozen(kFrozenSeconds1588)) rough = kSyncFrozen;
}

}  // namespace

FreqCode dfx::acr_stamp_verdict()
{
    const bool sync = sync_frozen(kFrozenSecondsAcr);
    const bool delay = delay_frozen(kFrozenSecondsAcr);
    switch (stamps_used_by_acr()) {
        case kJudgeSyncOnly: return sync ? kSyncFrozen : kFreqLocked;
        case kJudgeDelayOnly: return delay ? kDelayFrozen : kFreqLocked;
        default: return sync && delay ? kBothFrozen : kFreqLocked;
    }
}

uint32_t CLK_DFx_GetStampAlmInhibit(void)
{
    if (is_settling(CLKCBB_1588_T0) || !is_tracing(CLKCBB_1588_T0) ||
        g_stState.ulWorkMode1588 == kNeModeWithoutStamps || g_stState.ulBoardClass == kSlaveBoard) {
        return kJudgeNeither;
    }
    if (time_needs_stamps()) return kJudgeBoth;

    switch (packet_source_type()) {
        case kSourcePhysical: return kJudgeNeither;
        case kSource1588: return kJudgeSyncOnly;
        case kSourceAcr: return stamps_used_by_acr();
        default: return kJudgeBoth;
    }
}

uint32_t CLK_DFx_GetT1T2NoChange(uint32_t *pulSyncAlmOut)
{
    if (pulSyncAlmOut == nullptr) return failed(kBadArgument, "CLK DFx GetT1T2NoChange: CLKCBB ERR PARA\n");
    sync_watch.judge(g_DFxStateOld.ulT1NoChgCnt, g_DFxStateOld.ulT2NoChgCnt, *pulSyncAlmOut);
    return kOk;
}

uint32_t CLK_DFx_GetT3T4NoChange(uint32_t ulDelayMode, uint32_t *pulDelayAlmOut)
{
    if (pulDelayAlmOut == nullptr) return failed(kBadArgument, "CLK DFx GetT3T4NoChange: CLKCBB ERR PARA\n");

    if (ulDelayMode != kDelayP2p) {
        delay_watch.judge(g_DFxStateOld.ulT3NoChgCnt, g_DFxStateOld.ulT4NoChgCnt, *pulDelayAlmOut);
    } else if (g_DFxStateOld.ulT3NoChgCnt > delay_watch.tolerated_seconds &&
               g_strDFxData.strStampT3[0].ulNan == 0) {
        delay_watch.raise(kBothStuck, *pulDelayAlmOut);
    } else {
        *pulDelayAlmOut = kNoAlarm;
    }
    return kOk;
}

uint32_t CLK_DFx_GetStampAbn(uint32_t ulIsInhibit, CLK_DFX_STAMP_ABN_S *pstStampAbn)
{
    if (pstStampAbn == nullptr) return failed(kBadArgument, "CLK DFx GetStampAbn: CLKCBB ERR PARA\n");
    if (ulIsInhibit > kJudgeDelayOnly)
        return failed(kOutOfRange, "CLK DFx GetStampAbn:CLKCBB ERR OUTRANGE\n");

    uint32_t sync = kNoAlarm;
    uint32_t delay = kNoAlarm;
    if (ulIsInhibit == kJudgeBoth || ulIsInhibit == kJudgeSyncOnly) {
        if (const uint32_t code = CLK_DFx_GetT1T2NoChange(&sync)) {
            return failed(code, "CLK DFx GetStampAbn: CLK DFx GetT1T2NoChange error, the ret value is:%d.\n");
        }
    }
    if (ulIsInhibit == kJudgeBoth || ulIsInhibit == kJudgeDelayOnly) {
        if (const uint32_t code = CLK_DFx_GetT3T4NoChange(g_stState.ulDelayMode, &delay)) {
            return failed(code, "CLK DFx GetStampAbn: CLK DFx GetT3T4NoChange error, the ret value is:%d.\n");
        }
    }
    *pstStampAbn = {sync, delay};
    g_DFxStateOld.ulSyncAlm = sync;
    g_DFxStateOld.ulDelayAlm = delay;
    return kOk;
}

void CLK_DFx_GetRudeStampAbn(void)
{
    const uint32_t t0 = CLKCBB_1588_T0;
    if (!is_tracing(t0) || !was_tracing(t0)) return;

    if (packet_source_type() == kSourceAcr) {
        judge_rough_acr(g_stState.ulRudeFreqFailFlag[t0], g_stState.ulLockSuccess[t0]);
    } else if (packet_source_type() == kSource1588) {
        judge_rough_1588(g_stState.ulRudeFreqFailFlag[t0]);
    }
}
