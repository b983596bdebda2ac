// The start-up of this board's two chips.
#include <array>

#include "bsp/drv/phy/88e1548/board/tables.hpp"
#include "bsp/drv/phy/88e1548/registers.hpp"
#include "bsp/drv/phy/88e1548/report.hpp"
#include "bsp/phy/88e1548_adapter.h"
#include "bsp/phy/88e1548_board.h"
#include "bsp/phy/88e1548_object.h"
#include "bsp/phy/88e1548_poll.h"
#include "bsp/phy/88e1548_ptp.h"

using namespace bsp;
using namespace bsp::phy1548;

namespace {

// Brings both chips from an unknown state to running links. Interrupts and link power are switched
// off first, then the chip objects are created, installed as links and given PTP, and open_ports
// finally restores power and interrupts. Only a failed chip creation makes the start-up fail,
// while failures in link installation and PTP are printed and passed over.
constexpr uint8_t kWorkingClock = 3;
constexpr uint32_t kNoSystemPort = 0xFFFFFFFF;

constexpr uint32_t kHardwareModes[kChipCount] = {7, 0};
// Indexed by the port within a chip, so ports 0 and 1 of both chips get 1 and 2, and the other
// ports get 0.
constexpr uint32_t kRecoveredClockOutputs[kPortsPerChip] = {1, 2, 0, 0};
constexpr PHY1548_LED_CTRL_S kLeds{
    .ulLedType = {PHY1548_LEDMODE_LINKLED, PHY1548_LEDMODE_ACTLED},
    .ulUsedLedNum = {1, 2},
    .ulLedPolarity = {PHY1548_LEDPOLARITY_LOW, PHY1548_LEDPOLARITY_LOW},
};

using Chips = std::array<PHY1548_HANDLE, kChipCount>;

// Only the success of the read counts, as the identifier itself is not compared. If the read
// fails, g_usPhy2Addr keeps the value it had.
void probe_second_chip()
{
    uint16_t identifier = 0;
    if (PHY88E1548_MdioReadOnBrd(1, kChip1BaseAddress, kIdentifier1, &identifier) == kOk)
        g_usPhy2Addr = kChip1BaseAddress;
}

void set_interrupts(uint32_t enable)
{
    for (uint32_t chip = 0; chip < kChipCount; ++chip) PHY88E1548_SetPhyIntEnable(chip, enable);
}

// The records built here live on the stack. That is enough because PHY88E1548_ConfigParse copies
// the port array, the chip record and the adapter into the chip object before this returns.
PHY1548_HANDLE create_chip(uint32_t chip, uint16_t base_address)
{
    PHY1548_PORT_CFG_S ports[kPortsPerChip];
    for (uint32_t port = 0; port < kPortsPerChip; ++port) {
        ports[port] = {.ulPortMode = PHY1548_LINK_SDKCFG_LINE_COPPER,
                       .ulPortHwMode = kHardwareModes[chip],
                       .ulRefernceClkSelect = 0,
                       .ulSyncRclkNum = kRecoveredClockOutputs[port],
                       .stLedCtrl = kLeds};
    }
    PHY1548_CHIP_CFG_S config{chip, kModel1548P, base_address, kPortsPerChip, ports};
    PHY1548_ADP_FUC_S adapter = kBoardAdapter;
    PHY1548_SDKCFG_S creation{&config, &adapter};
    return PHY88E1548_PhyEthInit(&kBoardMemory, &creation);
}

void install_links(const Chips &chips)
{
    PHY1548_CBB_LINK_S links[kLinkCount];
    for (uint32_t link = 0; link < kLinkCount; ++link) {
        // Links are numbered chip by chip, so with four ports per chip link 5 is port 1 of the
        // second handle.
        links[link] = {chips[link / kPortsPerChip], link % kPortsPerChip, kNoSystemPort,
                       PHY88E1548_GetFuncTbl, PHY88E1548_Del};
    }
    PHY1548_CBB_PARA_S parameters{PHY88E1548_Calloc, PHY88E1548_Free,          PHY88E1548_Memset,
                                  PHY88E1548_Memcpy, PHY88E1548_DbgPrintOnBrd, kLinkCount};
    if (const uint32_t failure = PHY88E1548_CBBInit(&parameters, links))
        print(PHY88E1548_DbgPrintOnBrd, "PHY88E1548_CBBInit faile,the return code is %d\n", failure);
}

void start_ptp()
{
    print(PHY88E1548_DbgPrintOnBrd,
          "Initializing ETHPHY1588, it will take several minutes, please be patient waiting.... \r\n");
    if (const uint32_t failure = PHY88E1548_1588Init())
        print(PHY88E1548_DbgPrintOnBrd, "PHY88E1548_1588Init failed,the return code is %d\n", failure);
    print(PHY88E1548_DbgPrintOnBrd, "done \r\n");
}

// Transmit and fast-link settings are written while the links are still powered down. The
// interrupt flags are read and dropped before the CPLD enables go on, which happens last.
void open_ports()
{
    uint16_t changed = 0;
    for (uint32_t chip = 0; chip < kChipCount; ++chip) PHY88E1548_Qsgmii_SetTx(chip);
    for (uint32_t chip = 0; chip < kChipCount; ++chip) PHY88E1548_SetFastLink(chip);
    for (uint32_t chip = 0; chip < kChipCount; ++chip) PHY88E1548_ReadToClearIntFlag(chip, &changed);
    PHY88E1548_SetGlobalPowerEnable(1);
    set_interrupts(1);
}

}  // namespace

uint32_t PHY88E1548_Init(uint32_t /*u32Id*/, uint32_t /*u32PortID*/)
{
    PHY88E1548_SetMdioBusFre(kWorkingClock);
    // The MDIO functions lock g_1548pMdioMutex on each access, so it has to be ready before the
    // probe, the first register access here.
    PHY88E1548_InitMutexLock(&g_1548pMdioMutex, nullptr);
    PHY88E1548_InitMutexLock(&g_1548pRwMutex, nullptr);
    probe_second_chip();
    set_interrupts(0);
    PHY88E1548_SetGlobalPowerEnable(0);

    // Elements of a braced list are evaluated left to right, so chip 0 is created before chip 1.
    // The probe must have run by now, since g_usPhy2Addr is read here.
    const Chips chips{create_chip(0, kChip0BaseAddress), create_chip(1, g_usPhy2Addr)};
    if (chips[0] == 0 || chips[1] == 0) {
        print(PHY88E1548_DbgPrintOnBrd, "Index = %d PHY88E1548_PhyEthInit faile\n", kPortsPerChip);
        return kFailed;
    }
    install_links(chips);
    start_ptp();
    open_ports();
    print(PHY88E1548_DbgPrintOnBrd, "Phy88E1548 Init sucessful \r\n");
    return kOk;
}
