// Reductions for callers whose arguments are known to be good. Sums of doubles run in index order, on which
// the results depend.
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/rounding.hpp"

namespace bsp::clk {

/// The index of the first smallest value; 0 when there is none.
template <typename T>
uint32_t index_of_min(const T *values, uint32_t count)
{
    return static_cast<uint32_t>(std::min_element(values, values + count) - values);
}

/// The index of the first largest value; 0 when there is none.
template <typename T>
uint32_t index_of_max(const T *values, uint32_t count)
{
    return static_cast<uint32_t>(std::max_element(values, values + count) - values);
}

/// 0 when there is no value.
template <typename T>
double mean_of(const T *values, uint32_t count)
{
    return count == 0 ? 0 : std::accumulate(values, values + count, 0.0) / count;
}

template <typename Integer>
Integer rounded_mean(const Integer *values, uint32_t count)
{
    return round_to<Integer>(mean_of(values, count));
}

struct Line {
    double slope;
    double intercept;

    [[nodiscard]] double at(double x) const { return slope * x + intercept; }
};

/// The least-squares line through the points; not finite without two distinct x values.
Line fit_line(const int32_t *xs, const int32_t *ys, uint32_t count);

}  // namespace bsp::clk
