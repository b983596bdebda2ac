#pragma once

#include <functional>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "sim/core/board.hpp"
#include "sim/core/window.hpp"
#include "sim/devices/dsp.hpp"

namespace sim {

/// The clock chip: plain 16-bit registers, two that read back complemented, alarms that a read clears, and
/// the memory port and reset of its DSP. Every PLL is locked unless a test says otherwise. The model also
/// puts two generated DSP images on the file system; the DSP's model does not run them.
class Tk3904 : private Registers {
public:
    static constexpr char kProgramImage[] = "/mnt/squash/file/zsp_i.bin";
    static constexpr char kDataImage[] = "/mnt/squash/file/zsp_d.bin";
    static constexpr uint16_t kIdentity = 0x3904;

    /// A register and the value written to it.
    using Write = std::pair<uint32_t, uint16_t>;

    explicit Tk3904(Board &board);

    /// What a register holds, without side effects.
    uint16_t &operator[](uint32_t reg) { return registers_[reg]; }

    Dsp &dsp;

    /// Lasting conditions, such as a PLL out of lock: bits that every read of the register shows.
    std::map<uint32_t, uint16_t> raised;

    Fault port_busy;                     ///< counts polls of the memory port
    Fault lost_words;                    ///< counts writes of DSP words
    std::function<void()> on_dsp_start;  ///< runs when the DSP has left its reset

    /// Accesses other than the memory port's. A field write shows as a read and a write.
    bool logging = false;
    std::vector<uint32_t> reads;
    std::vector<Write> writes;

private:
    uint32_t load(uint32_t offset, size_t width) override;
    void store(uint32_t offset, size_t width, uint32_t value) override;

    void reset();
    void run_port_command(uint16_t command);
    void hold_dsp(bool held);

    std::span<uint16_t> registers_;
};

}  // namespace sim
