#pragma once

#include <ctime>

#include "sim/core/board.hpp"
#include "sim/devices/i2c.hpp"

namespace sim {

/// The real-time clock, on I2C bus 0 at 0x68. At power-on its time registers are halted at the moment when
/// the power went, an hour before. Once the halt bit is cleared they follow virtual time.
class M41st85 : public I2cByteRegisters {
public:
    static constexpr size_t kAlarmHour = 0x0C;
    static constexpr uint8_t kHaltUpdates = 0x40;

    explicit M41st85(Board &board);

    bool read(uint32_t reg, std::span<uint8_t> bytes) override;
    bool write(uint32_t reg, std::span<const uint8_t> bytes) override;

private:
    void show(Duration since_1970);

    Scheduler &time_;
    Duration at_power_on_;
    int weekday_shift_ = 0;  // the chip only counts the day of the week on, whatever the date
};

}  // namespace sim
