// The plug-in card's identity and EEPROM protection, from its I/O expander or else from the CPLD.
#include <optional>

#include "bsp/boot_records.h"
#include "bsp/drv/cpld/access.hpp"
#include "bsp/i2c.h"
#include "bsp/support/status.hpp"

using namespace bsp;

namespace {

constexpr uint32_t kNoExpander = 0xFFFFFFFF;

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
    if (g_ui9555CardDevId == kNoExpander) {
        const uint8_t byte = cpld::via_table.read(kCardIdentity);
        return Identity{kFirstCpldCardType | kTypeBits.of(byte), kPcbVersionBits.of(byte)};
    }
    uint8_t ports[2] = {};
    if (I2CBUS_ApiRead(g_ui9555CardDevId, kInputPorts, ports, sizeof ports) != kOk) return std::nullopt;
    const uint16_t pins = join_bytes(ports[1], ports[0]);
    return Identity{kTypePins.of(pins), kPcbVersionPins.of(pins)};
}

uint32_t store_identity(uint32_t Identity::*member, uint32_t *value)
{
    if (value == nullptr) return kFailed;
    const auto identity = read_identity();
    if (!identity) return kFailed;
    *value = (*identity).*member;
    return kOk;
}

bool change_write_protect_bit(uint32_t reg, bool set)
{
    uint8_t byte = 0;
    if (I2CBUS_ApiRead(g_ui9555CardDevId, reg, &byte, 1) != kOk) return false;
    byte = with_bit(byte, kWriteProtectPin, set);
    return I2CBUS_ApiWrite(g_ui9555CardDevId, reg, &byte, 1) == kOk;
}

}  // namespace

uint32_t g_ui9555CardDevId = kNoExpander;

uint32_t BSP_CardInit(uint32_t /*ulSlotId*/)
{
    uint32_t device = kNoExpander;
    if (I2CBUS_FindDeviceIdByName("9555card", &device) == kOk) g_ui9555CardDevId = device;
    return kOk;
}

uint32_t BSP_SetCardE2promWriteProtect(uint32_t /*ulSlotId*/, uint32_t ulWPEnable)
{
    if (g_ui9555CardDevId == kNoExpander) return kFailed;
    return status_of(change_write_protect_bit(kIsInputPort1, false) &&
                     change_write_protect_bit(kOutputPort1, ulWPEnable == 1));
}

uint32_t BSP_GetCardType(uint32_t /*ulSlotId*/, uint32_t *pulCardType)
{
    return store_identity(&Identity::type, pulCardType);
}

uint32_t BSP_GetCardPcbVer(uint32_t /*ulSlotId*/, uint32_t *pulPcbVer)
{
    return store_identity(&Identity::pcb_version, pulPcbVer);
}
