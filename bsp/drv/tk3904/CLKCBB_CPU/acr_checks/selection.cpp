// Packet selection: one delay per method from a window of seconds.
#include "bsp/drv/tk3904/CLKCBB_CPU/acr_checks/selection.hpp"

#include "bsp/drv/tk3904/CLKCBB_CPU/acr_checks/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/statistics.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::checks;

namespace {

// Needs at least one delay, since it reads the element at the index found.
int32_t minimum(const int32_t *delays, uint32_t count)
{
    return delays[index_of_min(delays, count)];
}

// Drops a fifth of the values at each end, rounded down: of 32 delays, 6 go at either end and 20
// are averaged. Below 5 delays nothing is dropped. It sorts a copy, because the caller still needs
// the order in time for the section minima.
int32_t trimmed_mean(const int32_t *delays, uint32_t count)
{
    int32_t sorted[kLongestWindow];
    std::sort(sorted, std::copy_n(delays, count, sorted));
    const uint32_t fifth = count / 5;
    return rounded_mean(sorted + fifth, count - 2 * fifth);
}

}  // namespace

// Needs at least 3 delays, so that no section is empty. Delays left over by the division are
// ignored: 32 make three sections of 10, and the last two are not read. The final division
// truncates towards zero.
int32_t checks::mean_of_section_minima(const int32_t *delays, uint32_t count)
{
    constexpr int32_t kSections = 3;
    const uint32_t length = count / kSections;
    int64_t sum = 0;
    for (int32_t section = 0; section < kSections; ++section, delays += length)
        sum += minimum(delays, length);
    return static_cast<int32_t>(sum / kSections);
}

uint32_t CLK_FUNC_Sample(const int32_t *slOrgPDVArry, uint32_t ulSampleLen, uint32_t ulSelMethod,
                         int32_t *pslSampleResult)
{
    if (slOrgPDVArry == nullptr || ulSampleLen == 0 || ulSampleLen > kLongestWindow ||
        pslSampleResult == nullptr) {
        return bad_argument("CLK FUNC Sample: CLKCBB ERR PARA\n");
    }
    // The caller's choice of method picks one estimate; an unknown method leaves
    // `*pslSampleResult` unchanged and still returns kOk.
    switch (ulSelMethod) {
        case kTrimmedMean: *pslSampleResult = trimmed_mean(slOrgPDVArry, ulSampleLen); break;
        case kMinimum: *pslSampleResult = minimum(slOrgPDVArry, ulSampleLen); break;
        case kSectionMinima: *pslSampleResult = mean_of_section_minima(slOrgPDVArry, ulSampleLen); break;
        case kMean: *pslSampleResult = rounded_mean(slOrgPDVArry, ulSampleLen); break;
        default: break;
    }
    return kOk;
}

uint32_t CLK_FUNC_PktSelect(const CLKCBB_DSP_DELAY_DATA_STRUCT_S *strDelay, uint32_t ulSize,
                            CLKCBB_PKT_SELECT_RESULT_STRUCT_S *pstrPktSelectRes)
{
    if (strDelay == nullptr || ulSize > kLongestWindow || pstrPktSelectRes == nullptr) {
        return bad_argument("CLK FUNC PktSelect: CLKCBB ERR PARA\n");
    }
    // Members go in pairs, minima then means: 0 and 1 for the first direction, 2 and 3 for the
    // second. If a later read fails, the results of an earlier direction have already been
    // written.
    for (uint32_t direction = 0; direction < kDirections; ++direction) {
        int32_t minima[kLongestWindow];
        int32_t means[kLongestWindow];
        if (const uint32_t code = CLK_FUNC_GetStrDspDelayArryMem(strDelay, ulSize, 2 * direction, minima)) {
            return fail(code, "CLK FUNC PktSelect: CLK FUNC GetStrDspDelayArryMem 1 return is %d\n");
        }
        if (const uint32_t code =
                CLK_FUNC_GetStrDspDelayArryMem(strDelay, ulSize, 2 * direction + 1, means)) {
            return fail(code, "CLK FUNC PktSelect: CLK FUNC GetStrDspDelayArryMem 2 return is %d\n");
        }
        // Three of the results come from the minima of the seconds; only `slMean` uses their
        // means.
        pstrPktSelectRes->slMidMin[direction] = trimmed_mean(minima, ulSize);
        pstrPktSelectRes->slMin30s[direction] = minimum(minima, ulSize);
        pstrPktSelectRes->slMin10s[direction] = mean_of_section_minima(minima, ulSize);
        pstrPktSelectRes->slMean[direction] = rounded_mean(means, ulSize);
    }
    return kOk;
}
