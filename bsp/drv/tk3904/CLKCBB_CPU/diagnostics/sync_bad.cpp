// Whether the reference that a T0 traces looks wrong.
#include "bsp/drv/tk3904/CLKCBB_CPU/diagnostics/common.hpp"
#include "bsp/support/wrapping.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::dfx;

namespace {

// Both values a judge can give and a confirmed flag can hold; a T0 gets one or the other kind of
// fault, depending on its frequency source.
enum SyncFlag : uint32_t { kGood = 0, kFrequencyTooFar = 1, kDaNearLimit = 2 };

// The comparison is strict, so a difference of exactly 9200 or -9200 still counts as good.
constexpr int32_t kLargestFrequencyDifference = 9200;
// With a nominal of 100000 the margin is 8000, so a DA from 8000 to 192000 is good.
constexpr double kDaMarginOfNominal = 0.08;
constexpr uint32_t kConfirmSeconds = 3;
constexpr uint32_t kEscalationSeconds = 30;

uint32_t seconds_too_far[kT0Count];

/// One second's verdict and the counters that confirm it.
struct Finding {
    SyncFlag verdict;
    // The counters are references into g_DFxStateOld, so what confirm() does to them lasts until
    // the next call.
    uint32_t &bad_seconds;
    uint32_t &good_seconds;
    uint32_t first_counter;  ///< the number by which a failure line names bad_seconds
};

Finding judge_frequency(uint32_t t0)
{
    const int32_t difference = g_stSecondInfoFromDsp.slFromDspFreqDiff[t0];
    const bool bad = difference != kInvalidMarker &&
                     (difference > kLargestFrequencyDifference || difference < -kLargestFrequencyDifference);
    return {bad ? kFrequencyTooFar : kGood, g_DFxStateOld.ulSynbadTk3900TrueCnt[t0],
            g_DFxStateOld.ulSynbadTk3900FalseCnt[t0], 1};
}

Finding judge_da(uint32_t t0)
{
    // An ACR source is judged by the DA sent to the DSP, which is one value for all T0s; a 1588
    // source by the DA the DSP reports for this T0.
    const int32_t da = g_stState.ulFreqSourceType[t0] == kSourceAcr ? g_stSecondInfoToDsp.slToDspDA
                                                                    : g_stSecondInfoFromDsp.slFromDspDA[t0];
    const uint32_t nominal = CLKCBB_DASYSTEMPLL[t0];
    const auto margin = saturate<int32_t>(nominal * kDaMarginOfNominal);
    // A negative DA is caught by the first test, so the unsigned comparison sees only values of at
    // least the margin.
    const bool bad = da < margin || as_unsigned(da) > 2 * nominal - as_unsigned(margin);
    return {bad ? kDaNearLimit : kGood, g_DFxStateOld.ulSynbadDaTrueCnt[t0],
            g_DFxStateOld.ulSynbadDaFalseCnt[t0], 3};
}

// Counts the present run and zeroes the opposite one, so that bad and good seconds must each come
// in an unbroken row. Until the filter reports 1, flag keeps its earlier value.
uint32_t confirm(const Finding &finding, uint32_t &flag)
{
    const bool bad = finding.verdict != kGood;
    uint32_t &running = bad ? finding.bad_seconds : finding.good_seconds;
    uint32_t &ended = bad ? finding.good_seconds : finding.bad_seconds;
    ended = 0;

    uint32_t confirmed = 0;
    if (const uint32_t code = CLK_FUNC_FilterTimes(&running, kConfirmSeconds, &confirmed)) {
        // The printed number tells the counters apart: 1 and 2 are bad and good frequency seconds,
        // 3 and 4 the same for the DA.
        print(kDfxFailures, "CLK DFx GetSynBadFlag: CLK FUNC FilterTimes %d error, the ret value is:%d.\n",
              finding.first_counter + (bad ? 0 : 1), code);
        return code;
    }
    if (confirmed == 1) flag = finding.verdict;
    return kOk;
}

}  // namespace

// The array is input as well as output: an unconfirmed verdict leaves its entry alone, so the
// caller must pass in the flags of the last call.
uint32_t CLK_DFx_GetSynBadFlag(uint32_t ulSynBadFlag[3])
{
    if (ulSynBadFlag == nullptr) return failed(kBadArgument, "CLK DFx GetSynBadFlag: CLKCBB ERR PARA\n");

    for (uint32_t t0 = 0; t0 < kT0Count; ++t0) {
        // A T0 that does not trace has no reference to judge, so both flags drop to good at once,
        // without confirmation.
        if (!is_tracing(t0)) {
            g_stState.ulRudeSynBadFlag[t0] = kGood;
            ulSynBadFlag[t0] = kGood;
            continue;
        }
        const Finding finding =
            g_stState.ulFreqSourceType[t0] == kSourcePhysical ? judge_frequency(t0) : judge_da(t0);
        g_stState.ulRudeSynBadFlag[t0] = finding.verdict;
        if (const uint32_t code = confirm(finding, ulSynBadFlag[t0])) return code;
    }
    return kOk;
}

// Works on the unconfirmed flags that CLK_DFx_GetSynBadFlag stores, so it belongs after that call.
// The 30th bad call in a row withdraws the lock, and so does each one after it until the verdict
// changes.
void CLK_DFx_SyncbadFlagProc(void)
{
    for (uint32_t t0 = 0; t0 < kT0Count; ++t0) {
        if (g_stState.ulRudeSynBadFlag[t0] != kFrequencyTooFar) {
            seconds_too_far[t0] = 0;
        } else if (++seconds_too_far[t0] >= kEscalationSeconds ||
                   g_stState.ulFreqSourceType[t0] == kSourceAcr) {
            g_stState.ulLockSuccess[t0] = 0;
            g_stState.ulRudeFreqFailFlag[t0] = kNotLocked;
        }
    }
}
