#include "bsp/board_config.h"
#include "bsp/cpld.h"
#include "bsp/sms/clock.h"
#include "bsp/support/console.hpp"
#include "bsp/zl30321.h"

using namespace bsp;

namespace {

const PllConfig *board_pll()
{
    const PllConfig *pll = BCDB_GetPllConfig();
    if (pll == nullptr) puts("\r\nGet PLL config FAIL!\r");
    return pll;
}

}  // namespace

uint32_t BSPSMS_SelectPllClk(uint32_t ulClk)
{
    return CPLD_SelectPllClk(ulClk);
}

uint8_t BSPSMS_GetPllLocked()
{
    return CPLD_GetPllLocked();
}

uint32_t BSPSMS_SelectBackplanClk(uint32_t ulBpClk)
{
    const PllConfig *pll = board_pll();
    if (pll == nullptr) return kFailed;
    if (pll->pFuncSelectRef == nullptr) return fail_with_line("\r\nPll function NULL!\r");
    return pll->pFuncSelectRef(ulBpClk);
}

uint32_t BSPSMS_SetOutputClkEn(uint32_t ulEnable)
{
    return status_of(ZL30321_SetOutputClkEn(0, 0, ulEnable) == kOk &&
                     ZL30321_SetOutputClkEn(1, 0, ulEnable) == kOk);
}

uint32_t BSPSMS_InitHookBeforApp()
{
    const PllConfig *pll = board_pll();
    if (pll == nullptr) return kFailed;

    // A board whose PLL is not fitted must still let its host start.
    const PllDevice *device = pll->pDevice;
    if (device != nullptr && device->pFuncInit != nullptr) device->pFuncInit(device->pCfg);
    return kOk;
}
