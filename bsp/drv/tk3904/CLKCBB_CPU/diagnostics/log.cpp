// The snapshot's log words, and the host operations that clear its counters.
#include <algorithm>
#include <span>

#include "bsp/clk/old_osc.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/diagnostics/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/operation.hpp"
#include "bsp/support/bits.hpp"
#include "bsp/support/wrapping.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::dfx;

namespace {

/// Places in ulLogInfo.
enum Word : size_t {
    kAcrState = 0,
    kAbnormalStepWindows = 2,
    kStudySecondsLeft = 6,
    kAbove250Ns = 7,
    kAbove500Ns = 8,
    kAbove800Ns = 9,
    kAbove1000Ns = 10,
    kStandstillMaxima = 11,
    kFrequencyOffsetsFound = 13,
    kFilterSamplesAccepted = 14,
    kFilterSeconds = 15,
    kLargeAdjustments = 16,
    kSmallAdjustments = 17,
    kT1Standstill = 18,
    kT2Standstill = 19,
    kT3Standstill = 20,
    kT4Standstill = 21,
    kRoughSyncBad = 22,    ///< one per T0
    kRoughFrequency = 25,  ///< one per T0
    kRoughTime = 28,
};

// Words with no value to log. They are written as 0 so that the host does not read stale content.
constexpr size_t kZeroWords[] = {1, 3, 4, 5, 12};

/// Places in slLogInfo.
enum SignedWord : size_t {
    kFilterOutput = 0,
    kSkipData = 1,
    kNewestDelay = 2,
    kNewestFilterInput = 3,
    kDelayTrend = 4,
    kDspOffset = 5,
    kDelayFloor = 6,
};

struct Band {
    uint32_t above_ns;
    Word counter;
};

// The first band that an offset exceeds counts it.
constexpr Band kOffsetBands[] = {
    {1000, kAbove1000Ns}, {800, kAbove800Ns}, {500, kAbove500Ns}, {250, kAbove250Ns}};
// The larger limit must come first, or the smaller band would catch everything. An offset of 40 ns
// counts as large, 6 to 31 ns as small, and 5 ns or less not at all.
constexpr Band kAdjustmentBands[] = {{31, kLargeAdjustments}, {5, kSmallAdjustments}};

constexpr uint32_t kLargestBandCount = 65535;
constexpr uint32_t kLoggedAboveNs = 250;

/// The offset's counter, or nullptr for an offset below all bands.
uint32_t *counter_of(const CLKCBB_OFFSET_STRUCT_S &offset, std::span<const Band> bands)
{
    // An offset of 600 ns is counted above 500 only, not above 250 as well. One with whole seconds
    // falls into the first band, whatever its nanoseconds are.
    for (const Band &band : bands) {
        if (exceeds(offset, band.above_ns)) return &g_DFxInfo.stDFxLog.ulLogInfo[band.counter];
    }
    return nullptr;
}

// Returns a code so that it can serve as the operation passed to with_engine_locked().
uint32_t clear_counters(std::span<const Band> bands)
{
    for (const Band &band : bands) g_DFxInfo.stDFxLog.ulLogInfo[band.counter] = 0;
    return kOk;
}

// Logs the positive direction only, and does so whichever ACR algorithm is selected.
void log_old_oscillator(CLK_DFX_LOG_S &log)
{
    const auto &acr = g_stOldOsc;
    log.ulLogInfo[kAcrState] = acr.ACR_state[kDirectionP];
    log.ulLogInfo[kAbnormalStepWindows] = acr.ExceedLimtError50sCnt[kDirectionP];
    log.ulLogInfo[kStudySecondsLeft] = acr.needStudyCnt[kDirectionP];
    log.ulLogInfo[kFrequencyOffsetsFound] = acr.isFreqOffsetCnt;
    log.ulLogInfo[kFilterSamplesAccepted] = acr.ACR_AvailFIRCnt[kDirectionP];
    log.ulLogInfo[kFilterSeconds] = acr.ACR_AllFIRCnt[kDirectionP];
    log.slLogInfo[kFilterOutput] = acr.FirDelayDiffOld[kDirectionP];
    log.slLogInfo[kSkipData] = acr.SkipData[kDirectionP];
    // The newest entry of this history is at the end, unlike the histories in g_DFxStateOld, where
    // it is at index 0.
    log.slLogInfo[kNewestDelay] = std::span(acr.delayPDV[kDirectionP]).back();
    log.slLogInfo[kNewestFilterInput] = std::span(acr.PDVPhaseFIRData[kDirectionP]).back();
    log.slLogInfo[kDelayTrend] = acr.QuickLockPhaseD[kDirectionP];
    log.slLogInfo[kDelayFloor] = acr.DelayRule[kDirectionP];
}

void log_verdicts(CLK_DFX_LOG_S &log)
{
    const auto &kept = g_DFxStateOld;
    // Two maxima share one word, a byte each. CLK_DFx_LogInfoInCpuAlg limits them to 250 when it
    // restarts them, which fits in a byte.
    log.ulLogInfo[kStandstillMaxima] =
        join_bytes(low_byte(kept.ulT1NoChgCntOldMax), low_byte(kept.ulT2NoChgCntOldMax));
    log.ulLogInfo[kT1Standstill] = kept.ulT1NoChgCnt;
    log.ulLogInfo[kT2Standstill] = kept.ulT2NoChgCnt;
    log.ulLogInfo[kT3Standstill] = kept.ulT3NoChgCnt;
    log.ulLogInfo[kT4Standstill] = kept.ulT4NoChgCnt;
    // Copies one word per T0, so the next named word must lie at least that far on: 22 to 24 here
    // and 25 to 27 below.
    std::ranges::copy(g_stState.ulRudeSynBadFlag, &log.ulLogInfo[kRoughSyncBad]);
    std::ranges::copy(g_stState.ulRudeFreqFailFlag, &log.ulLogInfo[kRoughFrequency]);
    log.ulLogInfo[kRoughTime] = g_stState.ulRudeTimeFailFlag;
}

}  // namespace

