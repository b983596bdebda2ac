// Switching an LED, whatever drives it, and the run LED.
#include "bsp/led.h"

#include "bsp/board_config.h"
#include "bsp/cpld_registers.h"
#include "bsp/gpio.h"
#include "bsp/support/console.hpp"
#include "bsp/support/file.hpp"

using namespace bsp;

namespace {

// The top byte of an LED number selects the driver. For 0x01000005 the method is 0x01000000, which
// leads to BSPLED_GpioCtrlLed; the driver still receives the whole number.
constexpr uint32_t kMethodMask = 0xFF000000;
constexpr uint32_t kInvalidMethod = 0xFF000000;
constexpr uint32_t kRunLed = 0x01000000;
constexpr uint32_t kTestMode = 0;
constexpr uint32_t kNormalMode = 1;

uint32_t switch_led(uint32_t number, uint32_t light)
{
    const uint32_t method = number & kMethodMask;
    if (method == kInvalidMethod) return kFailed;
    const auto control = reinterpret_cast<pFuncLedCtrl>(BCDB_GetBoardCfgDB(g_astBspLedCtrlMap, method));
    return control == nullptr ? kFailed : control(number, light);
}

}  // namespace

// BSPLED_RegCtrlFunc can fill the empty 0x02000000 row. It refuses keys with the top byte 0xFF, so
// the last row stays empty.
BoardCfgDbItem g_astBspLedCtrlMap[4] = {
    {0x00000000, reinterpret_cast<void *>(CPLDLED_CtrlLed)},
    {0x01000000, reinterpret_cast<void *>(BSPLED_GpioCtrlLed)},
    {0x02000000, nullptr},
    {0xFFFFFFFF, nullptr},
};

pFuncLedGetTransformNum g_pFuncGetLedNum = nullptr;

ST_LED_RUN_CTRL_STATE g_stBspLedCtrlState = {
    .u32TrunCounter = 0,
    .u32FreqCounter = 12,
    .u32RunState = 1,
    .u32RunFlag = kRunLed,
    .u32DftFlag = kNormalMode,
};

uint32_t BSPLED_CtrlLed(uint32_t u32LedNum, uint32_t u32Light)
{
    // In test mode normal requests report success but leave the LED alone, so blinking does not
    // disturb a test. BSPLED_CtrlLedDft is the counterpart, which does nothing in normal mode.
    if (g_stBspLedCtrlState.u32DftFlag == kTestMode) return kOk;

    uint32_t renumbered = u32LedNum;
    // If the hook fails, the original number is used, even if the hook has already written to its
    // output.
    const bool use_hook = g_pFuncGetLedNum != nullptr && g_pFuncGetLedNum(u32LedNum, &renumbered) == kOk;
    return switch_led(use_hook ? renumbered : u32LedNum, u32Light);
}

uint32_t BSPLED_CtrlLedDft(uint32_t u32LedNum, uint32_t u32Light)
{
    return g_stBspLedCtrlState.u32DftFlag == kNormalMode ? kOk : switch_led(u32LedNum, u32Light);
}

uint32_t BSPLED_GpioCtrlLed(uint32_t u32LedNum, uint32_t u32Light)
{
    constexpr uint32_t kNoPin = 255;
    const BoardCfgDbItem *pins = BCDB_GetGpioLedConfig();
    if (pins == nullptr) return fail_with("\r\nGpio Config Data Not Init!");

    // The table's pointer member holds the pin number itself, not an address; 255 marks an LED
    // without a pin.
    const auto pin =
        static_cast<uint32_t>(reinterpret_cast<uintptr_t>(BCDB_GetBoardCfgDBEndByKey(pins, u32LedNum)));
    if (pin == kNoPin) return kFailed;
    (u32Light != 0 ? GPIO_HiGpio : GPIO_LowGpio)(pin);
    return kOk;
}

// Fills a row only if its key matches exactly and it has no driver yet, so 0x02000001 is refused
// and an existing driver cannot be replaced.
uint32_t BSPLED_RegCtrlFunc(uint32_t u32Key, pFuncLedCtrl pFunc)
{
    if ((u32Key & kMethodMask) == kInvalidMethod) return kFailed;
    for (BoardCfgDbItem &row : g_astBspLedCtrlMap) {
        if (row.u32Key == u32Key && row.pItemData == nullptr)
            return deliver(&row.pItemData, reinterpret_cast<void *>(pFunc));
    }
    return kFailed;
}

void BSPLED_RegLedTransformFunc(pFuncLedGetTransformNum pFunc)
{
    // NULL removes the hook, and LED numbers are then used as they come.
    g_pFuncGetLedNum = pFunc;
}

uint32_t BSPLED_StartDft(uint32_t u32Mode)
{
    g_stBspLedCtrlState.u32DftFlag = u32Mode;
    return kOk;
}

uint32_t BSPLED_GetDftMode()
{
    return g_stBspLedCtrlState.u32DftFlag;
}

void BSPLED_SetRunLedNum(uint32_t u32LedNum)
{
    g_stBspLedCtrlState.u32RunFlag = u32LedNum;
}

void BSPLED_RunLed()
{
    ST_LED_RUN_CTRL_STATE &state = g_stBspLedCtrlState;
    // Each call counts as one tick, so with the initial 12 every twelfth call switches the LED. A
    // frequency of 0 stops it altogether.
    if (state.u32FreqCounter == 0 || ++state.u32TrunCounter < state.u32FreqCounter) return;

    BSPLED_CtrlLed(state.u32RunFlag, state.u32RunState);
    // The state flips whatever BSPLED_CtrlLed returned, so the rhythm goes on during test mode
    // while the LED itself is left alone.
    state.u32RunState = state.u32RunState == 0 ? 1 : 0;
    state.u32TrunCounter = 0;
}

void BSPLDE_SetRunLedMode(uint32_t lightmode)
{
    enum : uint32_t { kOn, kOff, kByKernel };
    if (lightmode > kByKernel) {
        puts("BSPLDE_SetRunLedMode lightmode does not exist!");
        return;
    }

    File flag = File::open("/sys/module/bsp_kernel/parameters/uirun_led_Flag", O_WRONLY);
    if (!flag) return;
    // The LED is switched only after the kernel parameter has been written; if opening or writing
    // fails, it stays as it was.
    if (flag.write(lightmode == kByKernel ? "1" : "0", 1) != 1) {
        puts("Write uirun_led_Flag FAIL");
        return;
    }
    flag.close();
    // This uses the fixed default number, not the one set by BSPLED_SetRunLedNum.
    if (lightmode != kByKernel) BSPLED_CtrlLed(kRunLed, lightmode == kOn ? 1 : 0);
}
