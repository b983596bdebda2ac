#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

inline double processor_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Runs two actions in turns, so that both meet the same load, and reports the first's processor time over
/// the second's as "time_ratio".
template <typename Ours, typename Reference>
void report_time_ratio(benchmark::State &state, Ours ours, Reference reference)
{
    double our_seconds = 0;
    double reference_seconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double start = processor_seconds();
        ours();
        const double middle = processor_seconds();
        reference();
        our_seconds += middle - start;
        reference_seconds += processor_seconds() - middle;
    }
    state.counters["time_ratio"] = our_seconds / reference_seconds;
}
