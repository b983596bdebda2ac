/*
 * Simulates one second of time-stamped packets between the master and this clock. run_second()
 * moves the clock's error on, measure() draws the queueing delays of one direction, and the last
 * packet each way gives the stamps. The error lengthens one direction and shortens the other.
 */
#include "sim/devices/packet_path.hpp"

#include <algorithm>
#include <cmath>

#include "bsp/support/wrapping.hpp"

namespace sim {
namespace {

constexpr int64_t kNsPerSecond = 1'000'000'000;

/// The natural logarithm from basic arithmetic, because std::log may differ between targets in its last bit.
double portable_log(double x)
{
    constexpr double kLn2 = 0.6931471805599453;
    int exponent = 0;
    // For a positive x the mantissa lies in [0.5, 1), so z is between -1/3 and 0 and a few terms
    // of the odd-power series are enough.
    const double mantissa = std::frexp(x, &exponent);
    const double z = (mantissa - 1) / (mantissa + 1);
    double series = 0;
    for (const double term : {1.0 / 13, 1.0 / 11, 1.0 / 9, 1.0 / 7, 1.0 / 5, 1.0 / 3, 1.0}) {
        series = series * z * z + term;
    }
    return exponent * kLn2 + 2 * z * series;
}

/// Exponentially distributed with a mean of 1.
double exponential(Random &random)
{
    // The half keeps the logarithm's argument above zero when next() gives 0.
    return -portable_log((random.next() + 0.5) * 0x1p-32);
}

PacketPath::Stamp stamp_at(int64_t ns, int64_t seconds_ahead = 0)
{
    return {static_cast<uint32_t>(ns / kNsPerSecond + seconds_ahead),
            static_cast<uint32_t>(ns % kNsPerSecond)};
}

}  // namespace

PacketPath::Delays PacketPath::measure(double floor_ns)
{
    Delays delays{.max = INT32_MIN, .min = INT32_MAX};
    int64_t sum = 0;
    for (uint32_t packet = 0; packet < packets_per_second; ++packet) {
        delays.last = bsp::saturate<int32_t>(floor_ns + mean_queueing_ns * exponential(random));
        delays.max = std::max(delays.max, delays.last);
        delays.min = std::min(delays.min, delays.last);
        sum += delays.last;
    }
    delays.mean = static_cast<int32_t>(sum / packets_per_second);
    return delays;
}

const PacketPath::Second &PacketPath::run_second(double error_ppb)
{
    constexpr uint32_t kSendJitterNs = 1'000'000;
    constexpr int64_t kTurnaroundNs = 10'000'000;

    ++master_seconds_;
    // One ppb over one second is one nanosecond. The error builds up even while no packets arrive.
    phase_ns += error_ppb;
    if (stalled || packets_per_second == 0) return second_;

    // With both paths at 100000 ns, no queueing and a phase of 500, the delays are 100500 and
    // 99500; half their difference is the phase.
    second_.p = measure(path_p_ns + phase_ns);
    second_.n = measure(path_n_ns - phase_ns);

    const int64_t t1 = master_seconds_ * kNsPerSecond + kNsPerSecond / 2 + random.below(kSendJitterNs);
    const int64_t t2 = t1 + second_.p.last;
    const int64_t t3 = t2 + kTurnaroundNs;
    const int64_t t4 = t3 + second_.n.last;
    // T2 and T3 are times of the board's clock, so they alone carry whole_seconds.
    second_.stamps = {stamp_at(t1), stamp_at(t2, whole_seconds), stamp_at(t3, whole_seconds), stamp_at(t4)};
    return second_;
}

}  // namespace sim
