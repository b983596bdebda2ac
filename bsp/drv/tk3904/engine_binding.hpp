// How the bring-up starts the clock-recovery engine.
#pragma once

#include <cstdint>

namespace bsp::tk3904 {

/// Installs the engine's tables and starts it in full. The DSP must be running.
bool start_engine(uint32_t chip_type);

/// Makes all the start settings, even after one has failed.
bool apply_engine_settings();

}  // namespace bsp::tk3904
