#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "sim/core/board.hpp"
#include "sim/devices/cpld.hpp"

namespace sim {

/// The CPLD's relay between the clock chip and the processor, with its driver /dev/cpldtk3904. The time of
/// day runs with the board's time, from 0 at power-on.
class TimeRelay : public Node {
public:
    using Stamps = std::array<uint8_t, 60>;

    explicit TimeRelay(Board &board);

    /// The time of day is this now; 48 bits of the seconds count.
    void set_time(uint64_t seconds, uint32_t nanoseconds);

    int request(uint32_t number, void *argument) override;

    Fault crc_errors;  ///< counts reads of the time of day; a bit of the seconds flips after the CRC was made

    std::optional<Stamps> sent;  ///< what the window held at the last send, started by either path
    uint32_t busy_reads = 0;     ///< so many more reads of the control register find a send under way

private:
    int read_time(std::span<uint8_t> record);
    int write_stamps(std::span<const uint8_t> record);
    void send();

    Cpld &cpld_;
    const Scheduler &clock_;
    uint64_t seconds_when_set_ = 0;
    Duration second_began_{};
};

}  // namespace sim
