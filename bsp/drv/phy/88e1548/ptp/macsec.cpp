// The MACsec engine, through which every PTP frame passes: its bypass, its MACs and its recovery.
#include "bsp/drv/phy/88e1548/ptp/unit.hpp"

using namespace bsp;
using namespace bsp::phy1548;
using namespace bsp::phy1548::ptp;

namespace {

// Registers from one look-up entry to the next.
constexpr uint32_t kLookUpEntrySize = 8;

// The field starts at bit 2, so 9600 stands in the register as 9600 * 4 = 0x9600.
constexpr Bits kMtu{2, 15};
constexpr uint32_t kJumboBytes = 9600;

constexpr Bits kErrorFlags{0, 3};
constexpr Bits kBufferLevel{0, 13};
// Compared with the whole level field; the value has bit 13 set, so the field must take that bit
// in.
constexpr uint32_t kBufferFull = 0x27FF;
// Port 0 has bit 12, and the following ports have the bits above it.
constexpr uint32_t kFirstResetBit = 12;
constexpr uint32_t kResetMs = 20;

/// Writes one value to some words of an entry in the port's MACsec block.
uint32_t fill(const Unit &unit, uint32_t entry, std::initializer_list<uint32_t> words, uint32_t value)
{
    FirstFailure failure;
    // A failed write does not keep the remaining words from being written.
    for (const uint32_t word : words) failure.add(unit.write(port_block(unit.port()) + entry + word, value));
    return failure.result();
}

/// Plain accesses through port 0's PHY address that end at the first failure: later ones do nothing.
class ChipAccesses {
public:
    explicit ChipAccesses(PHY1548_PTP_HANDLE handle) : handle_(handle) {}

    uint32_t read(uint16_t address)
    {
        uint32_t value = 0;
        // After a failure this returns 0 without an access. Callers may go on computing with that
        // 0, because the writes that would use it are skipped as well.
        if (result_ == kOk) result_ = PHY88E1548_PTP_ReadLinkCryptReg(handle_, 0, address, &value);
        return value;
    }

    void write(uint16_t address, uint32_t value)
    {
        if (result_ == kOk) result_ = PHY88E1548_PTP_WriteLinkCryptReg(handle_, 0, address, value);
    }

    [[nodiscard]] uint32_t result() const { return result_; }

private:
    PHY1548_PTP_HANDLE handle_;
    uint32_t result_ = kOk;
};

uint32_t reset_engine(const Unit &unit, uint32_t errors)
{
    const uint32_t reset_bit = kFirstResetBit + unit.port();
    ChipAccesses chip(unit.handle());
    // Read once and used for both writes, so the other bits of the register go back as they were.
    // For port 2, bit 14 is set, held for 20 ms and then cleared.
    const uint32_t resets = chip.read(kMacsecResets);
    chip.write(kMacsecResets, with_bit(resets, reset_bit, true));
    // No wait if the reset bit could not be set, as the accesses after it do nothing then.
    if (chip.result() == kOk) Transfers(unit.path()).delay_ms(kResetMs);
    chip.write(kMacsecResets, with_bit(resets, reset_bit, false));
    chip.write(port_block(unit.port()) + kMacsecErrors, errors);
    return chip.result();
}

}  // namespace

uint32_t PHY88E1548_PTP_ClrEluEntry(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t num)
{
    return fill(Unit(handle, port), kEgressLookUp + kLookUpEntrySize * num, {4}, 0);
}

uint32_t PHY88E1548_PTP_ClrIluEntry(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t num)
{
    // Entry 2 starts at offset 16, so this clears offsets 16, 17, 22 and 23 of the ingress
    // look-up.
    return fill(Unit(handle, port), kIngressLookUp + kLookUpEntrySize * num, {0, 1, 6, 7}, 0);
}

uint32_t PHY88E1548_PTP_SetIgrRply(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t num)
{
    return fill(Unit(handle, port), kIngressReplay + num, {0}, 1);
}

uint32_t PHY88E1548_PTP_DisableMacsecBoth(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    // All three calls run, in this order, even if an earlier one fails; they act on entry 0.
    return first_failure({PHY88E1548_PTP_ClrEluEntry(handle, port, 0),
                          PHY88E1548_PTP_ClrIluEntry(handle, port, 0),
                          PHY88E1548_PTP_SetIgrRply(handle, port, 0)});
}

uint32_t PHY88E1548_PTP_MacSecInit(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    const Unit unit(handle, port);
    if (const uint32_t refused = unit.refusal()) return refused;
    const uint16_t block = port_block(port);
    ChipAccesses chip(handle);
    chip.write(block + kWireMacGap, kGapOf11);
    chip.write(block + 0x0A, 0x3A);
    chip.write(block + 0x0B, 0x0FB40000);
    for (const uint16_t mac : {kWireMacControl, kSystemMacControl}) {
        // Replaces the size field and keeps the other bits of each MAC's control register. If the
        // read fails, the write is skipped, so no made-up value reaches the register.
        chip.write(block + mac, kMtu.replaced(chip.read(block + mac), kJumboBytes));
    }
    return unit.checked(chip.result());
}

uint32_t PHY88E1548_PTP_TaskCopperProMacSecErr(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    const Unit unit(handle, port);
    if (const uint32_t refused = unit.refusal()) return refused;
    // Both registers are read through port 0's PHY address; the block offset selects the port.
    const Unit port_0(handle, 0);
    uint32_t errors = 0;
    uint32_t buffer = 0;
    const uint32_t result = combined({port_0.read(port_block(port) + kMacsecErrors, errors),
                                      port_0.read(port_block(port) + kBufferStatus, buffer)});
    if (result != kOk) return unit.checked(result);
    // Error flags alone do not cause a reset; the buffer level must also be exactly 0x27FF. Flags
    // of 1 with a level of 0x27FE leave the engine running.
    const bool stuck = kErrorFlags.of(errors) != 0 && kBufferLevel.of(buffer) == kBufferFull;
    return stuck ? unit.checked(reset_engine(unit, errors)) : kOk;
}
