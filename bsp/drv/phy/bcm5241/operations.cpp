#include "bsp/drv/phy/bcm5241/access.hpp"
#include "bsp/os.h"
#include "bsp/phy/bcm5241.h"

using namespace bsp;
using namespace bsp::phy;
using namespace bsp::phy::bcm5241;

constinit const BSP_Phy_Driver g_stBCM5241Drv = [] {
    BSP_Phy_Driver driver{};
    driver.drv_name = "BCM5241_Driver";
    driver.bsppd_init = BCM5241_Init;
    driver.bsppd_reset = BCM5241_Restart;
    driver.bsppd_link_get = BCM5241_GetLinkStatus;
    driver.bsppd_enable_set = BCM5241_SetEnable;
    driver.bsppd_enable_get = BCM5241_GetEnable;
    driver.bsppd_duplex_set = BCM5241_SetDuplex;
    driver.bsppd_duplex_get = BCM5241_GetDuplex;
    driver.bsppd_speed_set = BCM5241_SetSpeed;
    driver.bsppd_speed_get = BCM5241_GetSpeed;
    driver.bsppd_an_set = BCM5241_SetAutoNeg;
    driver.bsppd_an_get = BCM5241_GetAutoNeg;
    driver.bsppd_adv_local_set = BCM5241_SetAutoNegAbility;
    driver.bsppd_adv_local_get = BCM5241_GetAutoNegAbility;
    driver.bsppd_lb_set = BCM5241_SetLoopBack;
    driver.bsppd_lb_get = BCM5241_GetLoopBack;
    driver.bsppd_mdix_set = BCM5241_SetMdix;
    driver.bsppd_mdix_get = BCM5241_GetMdix;
    driver.bsppd_cable_diag = BCM5241_SetVirtualCableTest;
    driver.bsppd_set_led_status = BCM5241_SetLedStatus;
    return driver;
}();

namespace {

void settle()
{
    constexpr uint32_t kSettleMs = 30;
    BSP_taskDelay(kSettleMs);
}

uint32_t report_null_status()
{
    return report_null("pu32Status");
}

/// Stores 1 or 0.
uint32_t get_flag(uint32_t id, uint16_t reg, uint32_t mask, uint32_t *flag)
{
    if (flag == nullptr) return report_null_status();
    Phy phy(id);
    *flag = phy.read(reg).has(mask);
    return phy.result();
}

/// Speed or duplex: where its bit is when negotiated and when fixed, and the two answers.
struct LinkProperty {
    uint32_t summary_bit;
    uint32_t control_bit;
    uint32_t low;
    uint32_t high;
};

constexpr LinkProperty kSpeed{kSummary100, kSpeed100, BSPPHY_SPEED_10, BSPPHY_SPEED_100};
constexpr LinkProperty kDuplex{kSummaryFullDuplex, kFullDuplex, BSPPHY_DUPLEX_HALF, BSPPHY_DUPLEX_FULL};

uint32_t get_property(uint32_t id, uint32_t port, const LinkProperty &property, uint32_t *answer)
{
    if (answer == nullptr) return report_null_status();
    settle();

    Phy phy(id);
    uint32_t negotiates = 0;
    phy.add(BCM5241_GetAutoNeg(id, port, &negotiates));
    const Phy::Copy state = phy.read(negotiates != 0 ? kSummary : kControl);
    const bool high = negotiates != 0 ? !state.has(kSummaryNegotiated) || state.has(property.summary_bit)
                                      : state.has(property.control_bit);
    *answer = high ? property.high : property.low;
    return phy.result();
}

uint32_t change_shadow(uint32_t id, uint32_t port, uint16_t reg, uint32_t mask, bool on)
{
    return in_shadow_bank(id, port, [&](Phy &shadow) { shadow.change(reg, mask, on); });
}

}  // namespace

uint32_t BCM5241_Init(uint32_t u32Id, uint32_t /*u32PortID*/)
{
    return BCM5241_Restart(u32Id);
}

uint32_t BCM5241_Restart(uint32_t u32Id)
{
    Phy phy(u32Id);
    Phy::Copy control = phy.read(kControl);
    if (!control.valid) return kFailed;

    control.set(kReset, true);
    phy.write_back(control);
    return phy.await_clear(kControl, kReset, kMostPolls);
}

uint32_t BCM5241_GetLinkStatus(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t *pu32Status)
{
    if (pu32Status == nullptr) return report_null_status();
    settle();

    Phy phy(u32Id);
    const Phy::Copy summary = phy.read(kSummary);
    if (summary.valid) *pu32Status = summary.has(kSummaryLink);
    return phy.result();
}

uint32_t BCM5241_SetEnable(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode)
{
    const bool down = u32Mode != 1;

    Phy phy(u32Id);
    if (!down) phy.change(kPortControl, kPortDown, false);
    phy.add(change_shadow(u32Id, u32PortID, kShadowPower, kShadowPowerDown, down));
    phy.change(kAuxMode, kLedPower, down ? 1U : 0U);
    if (down) phy.change(kPortControl, kPortDown, true);
    return phy.result();
}

