// The snapshot's statistics, and the event lines that go with them.
#include <algorithm>
#include <type_traits>

#include "bsp/clk/acr.h"
#include "bsp/clk/old_osc.h"
#include "bsp/clk/steps.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/diagnostics/common.hpp"
#include "bsp/support/bits.hpp"
#include "bsp/support/console.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::dfx;

namespace {

constexpr int32_t kDelayDifferenceUnit = 620;
constexpr uint32_t kHourSeconds = std::extent_v<decltype(g_DFxStateOld.slMaxPD1588)>;

// Values beyond these are worth an event line.
constexpr int32_t kNotableDelayDifference = 30;
constexpr uint32_t kNotableOffsetNs = 30;

uint32_t report_da_steps(uint32_t t0, int32_t step, uint32_t count)
{
    constexpr const char *kFailureLine =
        "CLK DFx GetClockStat: CLK DRV DarkLog error, the ret value is:%d.\n";
    print(kChanges, "CLKCBB: the DacStepCnt is %d, the DacStep is %d. ulT0Index = %d\r\n", count, step, t0);

    char text[200] = {};
    const int result = sprintf_s(
        text, sizeof text,
        "T0 Index is %ld, Biggest DA change is %ld,Bigger than 200ppb CNT is %ld,LockSuccFlag is %ld \n",
        as_long(t0), as_long(step), as_long(count), as_long(g_stState.ulLockSuccess[t0]));
    if (result < 0) {
        print(kDfxFailures, kFailureLine, result);
        return kExecutionFailed;
    }
    return checked(CLK_DRV_DarkLog(text), kFailureLine, kDfxFailures);
}

uint32_t gather_da_steps(CLK_DFX_CLOCK_STAT_S &stat)
{
    for (uint32_t t0 = 0; t0 < kT0Count; ++t0) {
        const int32_t step = g_stSecondInfoFromDsp.slFromDspDAStep[t0];
        const uint32_t count = g_stSecondInfoFromDsp.ulFromDspDAStepCnt[t0];
        stat.slDFxDacDataStep[t0] = step;
        stat.ulDFxDacDataStepCNT[t0] = count;
        if (count == 0) continue;
        if (const uint32_t code = report_da_steps(t0, step, count)) return code;
    }
    return kOk;
}

uint32_t gather_hour_extremes(CLK_DFX_CLOCK_STAT_S &stat)
{
    const int32_t largest = g_stSecondInfoFromDsp.slMaxDelayDiff / kDelayDifferenceUnit;
    const int32_t smallest = g_stSecondInfoFromDsp.slMinDelayDiff / kDelayDifferenceUnit;
    if (largest > kNotableDelayDifference) print(kChanges, "CLKCBB: the MaxPD1588 is %d.\r\n", largest);
    if (smallest < -kNotableDelayDifference) print(kChanges, "CLKCBB: the MinPD1588 is %d.\r\n", smallest);

    auto &kept = g_DFxStateOld;
    if (const uint32_t code = CLK_FUNC_SaveS32ToArry(kept.slMaxPD1588, largest, kHourSeconds)) {
        return failed(code, "CLK DFx GetClockStat: save slMaxPD1588 error, the ret value is:%d.\n");
    }
    if (const uint32_t code = CLK_FUNC_SaveS32ToArry(kept.slMinPD1588, smallest, kHourSeconds)) {
        return failed(code, "CLK DFx GetClockStat: save slMinPD1588 error, the ret value is:%d.\n");
    }
    if (const uint32_t code = CLK_FUNC_FindMax(kept.slMaxPD1588, kHourSeconds, &stat.slDFxMaxPD1588)) {
        return failed(code, "CLK DFx GetClockStat: CLK FUNC FindMax error, the ret value is:%d.\n");
    }
    if (const uint32_t code = CLK_FUNC_FindMin(kept.slMinPD1588, kHourSeconds, &stat.slDFxMinPD1588)) {
        return failed(code, "CLK DFx GetClockStat: CLK FUNC FindMin error, the ret value is:%d.\n");
    }
    return kOk;
}

void gather_acr_counts(CLK_DFX_CLOCK_STAT_S &stat)
{
    const auto &acr = g_st3eAcrState;
    const bool old_osc = g_stState.ulAcrAlgorithm == kOldOscAcr;
    const auto &acquisitions = old_osc ? g_stOldOsc.StudyCnt : acr.ulAcquiringCnt;
    const auto available = [&](uint32_t direction) {
        if (old_osc) return g_stOldOsc.ACR_AvailFIRFlag[direction];
        return has_bit(acr.ulPdvJitterExceedFlag[direction], 0) ? 0U : 1U;
    };
    stat.ulNormalToFastCnt = g_stState.ulACRNormalToFastCnt;
    stat.ulAcquiringCntPos = acquisitions[kDirectionP];
    stat.ulAcquiringCntNeg = acquisitions[kDirectionN];
    stat.ulIsDelayAvailablePos = available(kDirectionP);
    stat.ulIsDelayAvailableNeg = available(kDirectionN);
    stat.ulSelMethodUpdateCntPos = acr.ulSelMethodUpdateCnt[kDirectionP];
    stat.ulSelMethodUpdateCntNeg = acr.ulSelMethodUpdateCnt[kDirectionN];
    stat.ulNewSelMethodPos = g_stData.ulSelMethodNew[kDirectionP];
    stat.ulNewSelMethodNeg = g_stData.ulSelMethodNew[kDirectionN];
}

/// Prints `line` with the count and the details when the count has grown since it was `seen`.
template <typename... Details>
void report_growth(uint32_t &seen, uint32_t count, const char *line, Details... details)
{
    if (seen < count) print(kChanges, line, count, details...);
    seen = count;
}

void report_acr_events()
{
    auto &kept = g_DFxStateOld;
    report_growth(kept.ulACRNormalToFastCntOld, g_stState.ulACRNormalToFastCnt,
                  "CLKCBB: ACR Normal FLL to Fast FLL, the Count is %d.\r\n");

    // The bytes A3 AC are a full-width comma in GB2312.
    for (uint32_t direction = 0; direction < kDirections; ++direction) {
        report_growth(kept.ulAcquiringCntOld[direction], g_st3eAcrState.ulAcquiringCnt[direction],
                      "CLKCBB: ACR into Acquiring\xA3\xACthe Count is %d, the direction is %d.\r\n",
                      direction);
        report_growth(kept.ulSelMethodUpdateCntOld[direction], g_st3eAcrState.ulSelMethodUpdateCnt[direction],
                      "CLKCBB: ACR PKT Select Method Update\xA3\xACthe Count is %d, the direction is %d, "
                      "the new select method is %d\r\n",
                      direction, g_stData.ulSelMethodNew[direction]);
    }
    print(kDfxFailures, "CLKCBB: MaxDelayPos is %d, MinDelayPos is %d.\r\n",
          g_stSecondInfoFromDsp.slFromDspMaxDelayP, g_stSecondInfoFromDsp.slFromDspMinDelayP);
}

void gather_time_offset(CLK_DFX_CLOCK_STAT_S &stat)
{
    const CLKCBB_OFFSET_STRUCT_S &offset = g_stData.strAdjustedOffset[0];
    stat.ulDFxOffsetSign = offset.ulSign;
    stat.ulDFxOffsetSec = offset.ulSec;
    stat.ulDFxOffsetNan = offset.ulNan;
    if (exceeds(offset, kNotableOffsetNs)) {
        print(kChanges, "CLKCBB: TimeOffset sign is %d, sec is %d, nan is %d.\r\n", offset.ulSign,
              offset.ulSec, offset.ulNan);
    }
}

}  // namespace

uint32_t CLK_DFx_GetClockStat(CLK_DFX_CLOCK_STAT_S *pstDFxClockStat)
{
    if (pstDFxClockStat == nullptr) return failed(kBadArgument, "CLK DFx GetClockStat: CLKCBB ERR PARA\n");
    CLK_DFX_CLOCK_STAT_S &stat = *pstDFxClockStat;

    if (const uint32_t code = gather_da_steps(stat)) return code;
    if (packet_source_type() == kSource1588) {
        if (const uint32_t code = gather_hour_extremes(stat)) return code;
    } else {
        stat.slDFxMaxPD1588 = 0;
        stat.slDFxMinPD1588 = 0;
    }
    if (packet_source_type() == kSourceAcr) {
        gather_acr_counts(stat);
        report_acr_events();
    }
    gather_time_offset(stat);
    std::ranges::copy(g_stData.slDacData, stat.slDfxDacData);
    return kOk;
}
