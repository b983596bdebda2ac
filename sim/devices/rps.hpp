#pragma once

#include <vector>

#include "sim/core/fault.hpp"
#include "sim/devices/i2c.hpp"

namespace sim {

/// The redundant power supply's controller, which a QN7700 does not list. It refuses a frame with a wrong
/// head, length, sum or CRC, and a step of a load that comes out of turn.
class RpsController : public I2cDevice {
public:
    bool read(uint32_t reg, std::span<uint8_t> bytes) override;
    bool write(uint32_t reg, std::span<const uint8_t> bytes) override;

    /// The last complete load, padded to whole blocks, and its kind: 1 BIOS, 2 application.
    std::vector<uint8_t> firmware;
    uint8_t firmware_kind = 0;

    Fault refusals;      ///< a good request gets a bad acknowledgement
    Fault garbled_sums;  ///< a response has a wrong sum

private:
    enum class Stage { kIdle, kStarted, kReceiving };

    bool carry_out(std::span<const uint8_t> request);

    Stage stage_ = Stage::kIdle;
    uint8_t kind_ = 0;
    size_t blocks_ = 0;
    std::vector<uint8_t> received_;
    std::vector<uint8_t> response_;
};

}  // namespace sim