uint32_t BCM5241_GetEnable(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t *pu32Status)
{
    if (pu32Status == nullptr) return report_null_status();
    Phy phy(u32Id);
    *pu32Status = !phy.read(kPortControl).has(kPortDown);
    return phy.result();
}

uint32_t BCM5241_SetAutoNeg(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t u32Mode)
{
    settle();
    return Phy(u32Id).change(kControl, kNegotiate, u32Mode == 1);
}

uint32_t BCM5241_GetAutoNeg(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t *pu32Status)
{
    if (pu32Status == nullptr) return report_null_status();
    settle();
    return get_flag(u32Id, kControl, kNegotiate, pu32Status);
}

uint32_t BCM5241_SetDuplex(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t u32Mode)
{
    settle();
    return Phy(u32Id).change(kControl, kFullDuplex, u32Mode == BSPPHY_DUPLEX_FULL);
}

uint32_t BCM5241_GetDuplex(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Status)
{
    return get_property(u32Id, u32PortID, kDuplex, pu32Status);
}

uint32_t BCM5241_SetSpeed(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode)
{
    Phy phy(u32Id);
    phy.add(BCM5241_SetDuplex(u32Id, u32PortID, u32Mode & BSPPHY_DUPLEX_FULL));

    switch (const uint32_t speed = u32Mode & BSPPHY_SPEED_MASK) {
        case BSPPHY_SPEED_AUTO: return phy.add(BCM5241_SetAutoNeg(u32Id, u32PortID, 1));
        case BSPPHY_SPEED_10:
        case BSPPHY_SPEED_100:
            phy.add(BCM5241_SetAutoNeg(u32Id, u32PortID, 0));
            return phy.change(kControl, kSpeed100, speed == BSPPHY_SPEED_100);
        default: phy.read(kControl); return kFailed;
    }
}

uint32_t BCM5241_GetSpeed(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Status)
{
    return get_property(u32Id, u32PortID, kSpeed, pu32Status);
}

uint32_t BCM5241_SetAutoNegAbility(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode)
{
    constexpr uint32_t kLinkDropMs = 1000;
    uint32_t enabled = 0;
    if (BCM5241_GetEnable(u32Id, u32PortID, &enabled) != kOk) return kFailed;

    const uint32_t result = Phy(u32Id).change(kAdvertisement, kAbilities, u32Mode);
    if (enabled != 0) {
        BCM5241_SetEnable(u32Id, u32PortID, 0);
        BSP_taskDelay(kLinkDropMs);
        BCM5241_SetEnable(u32Id, u32PortID, 1);
    }
    return result;
}

uint32_t BCM5241_GetAutoNegAbility(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t *pu32Status)
{
    if (pu32Status == nullptr) return report_null_status();
    Phy phy(u32Id);
    *pu32Status = kAbilities.of(phy.read(kAdvertisement).value);
    return phy.result();
}

uint32_t BCM5241_SetLoopBack(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode)
{
    settle();
    Phy phy(u32Id);
    Phy::Copy control = phy.read(kControl);
    Phy::Copy aux = phy.read(kAuxControl);
    BCM5241_ForceLink(u32Id, u32PortID, u32Mode);

    control.set(kLoopback, u32Mode == 1);
    aux.set(kAuxLoopback, u32Mode == 1);
    phy.write_back(control);
    return phy.write_back(aux);
}

uint32_t BCM5241_GetLoopBack(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t *pu32Status)
{
    return get_flag(u32Id, kControl, kLoopback, pu32Status);
}

uint32_t BCM5241_SetMdix(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode)
{
    enum : uint32_t { kStraight = 0, kAutomatic = 2 };
    uint32_t setting = 0b11;
    if (u32Mode == kStraight) setting = 0b01;
    if (u32Mode == kAutomatic) setting = 0b00;

    settle();
    Phy phy(u32Id);
    phy.change(kCrossover, kCrossoverSetting, setting);
    return phy.add(change_shadow(u32Id, u32PortID, kShadowMisc, kShadowAutoCrossover, u32Mode == kAutomatic));
}

uint32_t BCM5241_GetMdix(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t *pu32Status)
{
    return get_flag(u32Id, kCrossover, kCrossed, pu32Status);
}

uint32_t BCM5241_SetLedStatus(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Mode)
{
    enum : uint32_t { kForcedOn = 1, kOff = 2 };

    Phy phy(u32Id);
    Phy::Copy mode = phy.read(kAuxMode);
    Phy::Copy led = phy.read(kLedControl);
    if (u32Mode > kOff) return phy.result();

    mode.set(kLedPower, u32Mode == kOff ? 1U : 0U);
    led.set(kLedSetting, u32Mode == kForcedOn);
    phy.write_back(mode);
    phy.write_back(led);
    return phy.add(BCM5241_ForceLink(u32Id, u32PortID, u32Mode == kForcedOn));
}
