// A port's copper, SerDes and QSGMII interfaces.
#include "bsp/drv/phy/88e1548/interfaces.hpp"

#include "bsp/drv/phy/88e1548/port.hpp"
#include "bsp/phy/88e1548_features.h"
#include "bsp/phy/88e1548_port.h"

using namespace bsp;
using namespace bsp::phy1548;

namespace {

constexpr uint32_t kResetToDefaults = control::kReset.mask() | control::kAutoNeg.mask() |
                                      control::kDuplex.mask() | control::speed_bits(PHY1548_SPEED_1000);

constexpr Field kSgmiiAmplitude{fiber::kSpecificControl2, {0, 2}};

constexpr Field kQsgmiiClearedAtStart{qsgmii::kSpecificControl, one_bit(11)};
constexpr Field kCrossedPairs{qsgmii::kGlobalControl, {0, 1}};
constexpr Field kSetWithCrossOver{qsgmii::kGlobalControl, one_bit(14)};
constexpr uint16_t kBringUpTransmitSetting = 0x1C60;

}  // namespace

uint32_t PHY88E1548_InterfaceIsUsed(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t *pulCopper,
                                    uint32_t *pulSerdes, uint32_t *pulQsgmii)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists() || pulCopper == nullptr || pulSerdes == nullptr || pulQsgmii == nullptr)
        return port.bad_argument();
    const Interfaces used = interfaces_of(port.config().ulPortHwMode);
    *pulCopper = used.copper;
    *pulSerdes = used.serdes;
    *pulQsgmii = used.qsgmii;
    return kOk;
}

uint32_t PHY88E1548_InitInterface(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists()) return port.bad_argument();
    const Interfaces used = interfaces_of(port.config().ulPortHwMode);
    if (used.copper) {
        if (const uint32_t failure = port.checked(port.write(copper::kControl, kResetToDefaults)))
            return failure;
    }
    if (used.serdes) {
        if (const uint32_t failure = port.checked(port.write(fiber::kControl, kResetToDefaults)))
            return failure;
        if (const uint32_t failure = port.step(PHY88E1548_SetSgmiiAmp, PHY1548_AMP504MV)) return failure;
    }
    if (!used.qsgmii) return kOk;
    return port.checked(
        combined({port.write(kQsgmiiClearedAtStart, 0), port.write(qsgmii::kControl, kResetToDefaults)}));
}

uint32_t PHY88E1548_SetSgmiiAmp(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, ePHY1548_SGMII_AMP enAmp)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (enAmp > PHY1548_AMP700MV) return port.bad_argument();
    return port.checked(port.write(kSgmiiAmplitude, enAmp));
}

uint32_t PHY88E1548_QsgmiiAdjust(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    const Port port(hdMvlPhy, ulPortIndex);
    return port.checked(port.write(qsgmii::kTransmitSetting, kBringUpTransmitSetting));
}

uint32_t PHY88E1548_QSGMIICrossOver(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (const uint32_t failure = port.checked(port.write(kCrossedPairs, 0b11))) return failure;
    return port.apply(port.write(kSetWithCrossOver, 1), PHY88E1548_ResetQSGMIIMode);
}

uint32_t PHY88E1548_ResetQSGMIIMode(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    return Port(hdMvlPhy, ulPortIndex).reset(qsgmii::kReset);
}
