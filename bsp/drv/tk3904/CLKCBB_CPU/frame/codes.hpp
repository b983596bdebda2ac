// The engine's results and the values of its mode words.
#pragma once

#include <cstdint>

#include "bsp/support/status.hpp"

namespace bsp::clk {

using bsp::kOk;
constexpr uint32_t kBadArgument = 1;
constexpr uint32_t kExecutionFailed = 2;
constexpr uint32_t kPacketSourceTaken = 3;
constexpr uint32_t kMailboxNotIdle = 4;
constexpr uint32_t kNoDspTable = 5;
constexpr uint32_t kVersionMismatch = 6;
constexpr uint32_t kOutOfRange = 7;
constexpr uint32_t kNoSemTable = 8;
constexpr uint32_t kTakeFailed = 9;
constexpr uint32_t kGiveFailed = 10;

constexpr uint32_t kT0Count = 3;

constexpr uint32_t kDirectionP = 0;
constexpr uint32_t kDirectionN = 1;
constexpr uint32_t kDirections = 2;

// ulFreqSourceType
constexpr uint32_t kSourcePhysical = 0;
constexpr uint32_t kSource1588 = 1;
constexpr uint32_t kSourceAcr = 2;

// ulPllWorkMode
constexpr uint32_t kPllTrace = 1;
constexpr uint32_t kPllHold = 2;
constexpr uint32_t kPllFree = 3;

// ulACRMode
constexpr uint32_t kAcrAcquiring = 1;
constexpr uint32_t kAcrFastFll = 2;
constexpr uint32_t kAcrNormal = 3;

// The stages of fast FLL, from the widest loop to the narrowest
constexpr uint32_t kWideStage = 1;
constexpr uint32_t kMiddleStage = 2;
constexpr uint32_t kNarrowStage = 3;

// ulAcrIntoFastFllReason
constexpr uint32_t kFastFllAfterLargeOffset = 1;
constexpr uint32_t kFastFllAfterStart = 2;  // or after a change of source

// ulAcrAlgorithm
constexpr uint32_t kOldOscAcr = 0;
constexpr uint32_t kNewAcr = 1;

// ulAcrOperationMode
constexpr uint32_t kOneWayOperation = 0;  // direction P alone
constexpr uint32_t kTwoWayOperation = 1;

// ulAcrSpecifyDirection, when it is not a direction
constexpr uint32_t kChosenByJitter = 2;

// ulDelayMode
constexpr uint32_t kDelayE2e = 0;
constexpr uint32_t kDelayP2p = 1;

// ulBoardClass
constexpr uint32_t kMasterBoard = 0;
constexpr uint32_t kSlaveBoard = 1;

// ulKeepMode
constexpr uint32_t kKeep24Hours = 0;
constexpr uint32_t kKeepForever = 1;

/// This value or its negative marks a delay or a diagnostics value as invalid or hidden.
constexpr int32_t kInvalidMarker = 0x7FFFFFFF;

// For how many seconds a switch holds back the diagnostics' verdicts, a T0's samples, the time diagnostics
// and the old-oscillator ACR.
constexpr uint32_t kSwitchWindowSeconds = 1000;
constexpr uint32_t kSwitchIgnoreSeconds = 2;
constexpr uint32_t kOffsetIgnoreSeconds = 40;
constexpr uint32_t kOldOscIgnoreSeconds = 5;

}  // namespace bsp::clk
