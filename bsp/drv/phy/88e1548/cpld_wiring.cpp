// The chips as the CPLD connects them: MDIO, interrupt enables and reset lines.
#include "bsp/cpld.h"
#include "bsp/drv/phy/88e1548/engine.hpp"
#include "bsp/drv/phy/88e1548/registers.hpp"
#include "bsp/drv/phy/88e1548/report.hpp"
#include "bsp/phy/88e1548_adapter.h"
#include "bsp/support/mutex_guard.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;
using namespace bsp::phy1548;

// Carries register accesses to the chips through the MDIO engine and drives their interrupt
// enables and reset lines. Plain reads and writes meet in on_selected_page, which combines the
// register number with the page the chip has selected. Each such access locks g_1548pMdioMutex by
// itself, so selecting a page and then using it takes two separate holds. A caller that needs them
// undivided must hold an outer lock, as the copper code does with g_1548pRwMutex.
pthread_mutex_t g_1548pRwMutex = PTHREAD_MUTEX_INITIALIZER;
pthread_mutex_t g_1548pMdioMutex = PTHREAD_MUTEX_INITIALIZER;
// Base address of the second chip, filled in by the start-up's probe and 0 until then.
uint16_t g_usPhy2Addr = 0;
// The delay after each of the two reset levels, so a full reset takes twice this time.
uint32_t g_ulPHYRegCycle = 1000;

namespace {

constexpr uint32_t kCpldInterruptEnables = 17;
constexpr uint32_t kChip0ResetLine = 1;
constexpr uint32_t kChip1ResetLine = 2;

constexpr Register kPortInterrupts{kCopperPage, 23};
constexpr Bits kPendingPorts{0, 3};

/// The engine speaks only clause 45, whose addresses include the page, so the page is read first.
template <typename Access>
uint32_t on_selected_page(uint32_t channel, uint16_t phy_address, uint16_t number, Access access)
{
    if (channel >= kChipCount) return kFailed;
    const uint16_t address = engine_address(channel, phy_address);
    // Held until the access returns, so the page cannot change between its read and its use
    // through these functions. The access must not call them itself, because the mutex would be
    // locked twice.
    const MutexGuard lock(g_1548pMdioMutex);
    uint16_t page = 0;
    // The page register is addressed as if on page 0, since its own address cannot depend on a
    // page that is not yet known.
    if (const uint32_t failure = engine_read(address, kWindowMmd, window_address(0, kPageRegister), page))
        return failure;
    return access(address, window_address(page, number));
}

/// Selects a page and makes an access, `rounds` times, without any lock.
template <typename Access>
uint32_t unlocked_on_page(uint32_t link, uint16_t phy_address, uint16_t page, int rounds, Access access)
{
    // If the read below fails without storing a value, page 0 is what gets selected at the end.
    uint16_t kept_page = 0;
    uint32_t result = PHY88E1548_MdioReadOnBrd(link, phy_address, kPageRegister, &kept_page);
    for (int round = 0; round < rounds; ++round) {
        const uint32_t selected = PHY88E1548_MdioWriteOnBrd(link, phy_address, kPageRegister, page);
        // The access is skipped when its page could not be selected. Codes are ORed over the
        // rounds, so a later success does not hide an earlier failure.
        result |= selected != kOk ? selected : access();
    }
    // The former page is restored even after a failure, and an error in restoring it also reaches
    // the caller.
    return result | PHY88E1548_MdioWriteOnBrd(link, phy_address, kPageRegister, kept_page);
}

}  // namespace

uint32_t PHY88E1548_MDIO22Read(uint32_t ulChanIndex, uint16_t ulPhyAddr, uint16_t ulRegAddr, uint16_t *pulVal)
{
    if (pulVal == nullptr) return kFailed;
    return on_selected_page(ulChanIndex, ulPhyAddr, ulRegAddr, [&](uint16_t address, uint16_t number) {
        return engine_read(address, kWindowMmd, number, *pulVal);
    });
}

uint32_t PHY88E1548_MDIO22Write(uint32_t ulChanIndex, uint16_t ulPhyAddr, uint16_t ulRegAddr, uint16_t ulVal)
{
    return on_selected_page(ulChanIndex, ulPhyAddr, ulRegAddr, [&](uint16_t address, uint16_t number) {
        return engine_write(address, kWindowMmd, number, ulVal);
    });
}

