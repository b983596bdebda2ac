#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>

#include "sim/devices/phy88e1548.hpp"

namespace sim {

/// The IEEE 1588 unit of one 88E1548P: a time of day that runs with the board's time, and two time-stamp
/// queues for each port and direction. It runs no programs and sees no frames; a test queues the stamps.
class Ptp1588Unit : private LinkCryptSpace::Unit {
public:
    enum class Direction { kEgress, kIngress };
    enum class Priority { kLow, kHigh };

    struct Queue {
        unsigned port;
        Priority priority = Priority::kLow;
        Direction direction = Direction::kEgress;
    };

    struct Time {
        uint64_t seconds = 0;  ///< 48 bits
        uint32_t nanoseconds = 0;

        bool operator==(const Time &) const = default;
    };

    struct Stamp {
        uint16_t sequence_id = 0;
        uint8_t message_type = 0;
        Time time{};
        uint8_t domain = 0;
        uint8_t transport_specific = 0;
    };

    Ptp1588Unit(LinkCryptSpace &space, const Scheduler &clock);
    Ptp1588Unit(const Ptp1588Unit &) = delete;
    Ptp1588Unit &operator=(const Ptp1588Unit &) = delete;

    void push(const Queue &queue, const Stamp &stamp);

    /// What a queue holds, the next word first.
    std::deque<uint16_t> &words(const Queue &queue);

    Time time_of_day();

    /// The load event: the running time goes to the capture registers and the load registers replace it.
    void pulse();

private:
    uint32_t read(uint16_t address) override;
    void write(uint16_t address, uint32_t value) override;
    void reset() override;

    /// Brings the time registers up to the board's time.
    void advance();
    Time stored_time();

    LinkCryptSpace &space_;
    const Scheduler &clock_;
    Duration advanced_at_;
    std::map<uint16_t, std::deque<uint16_t>> queues_;  // by data register
};

/// The units of the board's two chips.
struct Ptp1588Pair {
    explicit Ptp1588Pair(Board &board);

    std::array<Ptp1588Unit, 2> units;
};

}  // namespace sim
