// The host's notices that the engine's input has changed under it.
#include <algorithm>
#include <iterator>

#include "bsp/clk/old_osc.h"
#include "bsp/clk/sources.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/operations/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/operations/switches.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

/// The old input may have been bad for a while before it was given up.
void drop_last_minute_of_holdover(uint32_t t0)
{
    constexpr uint32_t kMeansPerMinute = 2;
    uint32_t &count = g_stState.ulKeepDataCount[t0];
    // With fewer than two means kept, the unsigned subtraction below would wrap to a huge count,
    // so a single mean is dropped and the count becomes 0.
    if (count < kMeansPerMinute) {
        count = 0;
        return;
    }
    count -= kMeansPerMinute;
    auto &means = g_stData.slKeepData[t0];
    // The newest means sit at the front, so shifting the array down by two overwrites them. With a
    // count of 5, entries 2, 3 and 4 land in 0, 1 and 2 and the count becomes 3. The last two
    // slots keep their old contents.
    std::copy(std::begin(means) + kMeansPerMinute, std::end(means), std::begin(means));
}

}  // namespace

// The DSP is told first. If it refuses, the holdover means, the switch flags and the ignore time
// stay as they were, and its code goes back to the host. With ulIsChange 0 the call succeeds
// without taking the lock.
uint32_t CLK_AUX_FreSourceChange(uint32_t ulT0Index, uint32_t ulIsChange)
{
    if (!kT0Indexes.has(ulT0Index) || !kOffOrOn.has(ulIsChange))
        return bad_argument("CLK AUX FreSourceChange: CLKCBB ERR PARA\n");
    if (ulIsChange == 0) return kOk;

    return with_engine_locked("CLK AUX FreSourceChange: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        const uint32_t code = send_command(Command::kFreqSourceChanged, words(ulT0Index),
                                           "CLK AUX FreSourceChange: CLK DRV SendDspCmd return is %d\n");
        if (code != kOk) return code;

        drop_last_minute_of_holdover(ulT0Index);
        note_mode_switch(ulT0Index);
        g_stOldOsc.IgnoreFlag = kOldOscIgnoreSeconds;
        print(kChanges, "CLK AUX FreSourceChange,now ulIsChange is:0x%x. ulT0Index = %d\n", ulIsChange,
              ulT0Index);
        return kOk;
    });
}

// A value other than 1 counts as no change and yields kOk, not a parameter error. The diagnostic
// window is opened for CLKCBB_RTC_T0 only; the frequency-lock verdict and the holdover means are
// left alone, since the frequency input has not changed.
uint32_t CLK_AUX_TimeSourceChange(uint32_t ulIsChange)
{
    if (ulIsChange != 1) return kOk;

    return with_engine_locked("CLK AUX TimeSourceChange:CLKCBB SEM DRV NOT INSTALL \n", [&] {
        const uint32_t code = send_command(Command::kTimeSourceChanged, words(),
                                           "CLK AUX TimeSourceChange: CLK DRV SendDspCmd return is %d\n");
        if (code != kOk) return code;

        open_switch_window(CLKCBB_RTC_T0);
        g_stOldOsc.IgnoreFlag = kOldOscIgnoreSeconds;
        print(kChanges, "CLK AUX TimeSourceChange,now ulIsChange is:0x%x.\n", ulIsChange);
        return kOk;
    });
}

// No command goes to the DSP here; only the engine's own flags change. Each T0 gets a new switch
// window and a fresh lock verdict, but keeps its holdover means.
uint32_t CLK_AUX_MSSwitch(void)
{
    return with_engine_locked("CLK AUX MSSwitch:CLKCBB SEM DRV NOT INSTALL \n", [] {
        for (uint32_t t0 = 0; t0 < kT0Count; ++t0) note_mode_switch(t0);
        g_stOldOsc.IgnoreFlag = kOldOscIgnoreSeconds;
        print(kChanges, "CLK AUX MSSwitch \n");
        return kOk;
    });
}
