// Clock detection and selection.
#include "bsp/drv/cpld/access.hpp"
#include "bsp/drv/cpld/id_map.hpp"

using namespace bsp;
using namespace bsp::cpld;

namespace {

constexpr uint32_t kClockState = 0x0C;
constexpr Signal kPllLocked{0xB0, 0};
constexpr Signal kBackplaneClockSelect{0xB1, 0};
constexpr Signal kPllClockSelect{0xB1, 1};

// The position of a clock in this map is its bit number in the clock state register.
constinit IdMap<8> g_aulClkBitMap;

}  // namespace

uint32_t CPLDCLK_Cfg(const uint32_t *aulCpldClkMap)
{
    return g_aulClkBitMap.load(aulCpldClkMap);
}

uint32_t CPLDCLK_GetMapid(uint32_t ulClkNum, uint32_t *pMapId)
{
    return g_aulClkBitMap.store_index(ulClkNum, pMapId);
}

uint32_t CPLDCLK_TestClk(uint32_t ulClkNum, uint32_t ulType)
{
    const auto index = g_aulClkBitMap.find(ulClkNum);
    if (!index) return kFailed;
    // A clock may have two neighbouring bits, and the type picks one: at position 2, type 0 tests
    // bit 2 and any other type bit 3.
    return direct.test({kClockState, ulType == 0 ? *index : *index + 1});
}

uint8_t CPLDDRV_GetClockState(void)
{
    return direct.read(kClockState);
}

uint32_t CPLDDRV_SelectPllClk(uint32_t ulClk)
{
    // Both clock selections share register 0xB1, so only this bit is changed and the other one is
    // written back as read.
    direct.set(kPllClockSelect, ulClk != 0);
    return kOk;
}

uint32_t CPLDDRV_SelectBackplanClk(uint32_t ulBpClk)
{
    direct.set(kBackplaneClockSelect, ulBpClk != 0);
    return kOk;
}

uint8_t CPLDDRV_GetPllLocked(void)
{
    return direct.test(kPllLocked);
}
