// How the copper side arrives at its speed, duplex, pause and role.
#include "bsp/drv/phy/88e1548/sides.hpp"
#include "bsp/phy/88e1548_copper.h"

using namespace bsp;
using namespace bsp::phy1548;

namespace {

// The advertisement register.
constexpr Bits kSlowAbilities{5, 8};
constexpr Bits kPause{10, 11};

// The 1000BASE-T control and status registers.
constexpr Bits kGigabitAbilities{8, 9};
// The preference counts only while the role is negotiated, and kManualMaster only while
// kManualRole is set.
constexpr Bits kPreferMaster = one_bit(10);
constexpr Bits kManualMaster = one_bit(11);
constexpr Bits kManualRole = one_bit(12);
// Holds the outcome of the negotiation, 1 for master, and not the configured wish.
constexpr Field kResolvedMaster{copper::kGigabitStatus, one_bit(14)};

/// In `ulSpeedMode` the gigabit abilities follow the four slower ones.
constexpr uint32_t kFirstGigabitMode = 4;

/// The two registers of an advertisement. Only those that a record's flags concern are read and written.
class Advertisement {
public:
    // Speed spans both registers, pause lies only in the base word and the role only in the
    // gigabit word. The flags are evaluated once here, but the port is kept by reference and must
    // outlive this object.
    Advertisement(const Port &port, const PHY1588_CFGAUTONEG_S &flags)
        : port_(port),
          uses_base_(flags.ulSpeedValid != 0 || flags.ulFlowValid != 0),
          uses_gigabit_(flags.ulSpeedValid != 0 || flags.ulMSCfgValid != 0)
    {}

    // Has to run before write(), which puts whole words back. A register that the flags leave out
    // keeps a word of 0 here, and write() skips it by the same flags, so that 0 never reaches the
    // chip.
    [[nodiscard]] uint32_t read()
    {
        const uint32_t result = uses_base_ ? port_.read(copper::kAdvertisement, base) : kOk;
        return result == kOk && uses_gigabit_ ? port_.read(copper::kGigabitControl, gigabit) : result;
    }

    [[nodiscard]] uint32_t write() const
    {
        // The base word goes first, and if that fails the gigabit register is left alone.
        const uint32_t result = uses_base_ ? port_.write(copper::kAdvertisement, base) : kOk;
        return result == kOk && uses_gigabit_ ? port_.write(copper::kGigabitControl, gigabit) : result;
    }

    uint16_t base = 0;
    uint16_t gigabit = 0;

private:
    const Port &port_;
    bool uses_base_;
    bool uses_gigabit_;
};

uint16_t with_role(uint16_t gigabit, const PHY1548_1000MMSCFG_S &role)
{
    // Only the value 1 asks for negotiation; anything else makes the role manual, with ulMSCfg 1
    // for master and other values for slave.
    const bool manual = role.ulMSAutoNegEnable != 1;
    gigabit = kManualRole.replaced(gigabit, manual);
    gigabit = kManualMaster.replaced(gigabit, manual && role.ulMSCfg == 1);
    // Negotiation sets the master preference, while a manual role leaves that bit as read. From
    // 0x0300 a forced master gives 0x1B00, a forced slave 0x1300 and negotiation 0x0700.
    return manual ? gigabit : kPreferMaster.replaced(gigabit, 1);
}

}  // namespace

uint32_t PHY88E1548_COPPER_SetAutoNegEnable(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulEnable)
{
    const Port port(hdMvlPhy, ulPortIndex);
    uint16_t word = 0;
    if (const uint32_t failure = port.checked(port.read(copper::kControl, word))) return failure;
    // Any nonzero ulEnable turns negotiation on. The control word is read first so that bits
    // unrelated to the change can be written back as they were.
    return port.apply(port.write(copper::kControl, with_auto_neg(word, ulEnable != 0)),
                      PHY88E1548_COPPER_ResetPort);
}

uint32_t PHY88E1548_COPPER_GetAutoNegEnable(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                            uint32_t *pulEnable)
{
    return Port(hdMvlPhy, ulPortIndex).query({copper::kControl, control::kAutoNeg}, pulEnable);
}

