// Chooses the reset method from a chip's id.
#include "bsp/board_config.h"
#include "bsp/chip_reset.h"
#include "bsp/drv/chipreset/pulse.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;

uint32_t g_iResetChipTaskdelay = kDefaultResetPulse;

namespace {

constexpr uint32_t kMethodMask = 0xFF000000;
constexpr uint32_t kCpldMethod = 0x00000000;
constexpr uint32_t kGpioMethod = 0x01000000;
constexpr uint32_t kRegisteredMethod = 0x02000000;
constexpr uint32_t kNoMethod = 0xFF000000;

// Maps the top byte of a chip id to a reset function. A null function marks a slot that
// BSPRST_RegRstFunc may fill, and the last row ends the table.
BoardCfgDbItem g_astBspChipResetCtrlMap[] = {
    {kCpldMethod, reinterpret_cast<void *>(CPLDRST_ResetChipWithDelay)},
    {kGpioMethod, reinterpret_cast<void *>(BSPRST_GpioResetChipWithDelay)},
    {kRegisteredMethod, nullptr},
    {0xFFFFFFFF, nullptr},
};

}  // namespace

uint32_t BSPRST_ChipReset(uint32_t u32ChipId)
{
    const uint32_t method = u32ChipId & kMethodMask;
    if (method == kNoMethod) return kFailed;

    // Id 0x01000003 selects the row 0x01000000 and so the GPIO function, which receives the whole
    // id, method byte included.
    const auto reset = reinterpret_cast<pFuncChipReset>(BCDB_GetBoardCfgDB(g_astBspChipResetCtrlMap, method));
    // The registered method stays null, and its resets fail, until a function has been registered.
    return reset != nullptr ? reset(u32ChipId, g_iResetChipTaskdelay) : kFailed;
}

uint32_t BSPRST_SetChipResetDelay(uint32_t u32TaskDelay)
{
    g_iResetChipTaskdelay = u32TaskDelay;
    return kOk;
}

uint32_t BSPRST_RegRstFunc(uint32_t u32RstChipFlag, pFuncChipReset pChipCtrl)
{
    // Also keeps the end row, whose function is null as well, from being filled in.
    if ((u32RstChipFlag & kMethodMask) == kNoMethod) return kFailed;

    for (BoardCfgDbItem &row : g_astBspChipResetCtrlMap) {
        // The flag must equal the key in all 32 bits, and a slot that has a function is not
        // replaced.
        if (row.u32Key == u32RstChipFlag && row.pItemData == nullptr) {
            row.pItemData = reinterpret_cast<void *>(pChipCtrl);
            return kOk;
        }
    }
    return kFailed;
}
