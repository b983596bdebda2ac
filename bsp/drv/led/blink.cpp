// The remembered LED modes and the task that blinks.
#include <pthread.h>

#include <algorithm>
#include <span>

#include "bsp/led.h"
#include "bsp/os.h"

BSPLED_LightCtrl g_pstBspLedList[16] = {};
uint32_t g_u32BspLedMaxNum = 0;

namespace {

enum Mode : uint32_t { kOn, kOff, kFastBlink, kSlowBlink };

constexpr const char *kTaskName = "ledtaskname";
constexpr uint32_t kPassMs = 10;

// The count is a global, so it is capped at the 16 rows to keep the span inside the array.
std::span<BSPLED_LightCtrl> remembered()
{
    return {g_pstBspLedList, std::min<size_t>(g_u32BspLedMaxNum, std::size(g_pstBspLedList))};
}

// A known LED has its mode replaced, so no LED gets two rows. Once 16 are stored, a further LED is
// dropped without a message: it can still be switched on or off but does not blink.
void remember(uint32_t number, uint32_t mode)
{
    const auto known = std::ranges::find(remembered(), number, &BSPLED_LightCtrl::u32LedId);
    if (known != remembered().end()) {
        known->u32Light = mode;
    } else if (g_u32BspLedMaxNum < std::size(g_pstBspLedList)) {
        g_pstBspLedList[g_u32BspLedMaxNum] = {number, mode};
        ++g_u32BspLedMaxNum;
    }
}

/// All LEDs of one mode blink together, starting dark.
struct Rhythm {
    Mode mode;
    // A pass takes about 10 ms, so 12 passes change the light about every 120 ms and 100 about
    // every second.
    uint32_t passes_per_change;
    uint32_t passes = 0;
    uint32_t light = 0;

    void pass()
    {
        if (++passes < passes_per_change) return;
        for (const BSPLED_LightCtrl &led : remembered()) {
            if (led.u32Light == mode) BSPLED_CtrlLed(led.u32LedId, light);
        }
        // The phase advances even if no LED has this mode, so one that joins later falls in step
        // with the rest.
        light ^= 1;
        passes = 0;
    }
};

}  // namespace

void BSPLED_SetLedMode(uint32_t u32LedNum, uint32_t u32Mode)
{
    // Steady modes are remembered too, because overwriting a blink mode is what stops the
    // blinking.
    remember(u32LedNum, u32Mode);
    if (u32Mode == kOn || u32Mode == kOff) BSPLED_CtrlLed(u32LedNum, u32Mode == kOn ? 1 : 0);
}

void *BSPLED_LedRunTask(void * /*arg*/)
{
    BSP_taskSetName(kTaskName);
    Rhythm rhythms[] = {{kFastBlink, 12}, {kSlowBlink, 100}};
    for (;;) {
        for (Rhythm &rhythm : rhythms) rhythm.pass();
        BSP_taskDelay(kPassMs);
    }
}

int BSPLED_LedListInit()
{
    std::ranges::fill(g_pstBspLedList, BSPLED_LightCtrl{});
    pthread_t task{};
    return BSP_taskCreate(kTaskName, &task, BSPLED_LedRunTask, nullptr);
}
