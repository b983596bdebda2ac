/*
 * Puts the engine's messages on the console and hands texts to an installed log sink. Messages
 * pass through CLK_DEBUG_Print, which drops those whose level is not in the mask, while the state
 * dump goes to printf directly and ignores the mask.
 */
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"

#include <cstdio>

#include "bsp/clk/steps.h"
#include "bsp/support/console.hpp"

using namespace bsp::clk;

// Zero until CLK_DEBUG_PrintSwitch is called, so a fresh start prints no masked message, failure
// lines included.
uint32_t CLKCBB_PRINTSWITCH;

namespace {

/// Prints 32-bit values for the "%ld"s of a format.
template <typename... Values>
void show(const char *format, Values... values)
{
    // A "%ld" reads a long, which is wider than 32 bits on many 64-bit targets, so each value is
    // converted first.
    std::printf(format, bsp::as_long(values)...);
}

// Expects three T0s, as the formats name T0A, T0B and T0C one by one.
void show_configuration(const CLK_STATE_STRUCT_S &state)
{
    show("Lock Success flag is T0A = %ld, T0B = %ld, T0C = %ld(0-unlock 1-locked) \n", state.ulLockSuccess[0],
         state.ulLockSuccess[1], state.ulLockSuccess[2]);
    show("Pll Work Mode is T0A = %ld, T0B= %ld, T0C= %ld(1-trace 2-hold 3-free) \n", state.ulPllWorkMode[0],
         state.ulPllWorkMode[1], state.ulPllWorkMode[2]);
    show("the keep mode is %ld(1-FOREVER 0-24HOURS),the keep counter is T0A = %ld, T0B = %ld, T0C = %ld \n",
         state.ulKeepMode, state.ulKeepDataCount[0], state.ulKeepDataCount[1], state.ulKeepDataCount[2]);
    show("Freq Source Type is T0A = %ld, T0B = %ld, T0C = %ld(0-phy 1-1588 2-acr) \n",
         state.ulFreqSourceType[0], state.ulFreqSourceType[1], state.ulFreqSourceType[2]);
    show(
        "Time Source Type is %ld(0-1588 1-atr 2-EXT 3-chain 4-R520 5-local),Time Enable is %ld,PTPSourceType of is %ld(0-1588,1-local,2-1pps) \n",
        state.ulTimeSourceType, state.ulTimeEnable, state.ulPTPSourceType);
    show("Delay Mode is %ld(0-E2E 1-P2P) \n", state.ulDelayMode);
    show("ATR time is %ld \n", state.ulATRTime);
    show("MsState is %ld(0-master 1-slave) \n", state.ulBoardClass);
    show("OscType is %ld(1-38m 2-10m 3-19.2m) \n", state.ulOscType);
    show("RTC Frequcy is %ld(0- 155.52M, 1- 125M, 2-194.4M) \n", state.ulRTCFre);
}

void show_measurements(const CLK_DATA_STRUCT_S &data)
{
    // Only the first delay record is shown.
    const CLKCBB_DSP_DELAY_DATA_STRUCT_S &delays = data.strDspDelayData[0];
    show("min delayP is %ld,min delayN is %ld \n", delays.slMinDelayDataP, delays.slMinDelayDataN);
    show("max delayP is %ld,max delayN is %ld \n", delays.slMaxDelayDataP, delays.slMaxDelayDataN);
    show("mean delayP is %ld,mean delayN is %ld \n", delays.slMeanDelayDataP, delays.slMeanDelayDataN);
    show("delayP is %ld,delayN is %ld \n", data.slDelayDataP, data.slDelayDataN);
    show("ACR DA is T0A= %ld , T0B= %ld , T0C= %ld \n", data.slDacData[0], data.slDacData[1],
         data.slDacData[2]);
    // The two minima come from entry 1, not from entry 0, which CLK_FLOW_InitAtr resets.
    show("PDVPostive is %ld,PDVNegative is %ld,MinPDVPostive is %ld,MinPDVNegative is %ld \n",
         data.slPDVPostive, data.slPDVNegative, data.slMinPDVPostive[1], data.slMinPDVNegative[1]);
    // The ATR time is read from the global state, not from the data passed in.
    show("ATR Time is %ld,ATR MinDelayP is %ld, ATR MinDelayN is %ld \n", g_stState.ulATRTime,
         data.slAtrMinDelayP[1], data.slAtrMinDelayN[1]);
    show("Original Offset is %ld \n", data.slOriginalOffset[0]);
}

}  // namespace

void CLK_DEBUG_Print(uint32_t ulLevel, const char *pcFormat, uintptr_t ulValue1, uintptr_t ulValue2,
                     uintptr_t ulValue3, uintptr_t ulValue4)
{
    // One shared bit is enough: with a mask of 3, levels 1 and 2 print and 512 does not. Level 0
    // prints nothing under any mask.
    if ((ulLevel & CLKCBB_PRINTSWITCH) == 0 || pcFormat == nullptr) return;
    // All four values are passed whatever the format uses; printf ignores the surplus. A "%s"
    // needs a valid string pointer among them.
    std::printf(pcFormat, ulValue1, ulValue2, ulValue3, ulValue4);
}

uint32_t CLK_DEBUG_PrintSwitch(uint32_t ulSwitch)
{
    // Replaces the whole mask, so levels to be kept must be given again: 514 selects failures and
    // diagnostics failures, and drops everything else.
    CLKCBB_PRINTSWITCH = ulSwitch;
    return kOk;
}

// Reads the live globals without a lock, so values printed together may come from different
// moments if the engine runs meanwhile.
void CLK_DEBUG_PrintInfo()
{
    show_configuration(g_stState);
    show_measurements(g_stData);
}

// The text goes to the console, if the mask has kFailures, and to the sink whatever the mask is.
uint32_t CLK_DRV_DarkLog(const char *pcText)
{
    if (pcText == nullptr) return bad_argument("CLK DRV DarkLog:CLKCBB ERR PARA \n");
    print(kFailures, "CLK DRV DarkLog: %s \n", pcText);

    const CLK_DFX_DRV_FUNC_S &sinks = g_stCLKCBBDfxDrvFunc;
    // A missing sink is reported but is no error to the caller, who still gets kOk.
    if (sinks.pdrv_dark_log == nullptr) {
        print(kFailures, "CLK DRV DarkLog:CLKCBB DARK LOG NOT INSTALL \n");
    } else {
        // pThis goes back to the sink untouched, as its own context.
        sinks.pdrv_dark_log(const_cast<char *>(pcText), sinks.pThis);  // the sink only reads it
    }
    return kOk;
}
