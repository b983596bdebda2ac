#pragma once

#include "bsp/host.h"

/// A function of 32-bit integers as the `func` of a cmdline_t row. A macro, because only a cast written in
/// the initialiser itself leaves the table to the linker.
#define BSP_COMMAND(function) reinterpret_cast<cmdline_func_t>(function)
