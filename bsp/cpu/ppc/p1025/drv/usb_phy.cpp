// The USB PHY's registers, read through the controller's ULPI viewport.
#include <cstdio>
#include <optional>

#include "bsp/softint.h"
#include "bsp/support/bits.hpp"
#include "bsp/support/console.hpp"
#include "bsp/support/status.hpp"
#include "bsp/support/window.hpp"

using namespace bsp;

uint32_t g_ulUsbPhy_Debug;

namespace {

constexpr uint32_t kViewport = 0x22170;  // little-endian
constexpr uint32_t kWakeUp = bit(31);
constexpr uint32_t kRun = bit(30);
constexpr uint32_t kWrite = bit(29);
constexpr Bits kPort{24, 26};
constexpr Bits kAddress{16, 23};
constexpr Bits kDataRead{8, 15};

constexpr uint8_t kPortCount = 2;
constexpr int kPollsBeforeCommand = 3;
constexpr int kPollsAfterCommand = 5;

constexpr uint8_t kLastPhyRegister = 0x3A;
constexpr uint32_t kRegistersPerLine = 16;

/// The viewport's value once it is idle.
std::optional<uint32_t> wait_until_idle(const Window &ccsbar, int polls)
{
    uint32_t viewport = ccsbar.load_le32(kViewport);
    for (int poll = 0; poll < polls; ++poll) {
        if ((viewport & (kWakeUp | kRun)) == 0) return viewport;
        viewport = ccsbar.load_le32(kViewport);
    }
    return std::nullopt;  // the last read comes too late, whatever it shows
}

}  // namespace

uint32_t UsbPhy_GetData(uint8_t ulEHCIPortNum, uint8_t ucPhyAddr, uint8_t *pulData)
{
    const Window ccsbar(g_u32CCSBAR);
    if (pulData == nullptr || ulEHCIPortNum >= kPortCount || !ccsbar)
        return fail_with_line("UsbPhy_GetData Error0...");

    const auto idle = wait_until_idle(ccsbar, kPollsBeforeCommand);
    if (!idle) return fail_with_line("UsbPhy_GetData Error1...");

    uint32_t command = (*idle | kRun) & ~kWrite;
    command = kPort.replaced(command, ulEHCIPortNum);
    command = kAddress.replaced(command, ucPhyAddr);
    if (g_ulUsbPhy_Debug == 1) printf("stEhci_Viewport_Reg.ulValue = 0x%x\n", __builtin_bswap32(command));
    ccsbar.store_le32(kViewport, command);

    const auto answer = wait_until_idle(ccsbar, kPollsAfterCommand);
    if (!answer) return fail_with_line("UsbPhy_GetData Error2...");
    *pulData = low_byte(kDataRead.of(*answer));
    return kOk;
}

void UsbPhy_RegDump(uint8_t ulEHCIPortNum)
{
    for (uint8_t address = 0; address <= kLastPhyRegister; ++address) {
        uint8_t value = 0;
        if (UsbPhy_GetData(ulEHCIPortNum, address, &value) != kOk) continue;
        if (address % kRegistersPerLine == 0) printf("\r\n%.2x--%.2x", address, address + kRegistersPerLine);
        printf(" %.2x", value);
    }
    puts("\r");
}
