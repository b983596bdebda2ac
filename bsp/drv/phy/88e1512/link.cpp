// Link state, speed, duplex and loopbacks.
#include "bsp/drv/phy/88e1512/access.hpp"

using namespace bsp;
using namespace bsp::phy;
using namespace bsp::phy::m88e1512;

// Set to 1 after a settings change and cleared by the next PHY88E1512_GetLinkStatus. It is one
// flag for all PHY ids, so the first query uses it up, whichever id it names.
uint32_t g_u32HA_LinkForceDown = 0;

namespace {

// The values are those that the host passes to PHY88E1512_SetLoopback and gets back from
// PHY88E1512_GetLoopback.
enum Loop : uint32_t { kNoLoop, kCopperLoop, kStubLoop, kLineLoop };

/// After a successful change the host sees the link drop once, so that it reads the new settings.
uint32_t announce_change(uint32_t result)
{
    if (result == kOk) g_u32HA_LinkForceDown = 1;
    return result;
}

/// `index` counts from 0 for 10 Mb/s.
uint32_t speed_code(Phy &phy, uint32_t index, bool full_duplex)
{
    // The speed constants are taken as consecutive, so index 2 stands for 1000 Mb/s. A larger
    // index records a failure and gives 0.
    const uint32_t speed = BSPPHY_SPEED_10 + index;
    if (speed <= BSPPHY_SPEED_1000) return speed | duplex_value(full_duplex);

    phy.add(kFailed);
    return 0;
}

// With negotiation off, the forced bits in the control register decide; with it on, the resolved
// result does, once there is one.
uint32_t running_speed(Phy &phy, const Phy::Copy &control)
{
    // Reported while negotiation is still under way, so the host gets a plausible speed instead of
    // an error.
    constexpr uint32_t kUnfinished = BSPPHY_SPEED_1000 | BSPPHY_DUPLEX_FULL;

    const Phy::Copy status = phy.read(kCopperStatus);
    if (!control.has(kNegotiate)) {
        // The two speed bits form the index: only kSpeed1000 gives 2, only kSpeed100 gives 1 and
        // neither gives 0. Both together give 3, which speed_code rejects.
        return speed_code(phy, 2U * control.has(kSpeed1000) + control.has(kSpeed100),
                          control.has(kFullDuplex));
    }
    if (!status.has(kNegotiationComplete)) return kUnfinished;

    const Phy::Copy outcome = phy.read(kCopperSpecificStatus);
    if (!outcome.has(kResolved)) return kUnfinished;
    return speed_code(phy, kResolvedSpeed.of(outcome.value), outcome.has(kResolvedFullDuplex));
}

void close_copper_loop(Phy &phy)
{
    // What this register makes of the control word is not known.
    constexpr Register kControlEcho{0, 21};

    // Both registers are read before either is written.
    Phy::Copy control = phy.read(kCopperControl);
    Phy::Copy specific = phy.read(kCopperSpecificControl);
    control.set(kLoopback, true);
    specific.set(kForceLinkAndMuteLine, true);
    phy.write_back(control);
    phy.write_back(specific);
    // The control word is passed on only if it was really read.
    if (control.valid) phy.write(kControlEcho, control.value);
}

}  // namespace

uint32_t PHY88E1512_GetLinkStatus(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t *pu32Status)
{
    if (pu32Status == nullptr) return kFailed;

    Phy phy(u32Id);
    if (g_u32HA_LinkForceDown == 1) {
        // The simulated drop lasts for one query, and no register is read for it. Otherwise a
        // copper loopback counts as link up, since it needs no partner on the cable.
        g_u32HA_LinkForceDown = 0;
        *pu32Status = 0;
    } else if (phy.read(kCopperControl).has(kLoopback)) {
        *pu32Status = 1;
    } else {
        phy.read(kCopperStatus);  // releases the latch
        *pu32Status = phy.read(kCopperStatus).has(kLinkUp);
    }
    return phy.result();
}

uint32_t PHY88E1512_GetLinkChange(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t *pu32Change)
{
    if (pu32Change == nullptr) return kFailed;
    Phy phy(u32Id);
    *pu32Change = phy.read(kCopperInterruptStatus).has(kLinkChanged);
    return phy.result();
}

uint32_t PHY88E1512_SetDuplexMode(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t u32Mode)
{
    SelectedPage phy(u32Id);
    SelectedPage::Copy control = phy.read(kControl);
    if (u32Mode == BSPPHY_DUPLEX_HALF || u32Mode == BSPPHY_DUPLEX_FULL) {
        control.set(kFullDuplex, u32Mode == BSPPHY_DUPLEX_FULL);
    } else {
        // An unknown mode leaves the copied control word as it was and records a failure.
        phy.add(kFailed);
    }
    return phy.write_back(control);
}

