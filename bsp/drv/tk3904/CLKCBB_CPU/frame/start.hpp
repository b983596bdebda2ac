// The steps of an engine start.
#pragma once

#include <cstdint>

namespace bsp::clk {

/// Restarts adaptive time recovery.
void CLK_FLOW_InitAtr();

/// Loads the parameters of both ACR algorithms and allocates the periodic check's buffers.
uint32_t CLK_FLOW_InitAcr();

/// Sets the default configuration and empties the per-second histories.
void CLK_FLOW_InitCommon();

/// Resumes from the state that the DSP kept while the CPU restarted.
uint32_t CLK_FLOW_InitSoftReset();

}  // namespace bsp::clk
