// The engine's surroundings in the freestanding program: the clock chip's DSP program, as far as the
// frequency loop sees it, and the packet network behind it. Integer arithmetic throughout, so that the
// plant does the same on every target and only the engine's own arithmetic can differ.
#pragma once

#include <array>
#include <cstdint>

#include "bsp/clk/records.h"
#include "bsp/clk/types.h"
#include "sim/core/random.hpp"
#include "sim/devices/packet_path.hpp"

namespace day {

/// The network between a 1588 master and the board, and how far the board's clock is ahead of the master.
class PacketPath {
public:
    // What a second of packets shows, as the virtual board's own path reports it.
    using Delays = sim::PacketPath::Delays;  ///< in ns
    using Stamp = sim::PacketPath::Stamp;
    using Second = sim::PacketPath::Second;

    /// Lets one second pass in which the board's clock runs fast by `error_ps` picoseconds.
    Second run_second(int64_t error_ps);

    int32_t path_p_ns = 100'000;
    int32_t path_n_ns = 100'000;
    int64_t phase_ps = 0;

private:
    Delays measure(int64_t floor_ns);

    sim::Random random_{1};
    int64_t master_seconds_ = 1'000'000;
};

/// The DSP program: the mailbox, and the DDS of the three T0s with an oscillator that is off by a fixed
/// error. A command is answered inside the write that posts it; each request for a second's report lets a
/// second pass. It keeps no other settings, as none of them bears on the frequency loop.
class Dsp {
public:
    template <typename T>
    using PerT0 = std::array<T, 3>;

    /// Tables for the engine. They reach the one Dsp that was last booted.
    static const CLK_DSP_DRV_FUNC_S kDspTable;
    static const CLK_SEM_DRV_FUNC_S kSemTable;

    /// Starts the program afresh on a network of its own.
    void boot(int32_t oscillator_ppb);

    /// How fast a T0 runs, in ps per second.
    [[nodiscard]] int64_t frequency_error_ps(uint32_t t0) const;

    /// The orders that the engine sent since the last call, and the DA of the last.
    uint32_t take_orders(int32_t &da);

    PacketPath path;
    uint32_t packet_t0 = 0;

private:
    friend struct Port;

    using Input = std::array<uint16_t, 70>;
    using Output = std::array<uint16_t, 100>;

    void store(uint32_t address, uint16_t value);
    void serve();
    Output run(uint16_t command, const Input &input);
    void configure(const Input &input);
    void apply(const Input &input);
    void steer(uint32_t t0);
    Output report_second();

    std::array<uint16_t, 0x300> page_{};  ///< the mailbox page, the only memory the engine uses
    int32_t oscillator_ppb_ = 0;
    CLK_SECOND_INFO_TODSP_STRUCT_S orders_{};
    PerT0<int32_t> nominal_da_{};
    PerT0<int32_t> da_{};
    uint32_t orders_taken_ = 0;
    bool locked_ = false;
};

}  // namespace day
