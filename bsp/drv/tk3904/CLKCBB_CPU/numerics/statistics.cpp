// Sums, means, standard deviations and the line fit.
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/statistics.hpp"

#include <cmath>
#include <span>

#include "bsp/clk/numerics.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

constexpr uint32_t kLongestIntegerMean = 2000;

int64_t exact_sum(const int32_t *values, uint32_t count)
{
    return std::accumulate(values, values + count, int64_t{0});
}

/// Needs two values or more.
template <typename T>
double sample_deviation(std::span<const T> values)
{
    double sum = 0;
    double squares = 0;
    for (const double value : values) {
        sum += value;
        squares += value * value;
    }
    const auto n = static_cast<double>(values.size());
    // Rounding can leave this just below zero for large, steady values.
    const double spread = squares - sum * sum / n;
    return spread < 0 ? 0 : std::sqrt(spread / (n - 1));
}

}  // namespace

Line bsp::clk::fit_line(const int32_t *xs, const int32_t *ys, uint32_t count)
{
    double sx = 0;
    double sy = 0;
    double sxx = 0;
    double sxy = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const double x = xs[i];
        const double y = ys[i];
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double n = count;
    const double denominator = sx * sx - n * sxx;
    return {.slope = (sx * sy - n * sxy) / denominator, .intercept = (sx * sxy - sxx * sy) / denominator};
}

uint32_t CLK_FUNC_Sum(const int32_t *slArry, uint32_t ulSize, int64_t *psllOut)
{
    if (slArry == nullptr || ulSize == 0 || psllOut == nullptr) {
        return bad_argument("CLK FUNC Sum: CLKCBB ERR PARA\n");
    }
    *psllOut = exact_sum(slArry, ulSize);
    return kOk;
}

uint32_t CLK_FUNC_FindMean(const int32_t *slArry, uint32_t ulSize, int32_t *pslOut)
{
    if (slArry == nullptr || ulSize == 0 || pslOut == nullptr) {
        return bad_argument("CLK FUNC FindMean: CLKCBB ERR PARA\n");
    }
    if (ulSize > kLongestIntegerMean) return fail(kOutOfRange, "CLK FUNC FindMean: CLKCBB ERR OUTRANGE\n");
    *pslOut = static_cast<int32_t>(exact_sum(slArry, ulSize) / int64_t{ulSize});
    return kOk;
}

uint32_t CLK_FUNC_CalcDBMean(const DB *dbArry, uint32_t ulArrayLen, DB *pdbMean)
{
    if (dbArry == nullptr || pdbMean == nullptr)
        return bad_argument("CLK FUNC CalcDBMean: CLKCBB ERR PARA\n");
    *pdbMean = mean_of(dbArry, ulArrayLen);
    return kOk;
}

uint32_t CLK_FUNC_CalcSLMean(const int32_t *slArry, uint32_t ulArrayLen, int32_t *pslMean)
{
    if (slArry == nullptr || pslMean == nullptr)
        return bad_argument("CLK FUNC CalcSLMean: CLKCBB ERR PARA\n");
    *pslMean = rounded_mean(slArry, ulArrayLen);
    return kOk;
}

uint32_t CLK_FUNC_CalcULMean(const uint32_t *ulArry, uint32_t ulArrayLen, uint32_t *pulMean)
{
    if (ulArry == nullptr || pulMean == nullptr)
        return bad_argument("CLK FUNC CalcULMean: CLKCBB ERR PARA\n");
    *pulMean = rounded_mean(ulArry, ulArrayLen);
    return kOk;
}

uint32_t CLK_FUNC_CalcSLSTD(const int32_t *slArry, uint32_t ulArrayLen, DB *pdbSTD)
{
    if (slArry == nullptr || pdbSTD == nullptr) return bad_argument("CLK FUNC CalcSLSTD: CLKCBB ERR PARA\n");
    if (ulArrayLen < 2) return fail(kOutOfRange, "CLK FUNC CalcSLSTD: CLKCBB ERR OUTRANGE\n");
    *pdbSTD = sample_deviation(std::span(slArry, ulArrayLen));
    return kOk;
}

uint32_t CLK_FUNC_CalcDBSTD(const DB *dbArry, uint32_t ulArrayLen, DB *pdbSTD)
{
    if (dbArry == nullptr || pdbSTD == nullptr) return bad_argument("CLK FUNC CalcDBSTD: CLKCBB ERR PARA\n");
    if (ulArrayLen < 2) return fail(kOutOfRange, "CLK FUNC CalcDBSTD: CLKCBB ERR OUTRANGE\n");
    *pdbSTD = sample_deviation(std::span(dbArry, ulArrayLen));
    return kOk;
}

uint32_t CLK_FUNC_LSFit(const int32_t *slPDVIndexArry, const int32_t *slPDVDataArry, uint32_t ulPDVArryLen,
                        DB *dbK, DB *dbB)
{
    if (slPDVIndexArry == nullptr || slPDVDataArry == nullptr || dbK == nullptr || dbB == nullptr) {
        return bad_argument("CLK FUNC LSFit: CLKCBB ERR PARA\n");
    }
    const Line line = fit_line(slPDVIndexArry, slPDVDataArry, ulPDVArryLen);
    *dbK = line.slope;
    *dbB = line.intercept;
    return kOk;
}
