#pragma once

#include <array>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "sim/core/board.hpp"
#include "sim/devices/packet_path.hpp"

namespace sim {

/// The clock chip's DSP with its program: word memory, the mailbox and the DDS of the three T0s. A command is
/// answered inside the write that posts it. Each request for a second's report lets one second pass, in which
/// the packet-source T0 drives the clock at the end of `path`.
class Dsp {
public:
    static constexpr uint32_t kLiveness = 0x2BD00;
    static constexpr uint32_t kVersionHigh = 0x2BD03;
    static constexpr uint32_t kVersionLow = 0x2BD04;
    static constexpr uint32_t kControl = 0x2BD10;
    static constexpr uint16_t kDspMark = 0xAA55;
    static constexpr uint16_t kCpuMark = 0x55AA;

    template <typename T>
    using PerT0 = std::array<T, 3>;
    using Input = std::array<uint16_t, 70>;
    using Output = std::array<uint16_t, 100>;

    struct Command {
        uint16_t id;
        Input input;
    };

    /// What the DSP tells the CPU each second, in the order of its words.
    struct Report {
        int32_t max_p, min_p, mean_p;
        int32_t max_n, min_n, mean_n;
        int32_t delay_p, delay_n;
        PerT0<int32_t> phase;
        PerT0<int32_t> da;
        PerT0<int32_t> da_step;
        PerT0<uint32_t> da_step_count;
        PerT0<int32_t> frequency_difference;
        int32_t max_delay_difference, min_delay_difference;
        uint32_t board_class;
        PerT0<uint32_t> locked;
        std::array<PacketPath::Stamp, 4> stamps;
        uint32_t offset_sign, offset_seconds, offset_nanoseconds;
    };

    /// What the CPU tells the DSP each second, in the order of its words. Commands change it too.
    struct Orders {
        int32_t da = 0;
        PerT0<int32_t> keep_da{};
        uint32_t atr_sign = 0, atr_seconds = 0, atr_nanoseconds = 0;  ///< kept, but not applied
        PerT0<uint32_t> work_mode{1, 1, 1};
        PerT0<uint32_t> source{};
        uint32_t time_source = 0;
        uint32_t delay_mode = 0;
        uint32_t time_enable = 1;
        uint32_t keep_mode = 1;
        PerT0<uint32_t> frequency_failed{1, 1, 1};
        PerT0<uint32_t> keep_count{};
        uint32_t ptp_source = 0;
        uint32_t ne_mode = 1;
        uint32_t acr_algorithm = 1;
        uint32_t time_failed = 1;
        std::array<uint32_t, 4> stamp_stuck_seconds{};
        PerT0<uint32_t> sync_bad{};
    };

    /// The program is running.
    explicit Dsp(Board &board);

    /// Starts the program afresh: it forgets its settings and announces itself in memory.
    void boot();

    /// One word, as through the memory port.
    uint16_t load(uint32_t address) { return word(address); }
    void store(uint32_t address, uint16_t value);

    /// The memory itself, without side effects. kCpuMark in word(kControl) makes the mailbox busy.
    uint16_t &word(uint32_t address);

    /// How fast a T0 runs with the DA in use, in ppb.
    [[nodiscard]] double frequency_error_ppb(uint32_t t0) const;

    // The surroundings.
    double oscillator_ppb = 0;  ///< the error at the nominal DA
    uint32_t board_class = 0;
    std::array<uint16_t, 20> alarm_counts{};  ///< five kinds of four external time ports each
    PacketPath path;

    // The program's state.
    bool running = true;  ///< while false, a posted command stays unanswered
    Orders orders;
    uint32_t packet_t0 = 0;
    PerT0<int32_t> nominal_da{};
    PerT0<int32_t> da{};
    bool manual_offset_mode = false;

    // For tests.
    Fault silence;  ///< counts commands; one that is struck is neither run nor answered
    std::function<void(Report &)> edit_report;
    std::function<void(uint16_t id, Output &)> edit_output;
    bool logging = false;
    std::vector<Command> log;

private:
    /// A stored setting: the command that sets it and the input words that select one of several.
    using SettingKey = std::tuple<uint16_t, uint16_t, uint16_t>;

    void serve();
    Output run(const Command &command);
    Output keep_setting(const Command &command);
    void configure(const Input &input);
    void tune(uint32_t work_khz, PerT0<uint32_t> output_khz);
    void take_orders(const Input &input);
    void step_time(const Input &input);
    void steer(uint32_t t0);
    Output report_second();
    [[nodiscard]] Output state_copy() const;

    Memory memory_;
    uint16_t *words_;
    std::map<uint32_t, uint16_t> far_words_;
    std::map<SettingKey, std::array<uint16_t, 3>> settings_;
};

}  // namespace sim
