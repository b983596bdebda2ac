#pragma once

#include <array>
#include <cstdint>

#include "sim/core/random.hpp"

namespace sim {

/// The network between a 1588 master and this board's clock, and the time error of that clock.
class PacketPath {
public:
    /// The delays that one direction's packets showed in one second, in ns.
    struct Delays {
        int32_t max = 0;
        int32_t min = 0;
        int32_t mean = 0;
        int32_t last = 0;
    };

    struct Stamp {
        uint32_t seconds = 0;
        uint32_t nanoseconds = 0;
    };

    struct Second {
        Delays p;  ///< master to slave
        Delays n;
        std::array<Stamp, 4> stamps;  ///< T1 to T4
    };

    /// Lets one second pass in which the board's clock runs fast by `error_ppb`.
    const Second &run_second(double error_ppb);

    double path_p_ns = 100'000;
    double path_n_ns = 100'000;
    double mean_queueing_ns = 20'000;  ///< exponentially distributed
    uint32_t packets_per_second = 16;
    bool stalled = false;  ///< no packets arrive: stamps and delays keep their values
    Random random{1};

    // How far the board's clock is ahead of the master's. The whole seconds show only in the stamps.
    double phase_ns = 0;
    int64_t whole_seconds = 0;

private:
    Delays measure(double floor_ns);

    int64_t master_seconds_ = 1'000'000;
    Second second_;
};

}  // namespace sim
