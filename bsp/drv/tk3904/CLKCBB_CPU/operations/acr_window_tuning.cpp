// Tuning the new ACR's windows, packet selection and detectors.
#include "bsp/clk/acr.h"
#include "bsp/clk/debug.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/operations/common.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

constexpr Range kPacketDirections{kDirectionP, kDirectionN};

// Whether the ACR works a value out for itself or the operator fixes it.
constexpr uint32_t kAutomatic = 0;
constexpr uint32_t kFixed = 1;

constexpr Range kWindowSeconds{10, 120};
constexpr Range kAcquisitionWindows{5, 60};
constexpr Range kOffsetEstimateWindows{40, 120};

constexpr Range kMethods{0, 3};
constexpr Range kMethodRatioTenths{10, 40};
constexpr Range kMethodVotes{1, 10};

constexpr Range kUpperLimitsNs{1000, 1'000'000'000};
constexpr Range kLowerLimitsNs{200, 1000};
constexpr Range kStepMultiples{1, 4};
constexpr Range kFixedStepsNs{500, 20'000};
constexpr Range kJitterMultiples{1, 15};

constexpr bool are_limits(uint32_t upper, uint32_t lower)
{
    return kUpperLimitsNs.has(upper) && kLowerLimitsNs.has(lower);
}

}  // namespace

uint32_t CLK_AUX_Debug_SetAcrPktSelectLen(uint32_t ulAcrPktSelectLen)
{
    if (!kWindowSeconds.has(ulAcrPktSelectLen))
        return bad_argument("CLK AUX Debug SetAcrPktSelectLen: CLKCBB ERR PARA\n");
    return copy_locked(CLKCBB_PKTSELECT_LEN, ulAcrPktSelectLen,
                       "CLK AUX Debug SetAcrPktSelectLen: CLKCBB SEM DRV NOT INSTALL \n");
}

uint32_t CLK_AUX_Debug_SetAcrAcquiringLen(uint32_t ulAcrAcquiringLen)
{
    if (!kAcquisitionWindows.has(ulAcrAcquiringLen))
        return bad_argument("CLK AUX Debug SetAcrAcquiringLen: CLKCBB ERR PARA\n");
    return copy_locked(CLKCBB_ACQUIRING_LEN, ulAcrAcquiringLen,
                       "CLK AUX Debug SetAcrAcquiringLen: CLKCBB SEM DRV NOT INSTALL \n");
}

uint32_t CLK_AUX_Debug_SetAcrFreqOffsetLen(uint32_t ulWinLen)
{
    if (!kOffsetEstimateWindows.has(ulWinLen))
        return bad_argument("CLK AUX Debug SetAcrFreqOffsetLen: CLKCBB ERR PARA\n");
    return copy_locked(CLKCBB_FREOFFSETLEN_PKTSELECTED_USE, ulWinLen,
                       "CLK AUX Debug SetAcrFreqOffsetLen : CLKCBB SEM DRV NOT INSTALL \n");
}

uint32_t CLK_AUX_Debug_SetAcrPktSelAcquirePara(uint32_t ulPktSelMethodSetMode, uint32_t ulPktSelMethod,
                                               uint32_t ulDirection)
{
    const bool valid = ulPktSelMethodSetMode == kAutomatic ||
                       (ulPktSelMethodSetMode == kFixed && kMethods.has(ulPktSelMethod));
    if (!valid || !kPacketDirections.has(ulDirection))
        return bad_argument("CLK AUX Debug SetAcrPktSelAcquirePara: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX Debug SetAcrPktSelAcquirePara: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        g_st3eAcrState.ulPktSelMethodSetMode[ulDirection] = ulPktSelMethodSetMode;
        if (ulPktSelMethodSetMode == kFixed) {
            g_stData.ulSelMethod[ulDirection] = ulPktSelMethod;
            g_stData.ulSelMethodNew[ulDirection] = ulPktSelMethod;
        }
        return kOk;
    });
}

uint32_t CLK_AUX_Debug_SetAcrSelMethodDetectPara(uint32_t ulThreshold, uint32_t ulFilterCnt)
{
    if (!kMethodRatioTenths.has(ulThreshold) || !kMethodVotes.has(ulFilterCnt))
        return bad_argument("CLK AUX Debug SetAcrSelMethodDetectPara: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX Debug SetAcrSelMethodDetectPara: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        CLKCBB_SAMPLEALG_RATIO_THRES = ulThreshold;
        CLKCBB_SAMPLEALG_VOTE_THRES = ulFilterCnt;
        return kOk;
    });
}

uint32_t CLK_AUX_Debug_SetAcrDelayRuleStepPara(uint32_t ulParaSetMode, uint32_t ulUpLimit,
                                               uint32_t ulLowLimit, uint32_t ulMultipleValue,
                                               uint32_t ulStepThres, uint32_t ulDirection)
{
    const bool valid = ulParaSetMode == kAutomatic
                           ? are_limits(ulUpLimit, ulLowLimit) && kStepMultiples.has(ulMultipleValue)
                           : ulParaSetMode == kFixed && kFixedStepsNs.has(ulStepThres);
    if (!valid || !kPacketDirections.has(ulDirection))
        return bad_argument("CLK AUX Debug SetAcrDelayRuleStepPara: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX Debug SetAcrDelayRuleStepPara: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        if (ulParaSetMode == kFixed) {
            g_st3eAcrState.ulDelayRuleStepThres[ulDirection] = ulStepThres;
        } else {
            CLKCBB_DELAYRULE_STEP_UPLIMIT[ulDirection] = ulUpLimit;
            CLKCBB_DELAYRULE_STEP_LOWLIMIT[ulDirection] = ulLowLimit;
            CLKCBB_PRECISE_RATIO_THRES[ulDirection] = ulMultipleValue;
        }
        return kOk;
    });
}

uint32_t CLK_AUX_Debug_SetAcrJitterGreatPara(uint32_t ulUpLimit, uint32_t ulLowLimit,
                                             uint32_t ulMultipleValue)
{
    if (!are_limits(ulUpLimit, ulLowLimit) || !kJitterMultiples.has(ulMultipleValue))
        return bad_argument("CLK AUX Debug SetAcrJitterGreatPara: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX Debug SetAcrJitterGreatPara : CLKCBB SEM DRV NOT INSTALL \n", [&] {
        CLKCBB_PDVJITTER_UPLIMIT = ulUpLimit;
        CLKCBB_PDVJITTER_LOWLIMIT = ulLowLimit;
        CLKCBB_CURSORY_RATIO_THRES = ulMultipleValue;
        return kOk;
    });
}
