/*
 * Decides whether a stretch of delays swings slowly enough, strongly enough and fast enough in its
 * drift to count as an oscillation. The delays are first flattened into the work buffers, from
 * which both the spectrum and the differences between neighbours are taken, so flattening must
 * come first. The strongest spectral line and the most common drift are then weighed together with
 * the deviation. The work structure is overwritten by each search, while `found` is only ever set,
 * so one hit among several stretches is enough.
 */
#include "bsp/drv/tk3904/CLKCBB_CPU/acr_checks/periodic_analysis.hpp"

#include <cmath>

#include "bsp/drv/tk3904/CLKCBB_CPU/acr_checks/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/history.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/statistics.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::checks;

namespace {

// Skips the mean and the slowest lines: a swing needs at least three full periods within the
// stretch.
constexpr uint32_t kFirstSearchedBin = 3;
constexpr uint32_t kMostZones = 9;
// In ascending order of the differences, as the zones of CLK_FUNC_SegAndCount are numbered.
enum DriftZone : uint32_t { kFalling, kMiddle, kRising, kDriftZones };

constexpr double kShortestPeriodS = 600.0;
constexpr double kStrongPeakRatio = 50.0;
constexpr double kWeakPeakRatio = 25.0;
constexpr double kHarmfulAmplitudeRate = 0.6;
constexpr double kHarmfulDriftPpb = 12.0;
constexpr double kDominantShare = 0.6;
constexpr double kOverwhelmingShare = 0.8;
constexpr double kLargestDeviationNs = 60000.0;

/// The strongest spectral line; all 0 when there is none.
struct Peak {
    double period_s;
    double ratio;           // to the mean of the other bins
    double amplitude_rate;  // half the amplitude per period, ns/s
};

/// The third of the range of the differences that holds most of them.
struct Drift {
    uint32_t zone;
    double share;
    double rate_ppb;
};

/// Leaves the delays without their trend and mean in slFlattenPDVBuf.
void flatten(std::span<const int32_t> delays, CLK_PERIOD_STRUCT_S &work)
{
    const auto count = static_cast<uint32_t>(delays.size());
    const std::span flat(work.slFlattenPDVBuf, count);
    std::iota(work.slFlattenPDVInd, work.slFlattenPDVInd + count, 0);
    std::ranges::copy(delays, flat.begin());
    // Taking off a constant does not change the slope, and the fit then works on differences from
    // the newest delay instead of on large absolute values.
    subtract_from_all(flat, delays.back());

    const Line trend = fit_line(work.slFlattenPDVInd, flat.data(), count);
    for (uint32_t i = 0; i < count; ++i) flat[i] = wrap_sub(flat[i], round_to<int32_t>(trend.at(i)));
    // Rounding the trend at each point can leave a small mean behind, which this takes out.
    subtract_from_all(flat, rounded_mean(flat.data(), count));
}

Peak find_peak(const double *magnitudes, uint32_t count, double spacing_s)
{
    const double *searched = magnitudes + kFirstSearchedBin;
    // For 480 values this is 237, covering bins 3 to 239. The unsigned subtraction needs a count
    // of at least 8 to leave any bin.
    const uint32_t bins = count / 2 - kFirstSearchedBin;
    const uint32_t bin = kFirstSearchedBin + index_of_max(searched, bins);
    const double height = magnitudes[bin];
    // A first bin lower than its slower neighbour is only the slope of a line outside the search.
    // The empty peak has period 0, which is_oscillation rejects.
    const bool is_flank_of_slower_line = bin == kFirstSearchedBin && magnitudes[bin - 1] > height;
    if (is_flank_of_slower_line) return {};

    // With 480 values 100 s apart, bin 8 is a period of 6000 s.
    const double period_s = count * spacing_s / bin;
    // The sum of the searched bins without the peak. For 17 bins, a peak of 100 and a remainder of
    // 32, the other 16 average 2 and the ratio is 50.
    const double others = mean_of(searched, bins) * bins - height;
    return {.period_s = period_s,
            .ratio = others == 0 ? 0 : height / others * (bins - 1),
            .amplitude_rate = height / (count * period_s)};
}

// The rate is the mean difference of the fullest zone over the spacing, and ns per s is ppb: 30
// differences that sum to 54000 ns at 100 s give 18 ppb. `count` must not be 0.
uint32_t find_drift(const int32_t *differences, uint32_t count, double spacing_s, Drift &drift)
{
    uint32_t counts[kDriftZones];
    int32_t sums[kDriftZones];
    if (const uint32_t code = CLK_FUNC_SegAndCount(differences, count, kDriftZones, counts, sums)) {
        return fail(code, "CLK FUNC PeriodicCheck: CLK FUNC SegAndCount return is %d\n");
    }
    const uint32_t zone = index_of_max(counts, kDriftZones);
    const double members = counts[zone];
    drift = {
        .zone = zone, .share = members / count, .rate_ppb = std::fabs(sums[zone]) / (spacing_s * members)};
    return kOk;
}

bool is_oscillation(const Peak &peak, const Drift &drift, double deviation_ns)
{
    const bool dominates = drift.share >= kDominantShare;
    if (peak.period_s <= kShortestPeriodS || deviation_ns > kLargestDeviationNs) return false;
    if (dominates && drift.zone == kMiddle) return false;  // mostly steady: jumps, not a swing

    const bool drifts = dominates && drift.rate_ppb > kHarmfulDriftPpb;
    // A strong peak needs either a fast drift or a large amplitude. A weaker one must have the
    // drift, shared by at least 80% of the differences.
    if (peak.ratio > kStrongPeakRatio) return drifts || peak.amplitude_rate > kHarmfulAmplitudeRate;
    return peak.ratio > kWeakPeakRatio && drifts && drift.share >= kOverwhelmingShare;
}

}  // namespace

