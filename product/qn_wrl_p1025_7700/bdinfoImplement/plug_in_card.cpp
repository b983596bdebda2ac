// The plug-in card's identity and EEPROM protection, from its I/O expander or else from the CPLD.
#include <optional>

#include "bsp/boot_records.h"
#include "bsp/drv/cpld/access.hpp"
#include "bsp/drv/i2c_bus/i2c_chip.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;

namespace {

// The expander, a PCA9555.
constexpr uint32_t kInputPorts = 0;
constexpr uint32_t kOutputPort1 = 3;
constexpr uint32_t kIsInputPort1 = 7;
constexpr uint32_t kWriteProtectPin = 3;
constexpr Bits kTypePins{0, 10};
constexpr Bits kPcbVersionPins{12, 15};

// The CPLD.
constexpr uint32_t kCardIdentity = 0xE000;
constexpr Bits kTypeBits{0, 3};
constexpr Bits kPcbVersionBits{4, 7};
constexpr uint32_t kFirstCpldCardType = 0x30;

struct Identity {
    uint32_t type;
    uint32_t pcb_version;
};

std::optional<Identity> read_identity()
{
    const I2cChip expander(g_ui9555CardDevId);
    if (!expander) {
        const uint8_t byte = cpld::via_table.read(kCardIdentity);
        return Identity{kFirstCpldCardType | kTypeBits.of(byte), kPcbVersionBits.of(byte)};
    }
    uint8_t ports[2] = {};
    if (expander.read(kInputPorts, ports, sizeof ports) != kOk) return std::nullopt;
    const uint16_t pins = join_bytes(ports[1], ports[0]);
    return Identity{kTypePins.of(pins), kPcbVersionPins.of(pins)};
}

uint32_t store_identity(uint32_t Identity::*member, uint32_t *value)
{
    if (value == nullptr) return kFailed;
    const auto identity = read_identity();
    return identity ? deliver(value, (*identity).*member) : kFailed;
}

bool change_write_protect_bit(const I2cChip &expander, uint32_t reg, bool set)
{
    const auto byte = expander.read_byte(reg);
    return byte && expander.write_byte(reg, with_bit(*byte, kWriteProtectPin, set)) == kOk;
}

}  // namespace

uint32_t g_ui9555CardDevId = I2cChip::kNone;

uint32_t BSP_CardInit(uint32_t /*ulSlotId*/)
{
    if (const I2cChip expander = I2cChip::find("9555card")) g_ui9555CardDevId = expander.id();
    return kOk;
}

uint32_t BSP_SetCardE2promWriteProtect(uint32_t /*ulSlotId*/, uint32_t ulWPEnable)
{
    const I2cChip expander(g_ui9555CardDevId);
    if (!expander) return kFailed;
    return status_of(change_write_protect_bit(expander, kIsInputPort1, false) &&
                     change_write_protect_bit(expander, kOutputPort1, ulWPEnable == 1));
}

uint32_t BSP_GetCardType(uint32_t /*ulSlotId*/, uint32_t *pulCardType)
{
    return store_identity(&Identity::type, pulCardType);
}

uint32_t BSP_GetCardPcbVer(uint32_t /*ulSlotId*/, uint32_t *pulPcbVer)
{
    return store_identity(&Identity::pcb_version, pulPcbVer);
}
