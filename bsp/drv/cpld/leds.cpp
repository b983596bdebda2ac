// The LEDs that the CPLD drives.
#include "bsp/drv/cpld/access.hpp"
#include "bsp/drv/cpld/id_map.hpp"

using namespace bsp;
using namespace bsp::cpld;

namespace {

constexpr uint32_t g_aulCPLDLedReg[] = {0x1A, 0x1D, 0x1E, 0x1F};

constexpr uint32_t kRunAlarmRegister = 0x1A;
constexpr Bits kRunAlarmMode{3, 4};
constexpr uint32_t kDslCardRegister = 0x1F;
constexpr Bits kDslCardLed{3, 4};
constexpr Signal kPoeLed{0x1F, 6};

constinit IdMap<8 * std::size(g_aulCPLDLedReg)> g_au32LedBitMap;

}  // namespace

uint32_t CPLDLED_Cfg(const uint32_t *pu32CpldLedMap)
{
    return g_au32LedBitMap.load(pu32CpldLedMap);
}

uint32_t CPLDLED_GetMapid(uint32_t u32LedNum, uint32_t *pMapId)
{
    return g_au32LedBitMap.store_index(u32LedNum, pMapId);
}

uint32_t CPLDLED_CtrlLed(uint32_t u32LedNum, uint32_t u32Light)
{
    const auto index = g_au32LedBitMap.find(u32LedNum);
    if (!index) return kFailed;
    direct.set({g_aulCPLDLedReg[*index / 8], *index % 8}, u32Light != 0);
    return kOk;
}

void CPLDLED_SetActLEDAuto(uint32_t /*u32LedNum*/, uint32_t /*u32ActLEDAuto*/) {}

void CPLDLED_SetRunAlarmLED(uint32_t mode)
{
    // The mode is not cut to its field: its higher bits light the LEDs above.
    const uint32_t lit = mode << kRunAlarmMode.first;
    direct.modify(kRunAlarmRegister, kRunAlarmMode.mask() | lit, lit);
}

void CPLDDRV_SetGshdslCardLed(uint32_t ulEnable)
{
    direct.write(kDslCardRegister, kDslCardLed.replaced(direct.read(kDslCardRegister), ulEnable == 1));
}

void CPLDDRV_SetPOELedCtrl(uint32_t ulEnable)
{
    direct.set(kPoeLed, ulEnable == 1);
}
