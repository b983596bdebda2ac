// The copper side's reset, power, crossover, loopbacks, energy detection and link state.
#include <algorithm>
#include <array>

#include "bsp/drv/phy/88e1548/sides.hpp"
#include "bsp/phy/88e1548_access.h"
#include "bsp/phy/88e1548_copper.h"

using namespace bsp;
using namespace bsp::phy1548;

namespace {

// Sets and reads the copper side of one port, with each function building a Port from the handle
// and index and naming register bits as Fields. Setters whose change needs a port reset hand their
// write result to apply along with PHY88E1548_COPPER_ResetPort. Readers go through query or the
// helpers shared with the other side. Small tables translate between the public enums and the
// register codes. Around a reset or a power change, the MACs of an 88E1548P are switched off first
// and on again after success.
constexpr Field kMdiMode{copper::kSpecificControl, {5, 6}};
constexpr Field kEnergyDetectMode{copper::kSpecificControl, {8, 9}};
constexpr Field kSystemLoopCompanion{copper::kSpecificControl, one_bit(10)};
constexpr Field kSystemLoop{copper::kControl, control::kLoopback};
constexpr Field kLineLoop{{kMacPage, 21}, one_bit(14)};
constexpr Field kStubTest{{kTestPage, 18}, one_bit(3)};
constexpr Field kNoEnergy{copper::kSpecificStatus, one_bit(4)};
constexpr Field kCrossedOver{copper::kSpecificStatus, one_bit(6)};
constexpr Bits kPauseStatus{8, 9};

/// The fields' codes, by PHY1548_MDI_E and by PHY1548_ENERGYDETECT_E.
constexpr std::array<uint16_t, 3> kMdiCodes{3, 1, 0};
constexpr std::array<uint16_t, 3> kEnergyDetectCodes{0, 2, 3};

// Indexed by the register code, the reverse of kEnergyDetectCodes. Code 1 is not in that table and
// reads back as off, so all four values of the two-bit field have an entry.
constexpr std::array<PHY1548_ENERGYDETECT_E, 4> kEnergyDetectModes{
    PHY1548_ENERGYDETECT_OFF, PHY1548_ENERGYDETECT_OFF, PHY1548_ENERGYDETECT_ON, PHY1548_ENERGYDETECT_ON_NLP};

/// Of the four models only the 88E1548P has its MACs switched off while the line is disturbed.
void switch_macs(const Port &port, bool on)
{
    if (port.model() == kModel1548P) PHY88E1548_SwitchMacEnable(port.handle(), port.index(), on);
}

/// An 88E1512 is reset just before it is powered down.
uint32_t set_1512_power_down(const Port &port, bool down)
{
    // The lock spans the page selection and the accesses after it, because another user of the
    // same lock could otherwise change the page in between.
    const MutexGuard lock(g_1548pRwMutex);
    Transfers phy(port.path());
    phy.write(kPageRegister, kCopperPage);
    const uint16_t word = phy.read(copper::kControl.number);
    // The replaced words are built from the same first read, so the reset bit goes out once and
    // the second write carries the power-down bit without it. With the standard control bits, a
    // word of 0x1140 is written as 0x9140 and then as 0x1940.
    if (down) phy.write(copper::kControl.number, control::kReset.replaced(word, 1));
    phy.write(copper::kControl.number, control::kPowerDown.replaced(word, down));
    phy.write(kPageRegister, kCopperPage);
    return phy.result();
}

}  // namespace

// Succeeds without touching the port or looking at its arguments.
uint32_t PHY88E1548_COPPER_Init(PHY1548_HANDLE /*hdMvlPhy*/, uint32_t /*ulPortIndex*/)
{
    return kOk;
}

uint32_t PHY88E1548_COPPER_ResetPort(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    const Port port(hdMvlPhy, ulPortIndex);
    switch_macs(port, false);
    // The MACs come back on only once the reset has succeeded.
    if (const uint32_t failure = port.reset_quietly(copper::kReset)) return failure;
    switch_macs(port, true);
    return kOk;
}

uint32_t PHY88E1548_COPPER_SetPower(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulEnable)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists() || ulEnable > 1) return port.bad_argument();
    // The registers hold power-down bits, so enable 1 writes 0 and enable 0 writes 1.
    const bool down = ulEnable == 0;

    switch_macs(port, false);
    // The transmitter bit is written before the control register's power-down bit, and a failure
    // at either step ends the call at once.
    uint32_t result = port.checked(port.write(copper::kTransmitterPowerDown, down));
    if (result != kOk) return result;
    // The 88E1512 takes its own path, which locks and selects the page itself instead of using a
    // Port write.
    result = port.model() == kModel1512 ? set_1512_power_down(port, down)
                                        : port.checked(port.write(copper::kPowerDown, down));
    if (result != kOk) return result;
    switch_macs(port, true);
    return repair_sgmii_if_needed(port);
}

uint32_t PHY88E1548_COPPER_GetPower(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t *pulEnable)
{
    return get_power(Port(hdMvlPhy, ulPortIndex), copper::kPowerDown, pulEnable);
}

