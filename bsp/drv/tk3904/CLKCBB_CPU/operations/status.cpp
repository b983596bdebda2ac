// The version and single status values.
#include "bsp/clk/status.h"
#include "bsp/clk/dfx.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/operations/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/operations/pll_index.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

// Answers single questions about the engine and the chip. Board class, oscillator type, frequency
// lock and the sync-bad flag are copies of what the engine last stored, taken under its lock. The
// main oscillator state and the PLL status are read from chip registers at the time of the call
// and can therefore fail with a driver code. Output pointers are checked before the lock is taken.
constexpr Bits kVersionMajor{24, 31};
constexpr Bits kVersionMinor{12, 23};
constexpr Bits kVersionFix{0, 11};

// The caller of CLK_AUX_GetMainOSCState receives this bit as the chip gives it, without inversion.
constexpr ChipField kMainOscillatorLost{0x210, {0, 0}};

/// By PLL_INDEX.
constexpr ChipField kPllLock[] = {
    {0x1728, {0, 0}}, {0x1828, {0, 0}}, {0x429, {3, 3}}, {0x429, {4, 4}}, {0x429, {5, 5}}, {0x429, {6, 6}},
};

}  // namespace

uint32_t CLK_AUX_GetVersion(uint32_t *ulVersion)
{
    if (ulVersion == nullptr) return bad_argument("CLK AUX GetVersion: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX GetVersion: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        *ulVersion = CLKCBB_VERSION;
        // A version word of 0x01002003 would print as M300B01D02FX0003. The fields are printed in
        // hex, while the caller gets the packed word.
        print(kEvents, "Version: M300B%02xD%02xFX%04x\n", kVersionMajor.of(CLKCBB_VERSION),
              kVersionMinor.of(CLKCBB_VERSION), kVersionFix.of(CLKCBB_VERSION));
        return kOk;
    });
}

uint32_t CLK_AUX_GetBoardClass(uint32_t *pulBoardClass)
{
    if (pulBoardClass == nullptr) return bad_argument("CLK AUX GetBoardClass: CLKCBB ERR PARA\n");
    return copy_locked(*pulBoardClass, g_stState.ulBoardClass,
                       "CLK AUX GetBoardClass: CLKCBB SEM DRV NOT INSTALL \n");
}

uint32_t CLK_AUX_GetMainOSCState(uint32_t *pulMainOSCState)
{
    if (pulMainOSCState == nullptr) return bad_argument("CLK AUX GetMainOSCState: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX GetMainOSCState: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        return read_field(kMainOscillatorLost, *pulMainOSCState,
                          "CLK AUX GetMainOSCState: CLK DRV ReadTK3904REG return is %d\n");
    });
}

// This is the engine's own verdict for the T0, not a PLL lock bit of the chip;
// CLK_AUX_GetPllStatus reads those. Work-mode changes can set it directly.
uint32_t CLK_AUX_GetFreLcokSuccess(uint32_t ulT0Index, uint32_t *pulIsLocked)
{
    if (!kT0Indexes.has(ulT0Index) || pulIsLocked == nullptr)
        return bad_argument("CLK AUX GetFreLcokSuccess: CLKCBB ERR PARA\n");
    return copy_locked(*pulIsLocked, g_stState.ulLockSuccess[ulT0Index],
                       "CLK AUX GetFreLcokSuccess: CLKCBB SEM DRV NOT INSTALL \n");
}

// The flag comes from the diagnostics record g_DFxInfo, not from the engine state that the
// neighbouring getters copy.
uint32_t CLK_AUX_GetSyncBadFlag(uint32_t ulT0Index, uint32_t *pulSyncBad)
{
    if (!kT0Indexes.has(ulT0Index) || pulSyncBad == nullptr)
        return bad_argument("CLK AUX GetSyncBadFlag: CLKCBB ERR PARA\n");
    return copy_locked(*pulSyncBad, g_DFxInfo.ulDFxSynBadFlag[ulT0Index],
                       "CLK AUX GetSyncBadFlag: CLKCBB SEM DRV NOT INSTALL \n");
}

uint32_t CLK_AUX_GetOscType(uint32_t *ulOscType)
{
    if (ulOscType == nullptr) return bad_argument("CLK AUX GetOscType: CLKCBB ERR PARA\n");
    return copy_locked(*ulOscType, g_stState.ulOscType, "CLK AUX GetOscType: CLKCBB SEM DRV NOT INSTALL \n");
}

// The index goes up to and including RPLL, matching the six rows of kPllLock. The first two PLLs
// have a register each and the other four share 0x429: T0APLL is 3 and so reads bit 4 there.
uint32_t CLK_AUX_GetPllStatus(uint32_t ulIndex, uint32_t *ulPllStatus)
{
    if (PLL_INDEX{ulIndex} > PLL_INDEX::RPLL || ulPllStatus == nullptr)
        return bad_argument("CLK AUX GetPllStatus: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX GetPllStatus: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        return read_field(kPllLock[ulIndex], *ulPllStatus,
                          "CLK AUX GetPllStatus: CLK DRV ReadTK3904REG return is %d\n");
    });
}
