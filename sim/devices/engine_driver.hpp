#pragma once

#include <map>

#include "bsp/clk/types.h"
#include "sim/core/board.hpp"
#include "sim/devices/dsp.hpp"

namespace sim {

/// Tables that connect the clock-recovery engine straight to the DSP, in place of the clock chip's driver.
class EngineDriver {
public:
    explicit EngineDriver(Board &board);

    static const CLK_DSP_DRV_FUNC_S kDspTable;
    static const CLK_SEM_DRV_FUNC_S kSemTable;

    Dsp &dsp;

    /// Plain registers. A write of a value too wide for its field is refused with 5.
    std::map<uint32_t, uint16_t> registers;

    Fault word_fault;      ///< counts reads and writes of DSP words
    Fault register_fault;  ///< counts reads and writes of registers
    uint32_t failure_code = 6;

    Fault take_fault;
    Fault give_fault;     ///< the mutex is released all the same
    bool locked = false;  ///< a second take fails, where the real mutex would hang
};

}  // namespace sim