uint32_t PHY88E1548_COPPER_SetMdi(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, PHY1548_MDI_E enMdi)
{
    const Port port(hdMvlPhy, ulPortIndex);
    // The bound protects the table lookup below. Value 0 writes code 3, value 1 writes 1 and value
    // 2 writes 0.
    if (enMdi >= kMdiCodes.size()) return port.bad_argument();
    // The write happens before apply is entered, as its result is an argument. The same holds for
    // the other setters here that reset the port.
    return port.apply(port.write(kMdiMode, kMdiCodes[enMdi]), PHY88E1548_COPPER_ResetPort);
}

uint32_t PHY88E1548_COPPER_GetMdi(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, PHY1548_MDI_E *penMdi)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (penMdi == nullptr) return port.bad_argument();
    uint16_t code = 0;
    if (const uint32_t failure = port.checked(port.read(kMdiMode, code))) return failure;
    // Searches the setter's table backwards, so code 3 gives index 0 and code 0 gives index 2.
    // Code 2 has no entry and ends in bad_argument with *penMdi unchanged.
    const auto *found = std::ranges::find(kMdiCodes, code);
    if (found == kMdiCodes.end()) return port.bad_argument();
    *penMdi = static_cast<PHY1548_MDI_E>(found - kMdiCodes.begin());
    return kOk;
}

uint32_t PHY88E1548_COPPER_QryMdi(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t *penMdiStatus)
{
    // Reads the crossover the port is using, from the status register, whereas
    // PHY88E1548_COPPER_GetMdi reads the configured mode.
    return Port(hdMvlPhy, ulPortIndex).query(kCrossedOver, penMdiStatus);
}

uint32_t PHY88E1548_COPPER_SetLoop(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, PHY1548_LOOP_E enLoop)
{
    const Port port(hdMvlPhy, ulPortIndex);
    // All loop bits are cleared before one is set, so changing from one loop to the other never
    // leaves both closed. An unknown enLoop is therefore rejected only after the loops have been
    // opened.
    const uint32_t opened =
        combined({port.write(kLineLoop, 0), port.write(kSystemLoop, 0), port.write(kSystemLoopCompanion, 0)});
    if (opened != kOk) return port.checked(opened);

    switch (enLoop) {
        case PHY1548_LOOP_OFF: return kOk;
        case PHY1548_LOOP_LINE: return port.checked(port.write(kLineLoop, 1));
        case PHY1548_LOOP_SYS:
            // The braced list fixes the order: the companion bit is set before the loopback bit,
            // and the clearing above takes them in reverse.
            return port.checked(combined({port.write(kSystemLoopCompanion, 1), port.write(kSystemLoop, 1)}));
        default: return port.bad_argument();
    }
}

uint32_t PHY88E1548_COPPER_GetLoop(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, PHY1548_LOOP_E *penLoop)
{
    return get_bit_pair(Port(hdMvlPhy, ulPortIndex), kLineLoop, kSystemLoop, penLoop);
}

uint32_t PHY88E1548_COPPER_QryLinkStatus(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                         PHY1548_LINKSTATUS_S *pulLinkinfo)
{
    return get_link_status(Port(hdMvlPhy, ulPortIndex), copper::kSpecificStatus, kPauseStatus, pulLinkinfo);
}

uint32_t PHY88E1548_COPPER_GetHistoryDownStatus(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                                uint32_t *pulDownStatus)
{
    // In the standard status register the link bit stays 0 after a drop until it is read. The
    // first read thus tells of a past drop, and the next one shows the present state.
    return Port(hdMvlPhy, ulPortIndex).query({copper::kStatus, kLatchedLink}, pulDownStatus);
}

uint32_t PHY88E1548_COPPER_SetEnergyDetect(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                           PHY1548_ENERGYDETECT_E mode)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (mode >= kEnergyDetectCodes.size()) return port.bad_argument();
    // Mode 1 writes code 2 and mode 2 writes code 3, with the check above keeping the index inside
    // the table.
    return port.apply(port.write(kEnergyDetectMode, kEnergyDetectCodes[mode]), PHY88E1548_COPPER_ResetPort);
}

uint32_t PHY88E1548_COPPER_GetEnergyDetect(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                           PHY1548_ENERGYDETECT_E *pulEnable)
{
    const Port port(hdMvlPhy, ulPortIndex);
    // The field is two bits wide, so the code is 0 to 3 and needs no bounds check before the
    // lookup.
    return port.query(kEnergyDetectMode, pulEnable, [](uint16_t code) { return kEnergyDetectModes[code]; });
}

uint32_t PHY88E1548_COPPER_QryEnergyDetect(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                           uint32_t *pulEnergyStatus)
{
    const Port port(hdMvlPhy, ulPortIndex);
    // The status bit reports missing energy, so it is inverted: a bit of 1 gives the caller 0.
    return port.query(kNoEnergy, pulEnergyStatus, [](uint16_t no_energy) { return no_energy == 0; });
}

uint32_t PHY88E1548_COPPER_SetStupTest(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulEnble)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (ulEnble > 1) return port.bad_argument();
    return port.apply(port.write(kStubTest, ulEnble), PHY88E1548_COPPER_ResetPort);
}

uint32_t PHY88E1548_COPPER_SetNoiseFilt(PHY1548_HANDLE /*hdMvlPhy*/, uint32_t /*ulPortIndex*/,
                                        uint32_t /*ulEnable*/)
{
    return PHY1548_RET_NOT_SUPPORT;
}