uint32_t PHY88E1548_COPPER_SetAutoNegCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                         PHY1588_CFGAUTONEG_S *pstCfgAutoNeg)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (pstCfgAutoNeg == nullptr) return port.bad_argument();
    Advertisement words(port, *pstCfgAutoNeg);
    if (const uint32_t failure = port.checked(words.read())) return failure;

    const PHY1548_AUTONEGINFO_S &wanted = pstCfgAutoNeg->stANCfg;
    if (pstCfgAutoNeg->ulSpeedValid != 0) {
        // The low four mode bits go to bits 5 to 8 of the base word and the next two to bits 8 and
        // 9 of the gigabit word. Mode 0x2F sets all four slow abilities, and 0x2F >> 4 = 2 sets
        // bit 9 and clears bit 8.
        words.base = kSlowAbilities.replaced(words.base, wanted.ulSpeedMode);
        words.gigabit = kGigabitAbilities.replaced(words.gigabit, wanted.ulSpeedMode >> kFirstGigabitMode);
    }
    if (pstCfgAutoNeg->ulFlowValid != 0) {
        // Nothing has been written yet, as the edits so far are in local words, so this return
        // leaves the registers as they were.
        if (wanted.ulFlowCtrl > kBothPauses) return kFailed;
        // The record and the register hold the two pause bits in opposite order, so 1 becomes 2
        // and 2 becomes 1, while 0 and 3 stay the same.
        words.base = kPause.replaced(words.base, swap_pause_bits(wanted.ulFlowCtrl));
    }
    if (pstCfgAutoNeg->ulMSCfgValid != 0) words.gigabit = with_role(words.gigabit, wanted.stMScfg);
    // Both registers are written before the single reset, so the new speed, pause and role take
    // effect together.
    return port.apply(words.write(), PHY88E1548_COPPER_ResetPort);
}

uint32_t PHY88E1548_COPPER_GetAutoNegCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                         PHY1588_CFGAUTONEG_S *pstCfgAutoNeg)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (pstCfgAutoNeg == nullptr) return port.bad_argument();
    // The record's valid flags are input here too: they choose which registers are read and which
    // fields are filled, and the other fields keep the caller's values.
    Advertisement words(port, *pstCfgAutoNeg);
    if (const uint32_t failure = port.checked(words.read())) return failure;

    PHY1548_AUTONEGINFO_S &found = pstCfgAutoNeg->stANCfg;
    if (pstCfgAutoNeg->ulSpeedValid != 0) {
        // The inverse of the setter's split: gigabit bits of 2 and slow bits of 15 give 2 << 4 |
        // 15 = 0x2F.
        found.ulSpeedMode =
            kGigabitAbilities.of(words.gigabit) << kFirstGigabitMode | kSlowAbilities.of(words.base);
    }
    if (pstCfgAutoNeg->ulFlowValid != 0) found.ulFlowCtrl = swap_pause_bits(kPause.of(words.base));
    if (pstCfgAutoNeg->ulMSCfgValid != 0) {
        const bool manual = kManualRole.of(words.gigabit) != 0;
        found.stMScfg.ulMSAutoNegEnable = !manual;
        // With a negotiated role ulMSCfg is left unchanged, so it has a meaning only when
        // ulMSAutoNegEnable comes back as 0.
        if (manual) found.stMScfg.ulMSCfg = kManualMaster.of(words.gigabit);
    }
    return kOk;
}

uint32_t PHY88E1548_COPPER_SetFixedCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                       PHY1548_FIXEDCFG_S *pstFixCfg)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (pstFixCfg == nullptr) return port.bad_argument();
    return set_fixed(port, copper::kControl, *pstFixCfg, PHY88E1548_COPPER_ResetPort);
}

uint32_t PHY88E1548_COPPER_SetSpeed(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulSpeed)
{
    // The cleared duplex flag marks ulDuplex as not meant, so its 0 is only a filler.
    const PHY1548_FIXEDCFG_S fixed{.ulSpeedValid = 1, .ulDuplexValid = 0, .ulSpeed = ulSpeed, .ulDuplex = 0};
    return set_fixed(Port(hdMvlPhy, ulPortIndex), copper::kControl, fixed, PHY88E1548_COPPER_ResetPort);
}

uint32_t PHY88E1548_COPPER_SetDuplex(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulDuplex)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (ulDuplex > PHY1548_DUPLEX_FULL) return port.bad_argument();
    return port.apply(port.write(Field{copper::kControl, control::kDuplex}, ulDuplex),
                      PHY88E1548_COPPER_ResetPort);
}

uint32_t PHY88E1548_COPPER_GetFixedCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                       PHY1548_FIXEDCFG_S *pstFixCfg)
{
    return get_fixed(Port(hdMvlPhy, ulPortIndex), copper::kControl, pstFixCfg);
}

uint32_t PHY88E1548_COPPER_QryMaster(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                     uint32_t *pulMasterOrSlave)
{
    return Port(hdMvlPhy, ulPortIndex).query(kResolvedMaster, pulMasterOrSlave);
}
