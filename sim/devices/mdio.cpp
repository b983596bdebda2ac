/*
 * Funnels the four kinds of MDIO access into one MdioTransfer, which carry() fails, or delivers
 * and logs. Writes get the carried value back as well, and test only whether there is one.
 */
#include "sim/devices/mdio.hpp"

namespace sim {
namespace {

// Wraps rather than rejects: address 0x25 reaches device 5, and the index stays inside the 32
// slots of devices_.
uint8_t five_bits(uint32_t number)
{
    return static_cast<uint8_t>(number & 0x1F);
}

}  // namespace

std::optional<uint16_t> MdioBus::read22(uint32_t address, uint32_t reg)
{
    // With no device at the address the value stays kIdle, so the read succeeds with 0xFFFF.
    return carry({MdioTransfer::kRead22, five_bits(address), five_bits(reg), MdioDevice::kIdle});
}

bool MdioBus::write22(uint32_t address, uint32_t reg, uint16_t value)
{
    return carry({MdioTransfer::kWrite22, five_bits(address), five_bits(reg), value}).has_value();
}

std::optional<uint16_t> MdioBus::read45(uint32_t address, uint32_t mmd, uint16_t reg)
{
    return carry({MdioTransfer::kRead45, five_bits(address), reg, MdioDevice::kIdle, five_bits(mmd)});
}

bool MdioBus::write45(uint32_t address, uint32_t mmd, uint16_t reg, uint16_t value)
{
    return carry({MdioTransfer::kWrite45, five_bits(address), reg, value, five_bits(mmd)}).has_value();
}

std::optional<uint16_t> MdioBus::carry(MdioTransfer transfer)
{
    if (fault.strikes()) return std::nullopt;

    if (MdioDevice *device = devices_[transfer.address]) {
        switch (transfer.kind) {
            case MdioTransfer::kRead22: transfer.value = device->read22(five_bits(transfer.reg)); break;
            case MdioTransfer::kWrite22: device->write22(five_bits(transfer.reg), transfer.value); break;
            case MdioTransfer::kRead45: transfer.value = device->read45(transfer.mmd, transfer.reg); break;
            case MdioTransfer::kWrite45: device->write45(transfer.mmd, transfer.reg, transfer.value); break;
        }
    }
    // Logged after the access, so a read's entry holds the value that the device gave.
    if (logging) log.push_back(transfer);
    return transfer.value;
}

}  // namespace sim