uint32_t PHY88E1512_GetDuplexMode(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t *pu32Mode)
{
    if (pu32Mode == nullptr) return kFailed;

    Phy phy(u32Id);
    const Phy::Copy outcome = phy.read(kCopperSpecificStatus);
    // While negotiation has no result yet, full duplex is reported, which agrees with what
    // running_speed gives in that state.
    if (phy.read(kCopperControl).has(kNegotiate)) {
        *pu32Mode = duplex_value(!outcome.has(kResolved) || outcome.has(kResolvedFullDuplex));
    } else {
        *pu32Mode = duplex_value(phy.read(kCopperControl).has(kFullDuplex));
    }
    return phy.result();
}

uint32_t PHY88E1512_SetSpeed(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t u32Mode)
{
    const uint32_t speed = u32Mode & BSPPHY_SPEED_MASK;

    Phy phy(u32Id);
    Phy::Copy control = phy.read(kCopperControl);
    // An unsupported speed ends the call before anything is written, and no link drop is
    // announced.
    if (speed < BSPPHY_SPEED_10 || speed > BSPPHY_SPEED_AUTO) return kFailed;

    // For automatic speed the two speed bits keep their old values, because negotiation then
    // decides.
    control.set(kNegotiate, speed == BSPPHY_SPEED_AUTO);
    if (speed != BSPPHY_SPEED_AUTO) {
        // For 10 Mb/s both comparisons are false, so both speed bits are cleared.
        control.set(kSpeed100, speed == BSPPHY_SPEED_100);
        control.set(kSpeed1000, speed == BSPPHY_SPEED_1000);
    }
    control.set(kFullDuplex, (u32Mode & BSPPHY_DUPLEX_FULL) != 0);
    phy.write_back(control);
    // The restart's status joins that of the register accesses, so a failure in either keeps the
    // link drop from being announced.
    return announce_change(phy.add(PHY88E1512_PHYRestart(u32Id)));
}

uint32_t PHY88E1512_GetSpeed(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t *pu32Mode)
{
    if (pu32Mode == nullptr) return kFailed;

    Phy phy(u32Id);
    const Phy::Copy status = phy.read(kCopperSpecificStatus);
    const Phy::Copy control = phy.read(kCopperControl);
    // The loopback is checked as well because the PHY can run in it without a link on the cable.
    if (!status.has(kLinkNow) && !control.has(kLoopback)) {
        *pu32Mode = 0;
    } else if (phy.result() == kOk) {
        *pu32Mode = running_speed(phy, control);
    }
    // After a failed read the output may not have been written, so callers have to check the
    // status first.
    return phy.result();
}

uint32_t PHY88E1512_SetLoopback(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t u32Mode)
{
    Phy phy(u32Id);
    // All loops are opened before the requested one is closed, so that switching from one kind to
    // another does not leave two active. For kNoLoop this is all the work.
    phy.change(kCopperControl, kLoopback, false);
    phy.change(kCopperSpecificControl, kForceLinkAndMuteLine, false);
    phy.change(kMacControl, kLineLoopback, false);
    phy.change(kTestControl, kStubTest, false);

    switch (u32Mode) {
        case kNoLoop: break;
        case kCopperLoop: close_copper_loop(phy); break;
        case kStubLoop: phy.change(kTestControl, kStubTest, true); break;
        case kLineLoop: phy.change(kMacControl, kLineLoopback, true); break;
        // By now the loops have already been opened; the recorded failure only makes the call fail
        // and suppresses the announced link drop.
        default: phy.add(kFailed);
    }
    return announce_change(phy.result());
}

uint32_t PHY88E1512_GetLoopback(uint32_t u32Id, uint32_t /*u32PortID*/, uint32_t *pu32Mode)
{
    if (pu32Mode == nullptr) return kFailed;

    Phy phy(u32Id);
    // All three places are read, and if several loops are set, copper is reported before stub and
    // stub before line.
    const bool copper = phy.read(kCopperControl).has(kLoopback);
    const bool stub = phy.read(kTestControl).has(kStubTest);
    const bool line = phy.read(kMacControl).has(kLineLoopback);
    *pu32Mode = copper ? kCopperLoop : stub ? kStubLoop : line ? kLineLoop : kNoLoop;
    return phy.result();
}
