#pragma once

#include <termios.h>

#include "sim/core/board.hpp"

namespace sim {

/// A serial port whose line is a raw pty, made when it is first needed. A pty refuses some formats, so the
/// settings are only recorded.
class SerialPort : public Node {
public:
    SerialPort();
    ~SerialPort() override;

    int32_t read(uint64_t offset, std::span<uint8_t> bytes) override;
    int32_t write(uint64_t offset, std::span<const uint8_t> bytes) override;

    /// Discards pending input, for TCIFLUSH and TCIOFLUSH; output is never pending.
    void flush(int queues);

    /// Waits a millisecond of real time at most. A line that has hung up is readable.
    bool readable();

    // The far end of the line.
    void send(std::string_view text);
    std::string received();  ///< since the last call
    void hang_up();

    termios settings{};
    Fault settings_fault;  ///< fails reading or applying the settings
    bool exception = false;

private:
    void connect();

    int near_end_ = -1;
    int far_end_ = -1;
};

struct SerialPorts {
    explicit SerialPorts(Board &board);

    SerialPort console;    ///< /dev/ttyS0
    SerialPort card_line;  ///< /dev/ttyS1
};

}  // namespace sim