uint32_t PHY88E1548_MdioReadOnBrd(uint32_t ulLinkNum, uint16_t ulPhyAddr, uint16_t ulRegAddr,
                                  uint16_t *pulVal)
{
    return PHY88E1548_MDIO22Read(ulLinkNum, ulPhyAddr, ulRegAddr, pulVal);
}

uint32_t PHY88E1548_MdioWriteOnBrd(uint32_t ulLinkNum, uint16_t ulPhyAddr, uint16_t ulRegAddr, uint16_t ulVal)
{
    return PHY88E1548_MDIO22Write(ulLinkNum, ulPhyAddr, ulRegAddr, ulVal);
}

uint32_t PHY88E1548_MdioReadOnBrd_Direct(uint32_t ulLinkNum, uint16_t ulPhyAddr, uint16_t ulPage,
                                         uint16_t ulRegAddr, uint16_t *pulVal)
{
    if (pulVal == nullptr) return kFailed;
    // Selects the page and reads twice, so when both rounds succeed *pulVal holds the second
    // reading.
    return unlocked_on_page(ulLinkNum, ulPhyAddr, ulPage, 2, [&] {
        return PHY88E1548_MdioReadOnBrd(ulLinkNum, ulPhyAddr, ulRegAddr, pulVal);
    });
}

uint32_t PHY88E1548_MdioWriteOnBrd_Direct(uint32_t ulLinkNum, uint16_t ulPhyAddr, uint16_t ulPage,
                                          uint16_t ulRegAddr, uint16_t ulVal)
{
    return unlocked_on_page(ulLinkNum, ulPhyAddr, ulPage, 2, [&] {
        return PHY88E1548_MdioWriteOnBrd(ulLinkNum, ulPhyAddr, ulRegAddr, ulVal);
    });
}

uint32_t PHY88E1548_GetLinkIntPortNum(uint32_t ulLinkNum, uint16_t ulPhyAddr, uint16_t *pulVal)
{
    if (pulVal == nullptr) return PHY1548_RET_PARANULL;
    // Starting from 0 means that a read which never took place reports no pending port. A summary
    // of 0x0005 yields 5, for ports 0 and 2.
    uint16_t summary = 0;
    const uint32_t result = unlocked_on_page(ulLinkNum, ulPhyAddr, kPortInterrupts.page, 1, [&] {
        return PHY88E1548_MdioReadOnBrd(ulLinkNum, ulPhyAddr, kPortInterrupts.number, &summary);
    });
    *pulVal = low_half(kPendingPorts.of(summary));
    return result;
}

uint32_t PHY88E1548_SetPhyIntEnable(uint32_t ulPhyChannel, uint32_t ulEnable)
{
    if (ulPhyChannel >= kChipCount || ulEnable > 1) return PHY1548_RET_PARAERR;
    uint8_t enables = 0;
    // One CPLD register holds the enables of both chips, so it is read first and only this chip's
    // bit is changed. Enabling channel 1 turns 0x01 into 0x03.
    if (const int failure = CPLDDEBUG_ReadReg(0, kCpldInterruptEnables, &enables))
        return as_unsigned(failure);
    return as_unsigned(
        CPLDDEBUG_WriteReg(0, kCpldInterruptEnables, with_bit(enables, ulPhyChannel, ulEnable == 1)));
}

void PHY88E1548_HdRstOnBrd(uint32_t ulLinkNum)
{
    // Link 0 uses the first reset line, and any other number uses the second.
    PHY88E1548_ResetPhyDevice(ulLinkNum == 0 ? kChip0ResetLine : kChip1ResetLine);
}

void PHY88E1548_ResetPhyDevice(uint32_t ulPhyResetChannel)
{
    // Drives the line to 0 and then to 1, waiting after each level. At the default 1000 that makes
    // two seconds, to which PHY88E1548_HardReset adds its own settling time.
    for (const uint32_t released : {0U, 1U}) {
        reset_dev(low_byte(ulPhyResetChannel), released);
        PHY88E1548_DelayMs(g_ulPHYRegCycle);
    }
}
