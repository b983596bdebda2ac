// A port's reference clocks and its recovered-clock output.
#include <utility>

#include "bsp/drv/phy/88e1548/interfaces.hpp"
#include "bsp/drv/phy/88e1548/port.hpp"
#include "bsp/phy/88e1548_features.h"

using namespace bsp;
using namespace bsp::phy1548;

namespace {

enum Interface : uint32_t { kCopper, kSerdes, kQsgmii };

constexpr Field kQsgmiiReference{qsgmii::kSpecificControl, one_bit(14)};

constexpr Bits kAlwaysCleared = one_bit(11);

// The 88E1512 has these bits in place of an output number.
constexpr uint32_t k1512OutputMask = 0x0403;
constexpr uint32_t k1512OutputOff = 0x0403;
constexpr uint32_t k1512OutputOn = 0x0401;
constexpr Bits k1512ReportedOutput = one_bit(0);

constexpr RegisterWrite kClockRecovery[] = {
    {kPageRegister, kTuningPage}, {29, 0x0F4F}, {30, 0x0F4F}, {31, 0x0F4F}, {kPageRegister, kCopperPage},
};

uint32_t select_reference(const Port &port, Interface interface, uint32_t clock)
{
    PHY1548_REFERENCECLK_S selection{interface, clock};
    return port.step(PHY88E1548_SetRefernceClkSelect, &selection);
}

}  // namespace

uint32_t PHY88E1548_SetRefernceClkSelect(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                         PHY1548_REFERENCECLK_S *pstReferClk)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (pstReferClk == nullptr) return port.bad_argument();
    if (port.model() == kModel1512) return kOk;
    const auto [interface, clock] = *pstReferClk;
    if (interface > kQsgmii || clock > 1) return port.bad_argument();

    Field select = kQsgmiiReference;
    Field reset = qsgmii::kReset;
    if (interface != kQsgmii) {
        select = {clocks::control_register(port.model()),
                  interface == kCopper ? clocks::kCopperReference : clocks::kSerdesReference};
        reset = is_1548(port.model()) ? Field{mode_register(port.model()), kModeReset} : copper::kReset;
    }
    if (const uint32_t failure = port.checked(port.write(select, clock))) return failure;
    return port.checked(port.write(reset, 1));
}

uint32_t PHY88E1548_InterfaceReferenceClkCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists()) return port.bad_argument();
    const Interfaces used = interfaces_of(port.config().ulPortHwMode);
    const uint32_t clock = port.config().ulRefernceClkSelect;
    uint32_t result = used.copper ? select_reference(port, kCopper, clock) : kOk;
    if (result == kOk && used.serdes) result = select_reference(port, kSerdes, clock);
    if (result == kOk && used.qsgmii)
        result = select_reference(port, kQsgmii, port.model() == kModel1322 ? clock : 0);
    return result;
}

uint32_t PHY88E1548_SetReferenceClk(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulReferenceClk)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists() || ulReferenceClk > 1) return port.bad_argument();
    port.config().ulRefernceClkSelect = ulReferenceClk;
    return port.step(PHY88E1548_InterfaceReferenceClkCfg);
}

uint32_t PHY88E1548_GetReferenceClk(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t *pulReferenceClk)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists() || pulReferenceClk == nullptr) return port.bad_argument();
    *pulReferenceClk = port.config().ulRefernceClkSelect;
    return kOk;
}

uint32_t PHY88E1548_SetClkRecover(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists()) return port.bad_argument();
    const PageGuard guard(interrupt_channel(port.path()));
    Transfers phy(port.path());
    const uint16_t kept_page = phy.read(kPageRegister);
    phy.write(kClockRecovery);
    phy.write(kPageRegister, kept_page);
    return phy.result();
}

uint32_t PHY88E1548_SyncOutRclkCfg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulRclkRreq)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists()) return port.bad_argument();
    const uint32_t output = port.config().ulSyncRclkNum;
    if (output > clocks::kOutput.largest() || ulRclkRreq > 1) return port.bad_argument();

    uint32_t value = clocks::kOutput.replaced(0U, output);
    uint32_t mask = clocks::kOutput.mask();
    if (port.model() == kModel1512) {
        if (output == 2) return port.bad_argument();
        value = output == 0 ? k1512OutputOff : k1512OutputOn;
        mask = k1512OutputMask;
    }
    return port.checked(port.write_masked(clocks::control_register(port.model()),
                                          clocks::kFrequency.replaced(value, ulRclkRreq),
                                          mask | clocks::kFrequency.mask() | kAlwaysCleared.mask()));
}

uint32_t PHY88E1548_SyncSetOutRclk(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, PHY1548_RCLKINFO_S *pstRclk)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists() || pstRclk == nullptr) return port.bad_argument();
    const uint32_t old_output = std::exchange(port.config().ulSyncRclkNum, pstRclk->ulRclkNum);
    const uint32_t result = port.step(PHY88E1548_SyncOutRclkCfg, pstRclk->ulRclkRreq);
    // A rejected number would fail every later bring-up of the port.
    if (result == PHY1548_RET_PARAERR) port.config().ulSyncRclkNum = old_output;
    return result;
}

uint32_t PHY88E1548_SyncGetOutRclk(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, PHY1548_RCLKINFO_S *pstRclk)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (pstRclk == nullptr) return port.bad_argument();
    uint16_t word = 0;
    if (const uint32_t failure = port.checked(port.read(clocks::control_register(port.model()), word)))
        return failure;
    const Bits output = port.model() == kModel1512 ? k1512ReportedOutput : clocks::kOutput;
    *pstRclk = {output.of(word), clocks::kFrequency.of(word)};
    return kOk;
}
