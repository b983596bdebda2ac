// The registers of a chip object's ports.
#include <algorithm>

#include "bsp/drv/phy/88e1548/engine.hpp"
#include "bsp/drv/phy/88e1548/port.hpp"
#include "bsp/phy/88e1548_access.h"
#include "bsp/support/scope_exit.hpp"

using namespace bsp;
using namespace bsp::phy1548;

namespace {

constexpr uint32_t kRegisterBits = 16;
constexpr uint32_t kMacEnableBit = 0;

/// A caller's field, cut to the register.
class CutField {
public:
    CutField(uint32_t offset, uint32_t length)
        : first_(std::min(offset, kRegisterBits)), end_(std::min(offset + length, kRegisterBits))
    {}

    [[nodiscard]] uint16_t mask() const { return low_half(bit(end_) - bit(first_)); }
    [[nodiscard]] uint16_t placed(uint32_t value) const { return low_half(value << first_); }
    [[nodiscard]] uint16_t of(uint32_t word) const { return low_half((word & mask()) >> first_); }

private:
    uint32_t first_;
    uint32_t end_;
};

template <typename Access>
uint32_t over_clause_45(const Port &port, Access access)
{
    if (!port.exists()) return port.bad_argument();
    const PhyPath path = port.path();
    const Transfers phy(path);
    phy.lock_adapter();
    const ScopeExit unlock([&] { phy.unlock_adapter(); });
    const MutexGuard lock(g_1548pMdioMutex);
    return access(engine_address(path.link, path.base_address + path.port));
}

}  // namespace

uint32_t PHY88E1548_ReadPortPageReg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint16_t ulPage,
                                    uint16_t ulRegAdr, uint16_t *pulRegData)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists() || pulRegData == nullptr) return port.bad_argument();
    return read_paged(port.path(), ulPage, ulRegAdr, *pulRegData);
}

uint32_t PHY88E1548_WritePortPageReg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint16_t ulPage,
                                     uint16_t ulRegAdr, uint16_t ulRegData)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists()) return port.bad_argument();
    return write_paged(port.path(), ulPage, ulRegAdr, ulRegData);
}

uint32_t PHY88E1548_WritePortPageRegMaskValue(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint16_t ulPage,
                                              uint16_t ulRegAdr, uint16_t ulRegValue, uint16_t ulMaskValue)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists()) return port.bad_argument();
    return modify_paged(port.path(), ulPage, ulRegAdr, ulRegValue, ulMaskValue);
}

uint32_t PHY88E1548_WritePortPageRegBitValue(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint16_t ulPage,
                                             uint16_t ulRegAdr, uint8_t ulBitBeginOffset, uint8_t ulBitLen,
                                             uint16_t ulRegBitValue)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists()) return port.bad_argument();
    const CutField field(ulBitBeginOffset, ulBitLen);
    return modify_paged(port.path(), ulPage, ulRegAdr, field.placed(ulRegBitValue), field.mask());
}

uint32_t PHY88E1548_ReadPortPageRegBitValue(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint16_t ulPage,
                                            uint16_t ulRegAddr, uint8_t ulBitBeginOffset, uint8_t ulBitLen,
                                            uint16_t *pulRegBitValue)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (pulRegBitValue == nullptr) return port.bad_argument();
    uint16_t word = 0;
    if (const uint32_t failure = port.checked(port.read(Register{ulPage, ulRegAddr}, word))) return failure;
    *pulRegBitValue = CutField(ulBitBeginOffset, ulBitLen).of(word);
    return kOk;
}

uint32_t PHY88E1548_ReadLinkCryptReg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint16_t RegAddr,
                                     uint32_t *pulRegData)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists() || pulRegData == nullptr) return port.bad_argument();
    return read_link_crypt(port.path(), RegAddr, *pulRegData);
}

uint32_t PHY88E1548_WriteLinkCryptReg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint16_t RegAddr,
                                      uint32_t ulRegData)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (!port.exists()) return port.bad_argument();
    return write_link_crypt(port.path(), RegAddr, ulRegData);
}

uint32_t PHY88E1548_SwitchMacEnable(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint32_t ulEnable)
{
    struct Mac {
        uint16_t address;
        uint32_t control = 0;
        uint32_t result = kOk;
    };
    const uint16_t block = port_block(ulPortIndex);
    Mac macs[] = {{low_half(block + kWireMacControl)}, {low_half(block + kSystemMacControl)}};

    for (Mac &mac : macs)
        mac.result = PHY88E1548_ReadLinkCryptReg(hdMvlPhy, ulPortIndex, mac.address, &mac.control);
    for (Mac &mac : macs) {
        if (mac.result != kOk) continue;
        mac.result = PHY88E1548_WriteLinkCryptReg(hdMvlPhy, ulPortIndex, mac.address,
                                                  with_bit(mac.control, kMacEnableBit, has_bit(ulEnable, 0)));
    }
    return macs[0].result | macs[1].result;
}

uint32_t PHY88E1548_XMDIOReadReg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint8_t DevAddr,
                                 uint16_t RegAddr, uint16_t *pulRegData)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (pulRegData == nullptr) return port.bad_argument();
    return over_clause_45(
        port, [&](uint16_t address) { return engine_read(address, DevAddr, RegAddr, *pulRegData); });
}

uint32_t PHY88E1548_XMDIOWriteReg(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, uint8_t DevAddr,
                                  uint16_t RegAddr, uint16_t ulRegData)
{
    const Port port(hdMvlPhy, ulPortIndex);
    return over_clause_45(
        port, [&](uint16_t address) { return engine_write(address, DevAddr, RegAddr, ulRegData); });
}
