// Tests that keep an acquisition from taking its reference from a disturbed series.
#include <cstdlib>

#include "bsp/drv/tk3904/CLKCBB_CPU/acr_checks/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/statistics.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::checks;

namespace {

constexpr uint32_t kAbnormal = 0;
constexpr uint32_t kNormal = 1;

constexpr int64_t kAbnormalRangeNs = 1'000'000;
constexpr uint32_t kMostOutliers = 3;  // more values on one side of the mean are part of the distribution
constexpr double kOutlierDeviations = 20;
constexpr int32_t kLeastOutlierDistanceNs = 2000;

struct Zone {
    int32_t values[kLongestAcquisition];
    uint32_t count;

    void add(int32_t value) { values[count++] = value; }
};

}  // namespace

uint32_t CLK_FUNC_CheckAbnormalPDV_Simple(const int32_t *slPDV, uint32_t ulSize, uint32_t *pulCheckResult)
{
    if (slPDV == nullptr || ulSize == 0 || ulSize > kLongestAcquisition || pulCheckResult == nullptr) {
        return bad_argument("CLK FUNC CheckAbnormalPDV Simple:CLKCBB ERR PARA \n");
    }
    const auto [lowest, highest] = std::minmax_element(slPDV, slPDV + ulSize);
    if (int64_t{*highest} - *lowest >= kAbnormalRangeNs) {
        *pulCheckResult = kAbnormal;
        return kOk;
    }
    *pulCheckResult = kNormal;

    const int32_t mean = rounded_mean(slPDV, ulSize);
    Zone lower{};
    Zone upper{};
    for (uint32_t i = 0; i < ulSize; ++i) (slPDV[i] > mean ? upper : lower).add(slPDV[i]);
    const Zone &few = lower.count < upper.count ? lower : upper;
    const Zone &bulk = lower.count > upper.count ? lower : upper;
    if (few.count > kMostOutliers) return kOk;

    double deviation = 0;
    if (const uint32_t code = CLK_FUNC_CalcSLSTD(bulk.values, bulk.count, &deviation)) {
        return fail(code, "CLK FUNC CheckAbnormalPDV Simple: CLK FUNC CalcSLSTD return is %d\n");
    }
    const int32_t centre = rounded_mean(bulk.values, bulk.count);
    const int32_t reach =
        std::max(saturate<int32_t>(kOutlierDeviations * deviation), kLeastOutlierDistanceNs);
    const auto is_outlier = [&](int32_t value) { return std::abs(value - centre) > reach; };
    if (std::any_of(few.values, few.values + few.count, is_outlier)) *pulCheckResult = kAbnormal;
    return kOk;
}

uint32_t CLK_FUNC_PDVInitialCheck(const int32_t *slAcquireBuf, uint32_t ulAcquireSize,
                                  uint32_t *pulCheckResult)
{
    if (slAcquireBuf == nullptr || ulAcquireSize < 2 || ulAcquireSize > kLongestAcquisition ||
        pulCheckResult == nullptr) {
        return bad_argument("CLK FUNC PDVInitialCheck:CLKCBB ERR PARA \n");
    }
    int32_t differences[kLongestAcquisition];
    std::transform(slAcquireBuf + 1, slAcquireBuf + ulAcquireSize, slAcquireBuf, differences, wrap_sub);

    uint32_t of_values = kAbnormal;
    uint32_t of_differences = kAbnormal;
    uint32_t code = CLK_FUNC_CheckAbnormalPDV_Simple(slAcquireBuf, ulAcquireSize, &of_values);
    if (code == kOk) code = CLK_FUNC_CheckAbnormalPDV_Simple(differences, ulAcquireSize - 1, &of_differences);
    if (code != kOk) {
        return fail(code, "CLK FUNC PDVInitialCheck: CLK FUNC CheckAbnormalPDV Simple return is %d\n");
    }
    *pulCheckResult = of_values == kNormal && of_differences == kNormal ? kNormal : kAbnormal;
    return kOk;
}
