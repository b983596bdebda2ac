// Tuning the ACR's choice of direction and its PLL.
#include "bsp/clk/acr.h"
#include "bsp/clk/debug.h"
#include "bsp/clk/old_osc.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/acr/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/operations/common.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

constexpr Range kOperationModes{kOneWayOperation, kTwoWayOperation};
constexpr Range kDirectionChoices{kDirectionP, kChosenByJitter};
constexpr Range kTwoWayRatios{1, 10};
constexpr Range kBandwidths{12, 720};
constexpr Range kFastFllWindows{60, 240};

// The gains form a set rather than a range, so values between them, such as 3, are refused.
constexpr bool is_pll_gain(uint32_t gain)
{
    return gain == 2 || gain == 5 || gain == 10;
}

}  // namespace

uint32_t CLK_AUX_SetAcrOperationMode(uint32_t ulAcrOperationMode)
{
    if (!kOperationModes.has(ulAcrOperationMode))
        return bad_argument("CLK AUX SetAcrOperationMode: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX SetAcrOperationMode: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        // Setting the present mode again changes nothing, so it does not restart the filters. The
        // comparison is made under the lock, together with the write.
        if (g_stState.ulAcrOperationMode == ulAcrOperationMode) return kOk;
        g_stState.ulAcrOperationMode = ulAcrOperationMode;
        // Makes both old-oscillator filters drop their progress and study their delay floors
        // again. A change to one-way operation leaves them running.
        if (ulAcrOperationMode == kTwoWayOperation) acr::set_both(g_stOldOsc.FirstFilterFlag, 1);
        return kOk;
    });
}

uint32_t CLK_AUX_GetAcrOperationMode(uint32_t *pulAcrOperationMode)
{
    if (pulAcrOperationMode == nullptr) return bad_argument("CLK AUX GetAcrOperationMode: CLKCBB ERR PARA\n");
    // Reads the mode under the same kind of lock that the setter takes.
    return copy_locked(*pulAcrOperationMode, g_stState.ulAcrOperationMode,
                       "CLK AUX GetAcrOperationMode: CLKCBB SEM DRV NOT INSTALL \n");
}

uint32_t CLK_AUX_Debug_SetAcrDirection(uint32_t ulAcrSpecifyDirection, uint32_t ulTwoWayThres)
{
    // The ratio must be in range even for a choice that does not use it, and a direction can be
    // specified only in two-way operation.
    if (g_stState.ulAcrOperationMode != kTwoWayOperation || !kDirectionChoices.has(ulAcrSpecifyDirection) ||
        !kTwoWayRatios.has(ulTwoWayThres))
        return bad_argument("CLK AUX Debug SetAcrDirection: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX Debug SetAcrDirection: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        g_stState.ulAcrSpecifyDirection = ulAcrSpecifyDirection;
        // The ratio matters only when jitter decides, so any other choice keeps the stored one for
        // later.
        if (ulAcrSpecifyDirection == kChosenByJitter) g_st3eAcrState.ulTwoWayThres = ulTwoWayThres;
        return kOk;
    });
}

uint32_t CLK_AUX_Debug_SetAcrPllBandWidth(uint32_t ulAcrPllBandWidth)
{
    if (!kBandwidths.has(ulAcrPllBandWidth))
        return bad_argument("CLK AUX Debug SetAcrPllBandWidth: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX Debug SetAcrPllBandWidth: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        // Gives both directions the same bandwidth, so that the getter's mean equals the value set
        // here.
        acr::set_both(g_st3eAcrState.ulAcrPllBandWidth, ulAcrPllBandWidth);
        return kOk;
    });
}

uint32_t CLK_AUX_Debug_GetAcrPllBandWidth(uint32_t *pulAcrPllBandWidth)
{
    if (pulAcrPllBandWidth == nullptr)
        return bad_argument("CLK AUX Debug GetAcrPllBandWidth: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX Debug GetAcrPllBandWidth: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        // Both elements are read under one lock, so the mean cannot mix an old value with a new
        // one. It is rounded down if they differ: 100 and 103 give 101.
        const auto &bandwidth = g_st3eAcrState.ulAcrPllBandWidth;
        *pulAcrPllBandWidth = (bandwidth[kDirectionP] + bandwidth[kDirectionN]) / 2;
        return kOk;
    });
}

uint32_t CLK_AUX_Debug_SetAcrPllPara(uint32_t ulFastFllTime, uint32_t ulMaxGain)
{
    // Both values are checked before either is stored, so a bad gain cannot leave a new window
    // length behind.
    if (!kFastFllWindows.has(ulFastFllTime) || !is_pll_gain(ulMaxGain))
        return bad_argument("CLK AUX Debug SetAcrPllPara: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX Debug SetAcrPllPara: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        // Written under one lock, so that code which also takes it sees the window length and the
        // gain change together.
        CLKCBB_FASTFLL_LEN = ulFastFllTime;
        CLKCBB_PLL_MAXGAIN = ulMaxGain;
        if (ulMaxGain == 5) print(kEvents, "CLK AUX Debug SetAcrPllPara: CLKCBB PLL MAXGAIN = 5 \n");
        return kOk;
    });
}
