// What the steps of the old-oscillator ACR share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "bsp/clk/dfx.h"
#include "bsp/clk/old_osc.h"
#include "bsp/clk/records.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/history.hpp"
#include "bsp/support/wrapping.hpp"

namespace bsp::clk::old_osc {

inline constexpr CLK_OLDOSC_STRUCT_S &osc = g_stOldOsc;

// ulMode
constexpr uint32_t kQuickLock = 0;
constexpr uint32_t kTracking = 1;

// AcrRuntimeMethod
constexpr uint32_t kOneWay = 1;
constexpr uint32_t kTwoWay = 2;

constexpr uint32_t kStudySeconds = 149;
constexpr uint32_t kFillSeconds = 161;
constexpr uint32_t kDelayWindowSeconds = std::size(osc.delayPDV[0]);

/// The lock verdict takes the mean of this many frequency offsets, and accepts this much of it.
constexpr uint32_t kOffsetsForVerdict = std::size(osc.AcrLockModeFrequencyOffset);
constexpr int32_t kLockedPpb = 15;

/// Unlike the engine's other histories, this algorithm's windows hold the newest value last.
inline void push_back(std::span<int32_t> window, int32_t value)
{
    drop_front(window);
    window.back() = value;
}

/// For how long one of a direction's two time stamps has not changed.
inline uint32_t stalled_seconds(uint32_t direction)
{
    return direction == kDirectionP ? std::max(g_DFxStateOld.ulT1NoChgCnt, g_DFxStateOld.ulT2NoChgCnt)
                                    : std::max(g_DFxStateOld.ulT3NoChgCnt, g_DFxStateOld.ulT4NoChgCnt);
}

inline bool has_delay(uint32_t direction)
{
    return osc.PD1588Min[direction] != kInvalidMarker;
}

inline int32_t &steered_da()
{
    return g_stData.slDacData[CLKCBB_1588_T0];
}

inline void set_locked(bool locked)
{
    g_stState.ulLockSuccess[CLKCBB_1588_T0] = locked;
}

}  // namespace bsp::clk::old_osc
