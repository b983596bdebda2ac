// The chip maker's register sequences. What their values mean is not published.
#include "bsp/drv/phy/88e1548/port.hpp"
#include "bsp/phy/88e1548_port.h"

using namespace bsp;
using namespace bsp::phy1548;

namespace {

constexpr RegisterWrite page(uint16_t number)
{
    return {kPageRegister, number};
}

// clang-format off
constexpr RegisterWrite k1322BeforePause[] = {page(0xFF), {24, 0x2800}, {23, 0x2001}, {23, 0x2004}};
constexpr uint32_t k1322PauseMs = 50;
constexpr RegisterWrite k1322AfterPause[] = {page(0), {26, 0x8040}, {29, 0x0010}, {30, 0x4018}, {29, 0x0000}};

constexpr RegisterWrite k1512Errata[] = {
    page(0xFF),
    {17, 0x214B}, {16, 0x2144},
    {17, 0x0C28}, {16, 0x2146},
    {17, 0xB233}, {16, 0x214D},
    {17, 0xCC0C}, {16, 0x2159},
    page(0xFB), {17, 0xC00D},
    page(0),
};

constexpr RegisterWrite k1548MErrata[] = {
    page(0xFA), {8, 0x0010},
    page(0xFB), {1, 0x4099}, {3, 0x1120}, {11, 0x113C}, {14, 0x8100}, {15, 0x112A},
    page(0xFC), {1, 0x20B0},
    page(0xFF),
    {17, 0x0000}, {16, 0x2000},
    {17, 0x4444}, {16, 0x2140},
    {17, 0x8064}, {16, 0x2141},
    {17, 0x0108}, {16, 0x2144},
    {17, 0x0F16}, {16, 0x2146},
    {17, 0x8C44}, {16, 0x214B},
    {17, 0x0F90}, {16, 0x214C},
    {17, 0xBA33}, {16, 0x214D},
    {17, 0x39AA}, {16, 0x214F},
    {17, 0x8433}, {16, 0x2151},
    {17, 0x2010}, {16, 0x2152},
    {17, 0x99EB}, {16, 0x2153},
    {17, 0x2F3B}, {16, 0x2154},
    {17, 0x584E}, {16, 0x2156},
    {17, 0x1223}, {16, 0x2158},
    page(0),
};

constexpr RegisterWrite k1548PErrata[] = {
    page(0xFF),
    {17, 0x2148}, {16, 0x2144},
    {17, 0xDC0C}, {16, 0x2159},
    page(0),
};

constexpr RegisterWrite kSgmiiRepairStart[] = {
    page(0), {0, 0x1940}, {29, 0x001D}, {30, 0xEF00},
    page(0xFE), {26, 0x803F}, {24, 0x9300}, {24, 0x9100}, {24, 0x8100}, {24, 0x0000},
};
constexpr uint32_t kSgmiiRepairPauseMs = 5;
constexpr RegisterWrite kSgmiiRepairEnd[] = {
    {26, 0x8000}, {26, 0x0000},
    page(0), {29, 0x001D}, {30, 0x0000},
    page(0), {0, 0x9140},
};
constexpr uint32_t kSgmiiRepairSettleMs = 100;
// clang-format on

constexpr Field kSgmiiInOrder{fiber::kSpecificStatus, one_bit(5)};

uint32_t write_errata(const Port &port, std::span<const RegisterWrite> series)
{
    if (!port.exists()) return port.bad_argument();
    Transfers phy(port.path());
    phy.write(series);
    return phy.result();
}

}  // namespace

uint32_t PHY88E1548_1322ErrataInit(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (const uint32_t failure = write_errata(port, k1322BeforePause)) return failure;
    Transfers(port.path()).delay_ms(k1322PauseMs);
    return write_errata(port, k1322AfterPause);
}

uint32_t PHY88E1548_1512ErrataInit(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    return write_errata(Port(hdMvlPhy, ulPortIndex), k1512Errata);
}

uint32_t PHY88E1548_1548MErrataInit(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    return write_errata(Port(hdMvlPhy, ulPortIndex), k1548MErrata);
}

uint32_t PHY88E1548_1548PErrataInit(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    return write_errata(Port(hdMvlPhy, ulPortIndex), k1548PErrata);
}

uint32_t PHY88E1548_M1322RepairForSGMIIHardResetOrSetPower(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists()) return port.bad_argument();
    uint16_t in_order = 0;
    if (const uint32_t failure = port.checked(port.read(kSgmiiInOrder, in_order))) return failure;
    if (in_order != 0) return kOk;

    const MutexGuard lock(g_1548pRwMutex);
    Transfers phy(port.path());
    phy.lock_adapter();
    phy.write(kSgmiiRepairStart);
    phy.delay_ms(kSgmiiRepairPauseMs);
    phy.write(kSgmiiRepairEnd);
    phy.delay_ms(kSgmiiRepairSettleMs);
    phy.write(kPageRegister, kFiberPage);
    phy.unlock_adapter();
    return phy.result();
}

uint32_t PHY88E1548_ErrataInit(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex)
{
    switch (chip_of(hdMvlPhy).stLinkCfg.ulDevId) {
        case kModel1322: return PHY88E1548_1322ErrataInit(hdMvlPhy, ulPortIndex);
        case kModel1512: return PHY88E1548_1512ErrataInit(hdMvlPhy, ulPortIndex);
        case kModel1548M: return PHY88E1548_1548MErrataInit(hdMvlPhy, ulPortIndex);
        case kModel1548P: return PHY88E1548_1548PErrataInit(hdMvlPhy, ulPortIndex);
        default: return kOk;
    }
}
