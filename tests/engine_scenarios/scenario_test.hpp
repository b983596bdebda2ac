#pragma once

#include <cmath>

#include "bsp/clk/acr.h"
#include "bsp/clk/old_osc.h"
#include "bsp/clk/sources.h"
#include "bsp/clk/time_settings.h"
#include "tests/support/engine_test.hpp"

/// The engine in a closed loop with the DSP model: 16 packets a second, queueing of 20 us in the mean.
/// A shown lock code of 0 proves little, so the scenarios look at the rough code and the true error.
class Scenario : public EngineTest {
protected:
    static constexpr uint32_t kHour = 3600;

    enum Algorithm : uint32_t { kOldOscAcr, kNewAcr };
    enum AcrMode : uint32_t { kAcquiring = 1, kFastFll, kNormal };
    enum WorkMode : uint32_t { kTrace = 1, kHold };

    Scenario() { dsp.logging = false; }

    /// Starts the engine and at once puts a T0 on ACR.
    void start_acr(Algorithm algorithm, double oscillator_ppb)
    {
        constexpr uint32_t kAcrSource = 2;
        dsp.oscillator_ppb = oscillator_ppb;
        ASSERT_EQ(start(), 0U);
        ASSERT_EQ(CLK_AUX_SetAcrAlgorithm(algorithm), 0U);
        ASSERT_EQ(CLK_AUX_SetFreqSourceType(t0, kAcrSource), 0U);
    }

    /// Runs until the condition holds, and tells whether it did within the time.
    template <typename Condition>
    bool reaches(uint32_t seconds, Condition condition)
    {
        for (; seconds != 0 && !condition() && !HasFatalFailure(); --seconds) run_seconds(1);
        return condition();
    }

    /// Runs, and gives the largest true frequency error on the way.
    double worst_ppb_over(uint32_t seconds)
    {
        double worst = 0;
        for (; seconds != 0 && !HasFatalFailure(); --seconds) {
            run_seconds(1);
            worst = std::max(worst, error_ppb());
        }
        return worst;
    }

    double error_ppb() const { return std::abs(dsp.frequency_error_ppb(t0)); }
    uint32_t rough_code() const { return g_stState.ulRudeFreqFailFlag[t0]; }
    uint32_t shown_code() const { return snapshot.ulDFxFreqLockFlag[t0]; }
    bool is_locked() const { return rough_code() == 0 && g_stState.ulLockSuccess[t0] == 1; }

    static bool is_tracking()
    {
        return g_st3eAcrState.ulACRMode[0] == kNormal && g_st3eAcrState.ulACRMode[1] == kNormal;
    }

    /// The new ACR, from 100 ppb off to well into normal tracking.
    void settle_new_acr()
    {
        start_acr(kNewAcr, 100);
        run_seconds(5000);
        ASSERT_TRUE(is_tracking());
    }

    uint32_t t0 = CHN_T0A;
};
