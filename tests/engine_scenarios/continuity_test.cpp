// Keeping the learnt frequency when the source or the CPU goes away.
#include "tests/engine_scenarios/scenario_test.hpp"

namespace {

using Holdover = Scenario;

TEST_F(Holdover, KeepsTheLearntFrequencyAndHandsItBackToTheAcr)
{
    settle_new_acr();
    run_seconds(1500);
    // Hold is ordered before the stamps stop, so the ACR does not see the stall while it is still
    // in control.
    ASSERT_EQ(CLK_AUX_SetPllWorkMode(t0, kHold), 0U);
    dsp.path.stalled = true;
    EXPECT_LE(worst_ppb_over(kHour / 2), 3);
    EXPECT_EQ(dsp.orders.work_mode[t0], kHold);
    EXPECT_FALSE(is_locked());

    dsp.path.stalled = false;
    // The stamps are back before tracing resumes, and the error bound covers the handover itself.
    ASSERT_EQ(CLK_AUX_SetPllWorkMode(t0, kTrace), 0U);
    EXPECT_LE(worst_ppb_over(kHour / 2), 3);
    EXPECT_TRUE(is_locked());
}

class CpuRestart : public Scenario {
protected:
    /// Locks in another process, of which only the DSP and the network survive, and starts again here.
    void restart_after_lock(Algorithm algorithm)
    {
        // Everything else the first engine knew ends with its process, as it would in a CPU
        // restart.
        struct Survivors {
            sim::Dsp::Orders orders;
            sim::Dsp::PerT0<int32_t> da;
            sim::PacketPath path;
        };
        // Shared between the two processes, so what the child stores can be read here after it
        // ends.
        const Shared<Survivors> survivors;
        t0 = dsp.packet_t0 = CHN_T0B;
        dsp.oscillator_ppb = 100;
        in_own_process([&] {
            start_acr(algorithm, dsp.oscillator_ppb);
            run_seconds(5000);
            *survivors = {dsp.orders, dsp.da, dsp.path};
        });
        // This process's DSP did not live through the 5000 seconds, so it is given the survivors'
        // values before the engine starts.
        dsp.orders = survivors->orders;
        dsp.da = survivors->da;
        dsp.path = survivors->path;

        ASSERT_EQ(start(0), 0U);
        // Neither the T0 nor the algorithm is passed to start(), so both must be recovered from
        // the DSP.
        EXPECT_EQ(CLKCBB_1588_T0, t0);
        EXPECT_EQ(g_stState.ulAcrAlgorithm, algorithm);
        run_seconds(20);
        // Twenty seconds on, the DA is still the one from before the restart: the engine must not
        // begin again from a default.
        EXPECT_EQ(dsp.da[t0], survivors->da[t0]);
        EXPECT_TRUE(is_locked());
    }
};

TEST_F(CpuRestart, TheNewAcrResumesWithoutFastFll)
{
    restart_after_lock(kNewAcr);
    EXPECT_LE(worst_ppb_over(400), 3);
    EXPECT_TRUE(is_tracking());
    EXPECT_LE(worst_ppb_over(kHour), 3);
}

TEST_F(CpuRestart, TheOldOscAcrResumesWithoutQuickLock)
{
    restart_after_lock(kOldOscAcr);
    // Checked 20 seconds after the restart, when a fresh start would still be in quick lock.
    EXPECT_THAT(g_stOldOsc.ACR_state, Each(ACR_STATE_STUDY));
    EXPECT_LE(worst_ppb_over(kHour), 15);
    EXPECT_TRUE(is_locked());
}

}  // namespace
