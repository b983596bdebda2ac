// Auto-negotiation and what it advertises.
#include "bsp/drv/phy/88e1512/access.hpp"

using namespace bsp;
using namespace bsp::phy;
using namespace bsp::phy::m88e1512;

namespace {

struct Ability {
    uint32_t type;
    Register reg;
    uint32_t mask;
};

constexpr Ability kAdvertised[] = {
    {BSPPHY_ABILITY_10_HALF, kCopperAdvertisement, bit(5)},
    {BSPPHY_ABILITY_10_FULL, kCopperAdvertisement, bit(6)},
    {BSPPHY_ABILITY_100_HALF, kCopperAdvertisement, bit(7)},
    {BSPPHY_ABILITY_100_FULL, kCopperAdvertisement, bit(8)},
    {BSPPHY_ABILITY_1000_HALF, kCopperGigabitControl, bit(8)},
    {BSPPHY_ABILITY_1000_FULL, kCopperGigabitControl, bit(9)},
};

constexpr uint32_t kAdvertise = 16;

}  // namespace

uint32_t PHY88E1512_SetAutoNegotiation(uint32_t /*u32Id*/, uint32_t /*u32PortID*/, uint32_t /*u32Enable*/)
{
    return kOk;
}

uint32_t PHY88E1512_GetAutoNegotiation(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t *u32Enable)
{
    if (u32Enable == nullptr) return kFailed;
    Phy phy(u32Id);
    *u32Enable = phy.read(kCopperControl).has(kNegotiate);
    return phy.result();
}

uint32_t PHY88E1512_CopperSetAutoNego(uint32_t u32PhyId, uint32_t ulMode)
{
    Phy phy(u32PhyId);
    Phy::Copy control = phy.read(kCopperControl);
    control.set(kNegotiate, has_bit(ulMode, 0));
    control.set(kRestartNegotiation, true);
    return phy.write_back(control);
}

uint32_t PHY88E1512_FiberSetAutoNego(uint32_t u32PhyId, uint32_t ulMode)
{
    return Phy(u32PhyId).change(kFiberControl, kNegotiate, has_bit(ulMode, 0));
}

uint32_t PHY88E1512_SetAutoNegAdvert(uint32_t u32Id, uint32_t u32Type, uint32_t u32Enable)
{
    for (const Ability &ability : kAdvertised) {
        if (ability.type == u32Type)
            return Phy(u32Id).change(ability.reg, ability.mask, u32Enable == kAdvertise);
    }
    return kFailed;
}

uint32_t PHY88E1512_SetAutoNegAbility(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t u32Mode)
{
    uint32_t result = kOk;
    for (const Ability &ability : kAdvertised) {
        result |=
            PHY88E1512_SetAutoNegAdvert(u32Id, ability.type, (u32Mode & ability.type) != 0 ? kAdvertise : 0);
    }
    return result | PHY88E1512_PHYRestart(u32Id);
}

uint32_t PHY88E1512_GetAutoNegAbility(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t *pu32Mode)
{
    if (pu32Mode == nullptr) return kFailed;

    Phy phy(u32Id);
    *pu32Mode = 0;
    for (const Ability &ability : kAdvertised) {
        if (phy.read(ability.reg).has(ability.mask)) *pu32Mode |= ability.type;
    }
    return phy.result();
}

uint32_t PHY88E1512_SetFlowCtrl(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t u32Type)
{
    enum : uint32_t { kPauseOff, kPauseOn, kAsymmetricOff, kAsymmetricOn };

    Phy phy(u32Id);
    Phy::Copy advertisement = phy.read(kCopperAdvertisement);
    switch (u32Type) {
        case kPauseOff:
        case kPauseOn: advertisement.set(kPause, u32Type == kPauseOn); break;
        case kAsymmetricOff:
        case kAsymmetricOn: advertisement.set(kAsymmetricPause, u32Type == kAsymmetricOn); break;
        default: phy.add(kFailed);
    }
    phy.write_back(advertisement);
    return phy.add(PHY88E1512_PHYRestart(u32Id));
}
