#pragma once

namespace bsp {

/// Starts the flash layer and both stores, announcing the pieces store's medium with one of the two texts.
void start_stores(const char *on_nor, const char *on_nand);

}  // namespace bsp
