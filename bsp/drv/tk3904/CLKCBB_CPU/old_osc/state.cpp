/*
 * Defines the state that the steps of the old-oscillator ACR share, and stops the build if its
 * size is not 261 words of 32 bits.
 */
#include "bsp/clk/old_osc.h"

static_assert(sizeof(CLK_OLDOSC_STRUCT_S) == 261 * sizeof(uint32_t));

CLK_OLDOSC_STRUCT_S g_stOldOsc;
