// The new ACR's state record and tunables.
#include <initializer_list>

#include "bsp/clk/acr.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/acr/tunables.hpp"

namespace {

constexpr uint32_t kWindowSeconds = 30;
constexpr uint32_t kAcquisitionWindows = 10;
constexpr uint32_t kFreqOffsetWindows = 60;
constexpr uint32_t kFastFllWindows = 120;
constexpr uint32_t kFastFllStageWindows = 40;
constexpr uint32_t kLargestThresholdNs = 1'000'000'000;
constexpr uint32_t kSmallestThresholdNs = 200;
constexpr uint32_t kOutlierRatio = 4;
constexpr uint32_t kMethodRatioTenths = 12;
constexpr uint32_t kMethodVotes = 6;
constexpr uint32_t kMaxGain = 5;
constexpr double kStepRatio = 2.5;

}  // namespace

static_assert(sizeof(CLK_3EACR_STATE_STRUCT_S) == 53 * sizeof(uint32_t));

CLK_3EACR_STATE_STRUCT_S g_st3eAcrState;

uint32_t CLKCBB_PKTSELECT_LEN = kWindowSeconds;
uint32_t CLKCBB_ACQUIRING_LEN = kAcquisitionWindows;
uint32_t CLKCBB_FREOFFSETLEN_PKTSELECTED_USE = kFreqOffsetWindows;
uint32_t CLKCBB_FASTFLL_LEN = kFastFllWindows;
uint32_t CLKCBB_FAST_FLL_MAXBW_LEN = kFastFllStageWindows;
uint32_t CLKCBB_FAST_FLL_MIDBW_LEN = kFastFllStageWindows;
uint32_t CLKCBB_PDVJITTER_UPLIMIT = kLargestThresholdNs;
uint32_t CLKCBB_PDVJITTER_LOWLIMIT = kSmallestThresholdNs;
uint32_t CLKCBB_CURSORY_RATIO_THRES = kOutlierRatio;
uint32_t CLKCBB_SAMPLEALG_RATIO_THRES = kMethodRatioTenths;
uint32_t CLKCBB_SAMPLEALG_VOTE_THRES = kMethodVotes;
uint32_t CLKCBB_PLL_MAXGAIN = kMaxGain;
uint32_t CLKCBB_DELAYRULE_STEP_UPLIMIT[2] = {kLargestThresholdNs, kLargestThresholdNs};
uint32_t CLKCBB_DELAYRULE_STEP_LOWLIMIT[2] = {kSmallestThresholdNs, kSmallestThresholdNs};
double CLKCBB_PRECISE_RATIO_THRES[2] = {kStepRatio, kStepRatio};

void bsp::clk::acr::restore_tunables()
{
    CLKCBB_PKTSELECT_LEN = kWindowSeconds;
    CLKCBB_ACQUIRING_LEN = kAcquisitionWindows;
    CLKCBB_FREOFFSETLEN_PKTSELECTED_USE = kFreqOffsetWindows;
    CLKCBB_FASTFLL_LEN = kFastFllWindows;
    CLKCBB_FAST_FLL_MAXBW_LEN = kFastFllStageWindows;
    CLKCBB_FAST_FLL_MIDBW_LEN = kFastFllStageWindows;
    CLKCBB_PDVJITTER_UPLIMIT = kLargestThresholdNs;
    CLKCBB_PDVJITTER_LOWLIMIT = kSmallestThresholdNs;
    CLKCBB_CURSORY_RATIO_THRES = kOutlierRatio;
    CLKCBB_SAMPLEALG_RATIO_THRES = kMethodRatioTenths;
    CLKCBB_SAMPLEALG_VOTE_THRES = kMethodVotes;
    CLKCBB_PLL_MAXGAIN = kMaxGain;
    for (const int direction : {0, 1}) {
        CLKCBB_DELAYRULE_STEP_UPLIMIT[direction] = kLargestThresholdNs;
        CLKCBB_DELAYRULE_STEP_LOWLIMIT[direction] = kSmallestThresholdNs;
        CLKCBB_PRECISE_RATIO_THRES[direction] = kStepRatio;
    }
}
