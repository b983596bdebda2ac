// A port's identity check, alarm and register dump.
#include "bsp/drv/phy/88e1548/port.hpp"
#include "bsp/phy/88e1548_features.h"
#include "bsp/phy/88e1548_port.h"

using namespace bsp;
using namespace bsp::phy1548;

namespace {

constexpr Bits kMakerLowBits{10, 15};
constexpr Bits kModelNumber{4, 9};
constexpr uint16_t kMakerHigh = 0x0141;
constexpr uint16_t kMakerLow = 0b000011;
constexpr int kIdentityAttempts = 3;
constexpr uint32_t kIdentityPauseMs = 10;

constexpr Field kReceiveFault{{kMacPage, 20}, one_bit(9)};

constexpr uint32_t kDumpLevels = 64;
constexpr uint16_t kDumpedPages[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18};
constexpr uint16_t kFirstSpecificRegister = 16;
constexpr uint16_t kLastDumpedRegister = 29;

constexpr bool has_ieee_registers(uint16_t page)
{
    return page == kCopperPage || page == kFiberPage || page == kQsgmiiPage;
}

}  // namespace

uint32_t PHY88E1548_PortSelfTest(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists()) return port.bad_argument();
    PHY1548_S &chip = port.chip();
    Transfers phy(port.path());
    uint16_t first = 0;
    uint16_t second = 0;
    for (int attempt = 0; attempt < kIdentityAttempts; ++attempt) {
        phy.write(kPageRegister, kCopperPage);
        first = phy.read(kIdentifier1);
        second = phy.read(kIdentifier2);
        if (phy.result() != kOk) return phy.result();

        if (first != kMakerHigh || kMakerLowBits.of(second) != kMakerLow) {
            ++chip.stStat.ulIDErr;
            phy.delay_ms(kIdentityPauseMs);
        } else if (kModelNumber.of(second) == port.model()) {
            return kOk;
        }
    }
    chip.stStat.ulLastErr = PHY1548_RET_IDERR;
    const Place at = Place::here();
    print(chip.stAdpFun.PHY1548_DbgPrint, "%s:%d:usId1=0x%x, usId2 =0x%x \n", at.file, at.line, first,
          second);
    return PHY1548_RET_IDERR;
}

uint32_t PHY88E1548_GetAlarm(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, PHY1548_ALARM_S *pstrAlarm)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (pstrAlarm == nullptr) return port.bad_argument();
    uint16_t fault = 0;
    if (const uint32_t failure = port.checked(port.read(kReceiveFault, fault))) return failure;
    pstrAlarm->ucRxFault = low_byte(fault);
    pstrAlarm->ucTxFault = 0;
    return kOk;
}

uint32_t PHY88E1548_PrintRegInPage(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint16_t ulPage)
{
    const Port port(hdMvlPhy, ulPortIndex);
    const PHY1548_PRINT_FUNC hook = port.chip().stAdpFun.PHY1548_DbgPrint;
    print_at_levels(hook, kDumpLevels, "\n");
    uint16_t value = 0;
    const uint16_t first = has_ieee_registers(ulPage) ? 0 : kFirstSpecificRegister;
    for (uint16_t number = first; number <= kLastDumpedRegister; ++number) {
        static_cast<void>(port.read(Register{ulPage, number}, value));
        print_at_levels(hook, kDumpLevels, "PORT[%4d]  PAGE[%4d]  REG[%4d]  DATA[0x%4x]\n", ulPortIndex,
                        ulPage, number, value);
    }
    return kOk;
}

uint32_t PHY88E1548_PrintRegInPort(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    print_at_levels(chip_of(hdMvlPhy).stAdpFun.PHY1548_DbgPrint, kDumpLevels, "\n");
    for (const uint16_t page : kDumpedPages) PHY88E1548_PrintRegInPage(hdMvlPhy, ulPortIndex, page);
    return kOk;
}