uint32_t checks::find_oscillation(std::span<const int32_t> delays, double spacing_s,
                                  CLK_PERIOD_STRUCT_S &work, bool &found)
{
    const auto count = static_cast<uint32_t>(delays.size());
    const int32_t *flat = work.slFlattenPDVBuf;
    flatten(delays, work);
    if (const uint32_t code = CLK_FUNC_CalcDFT(flat, count, work.dbMagnitude)) {
        return fail(code, "CLK FUNC PeriodicCheck: CLK FUNC CalcDFT return is %d\n");
    }
    double deviation_ns = 0;
    if (const uint32_t code = CLK_FUNC_CalcSLSTD(flat, count - 1, &deviation_ns)) {
        return fail(code, "CLK FUNC PeriodicCheck: CLK FUNC CalcSLSTD return is %d\n");
    }
    // Later minus earlier, so a rising delay gives a positive difference; there is one fewer than
    // there are delays.
    std::transform(flat + 1, flat + count, flat, work.slB2BDiff, wrap_sub);
    Drift drift{};
    if (const uint32_t code = find_drift(work.slB2BDiff, count - 1, spacing_s, drift)) return code;

    if (is_oscillation(find_peak(work.dbMagnitude, count, spacing_s), drift, deviation_ns)) found = true;
    return kOk;
}

uint32_t CLK_FUNC_SegAndCount(const int32_t *slDiffBuf, uint32_t ulDiffLen, uint32_t ulSegNum,
                              uint32_t *ulZoneCnt, int32_t *slZoneSum)
{
    if (slDiffBuf == nullptr || ulDiffLen == 0 || ulSegNum == 0 || ulSegNum > kMostZones ||
        ulZoneCnt == nullptr || slZoneSum == nullptr) {
        return bad_argument("CLK FUNC SegAndCount: CLKCBB ERR PARA\n");
    }
    const std::span values(slDiffBuf, ulDiffLen);
    const auto [lowest, highest] = std::ranges::minmax(values);
    // Computed in 64 bits, as the range of two int32_t values can overflow 32. The division
    // truncates: 0 to 10 in 3 zones gives a width of 3, with zones starting at 0, 3 and 6.
    const int64_t width = (int64_t{highest} + 1 - lowest) / ulSegNum;

    std::fill_n(ulZoneCnt, ulSegNum, 0);
    std::fill_n(slZoneSum, ulSegNum, 0);
    for (const int32_t value : values) {
        // The search runs from the top, so the last zone also takes the remainder, here 9 and 10.
        // It stops at zone 0 at the latest, since no value is below the lowest.
        uint32_t zone = ulSegNum - 1;
        while (value < lowest + zone * width) --zone;
        ++ulZoneCnt[zone];
        slZoneSum[zone] = wrap_add(slZoneSum[zone], value);
    }
    return kOk;
}