void CLK_DFx_LogInfoFromDsp(uint32_t ulClearFlag)
{
    int32_t &logged = g_DFxInfo.stDFxLog.slLogInfo[kDspOffset];
    // Clears the logged offset only. The band counters have their own clearing operations.
    if (ulClearFlag == 1) {
        logged = 0;
        return;
    }

    const auto &dsp = g_stSecondInfoFromDsp;
    const CLKCBB_OFFSET_STRUCT_S offset{dsp.ulOffsetSign_1588, dsp.ulOffsetSec_1588, dsp.ulOffsetNan_1588};
    // An offset of a second or more is logged as the marker. One of 250 ns or less leaves the word
    // alone, so the last large offset stays readable until it is cleared.
    if (offset.ulSec != 0) {
        logged = kInvalidMarker;
    } else if (offset.ulNan > kLoggedAboveNs) {
        const int32_t ns = as_signed(offset.ulNan);
        logged = offset.ulSign == SIGN_NEGATIVE ? wrap_neg(ns) : ns;
    }
    // Limiting before adding makes the count stop at 65535: it is first brought down to 65534 and
    // then raised by one.
    if (uint32_t *count = counter_of(offset, kOffsetBands))
        *count = std::min(*count, kLargestBandCount - 1) + 1;
    // The two sets of bands are counted independently, so 600 ns raises both the count above 500
    // and the one for large adjustments.
    if (uint32_t *count = counter_of(offset, kAdjustmentBands)) ++*count;
}

void CLK_DFx_LogInfoInCpuAlg(uint32_t ulClearFlag)
{
    if (ulClearFlag == 1) {
        auto &kept = g_DFxStateOld;
        // Clearing restarts the maxima from the present standstill, not from 0, so one that is
        // still going on is not lost. A standstill of 400 seconds gives 250.
        kept.ulT1NoChgCntOldMax = std::min(kept.ulT1NoChgCnt, kLongestLoggedStandstill);
        kept.ulT2NoChgCntOldMax = std::min(kept.ulT2NoChgCnt, kLongestLoggedStandstill);
        return;
    }
    CLK_DFX_LOG_S &log = g_DFxInfo.stDFxLog;
    for (const size_t word : kZeroWords) log.ulLogInfo[word] = 0;
    log_old_oscillator(log);
    log_verdicts(log);
}

// CLK_DFx_LogInfoFromDsp updates the same counters, so the clearing is done under the engine's
// lock.
uint32_t CLK_AUX_DFx_ClearDiffOffsetCnt(void)
{
    return with_engine_locked("CLK AUX DFx ClearDiffOffsetCnt: CLKCBB SEM DRV NOT INSTALL \n",
                              [] { return clear_counters(kOffsetBands); });
}

uint32_t CLK_AUX_DFx_ClearOffsetAdjustCnt(void)
{
    return with_engine_locked("CLK AUX DFx ClearOffsetAdjustCnt: CLKCBB SEM DRV NOT INSTALL \n",
                              [] { return clear_counters(kAdjustmentBands); });
}

// Clears the ACR's own counters, not the log words. log_old_oscillator() copies them into the log,
// so clearing only the words would be undone the next time it runs.
uint32_t CLK_AUX_DFx_ClearAcrAvailCnt(void)
{
    return with_engine_locked("CLK AUX DFx ClearAcrAvailCnt: CLKCBB SEM DRV NOT INSTALL \n", [] {
        g_stOldOsc.ACR_AvailFIRCnt[kDirectionP] = 0;
        g_stOldOsc.ACR_AllFIRCnt[kDirectionP] = 0;
        return kOk;
    });
}
