// The values that the new ACR's tunables have at load and get back when the algorithm is initialised.
#pragma once

namespace bsp::clk::acr {

/// Undoes every debug setting of the tunables.
void restore_tunables();

}  // namespace bsp::clk::acr
