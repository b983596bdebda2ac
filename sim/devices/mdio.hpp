#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "sim/core/fault.hpp"

namespace sim {

/// What answers at one address of an MDIO bus. A chip with several ports has one of these for each.
/// It ignores the frames of a clause that it does not override.
class MdioDevice {
public:
    /// What a read gives when nobody drives the line.
    static constexpr uint16_t kIdle = 0xFFFF;

    virtual ~MdioDevice() = default;
    virtual uint16_t read22(uint8_t /*reg*/) { return kIdle; }
    virtual void write22(uint8_t /*reg*/, uint16_t /*value*/) {}
    virtual uint16_t read45(uint8_t /*mmd*/, uint16_t /*reg*/) { return kIdle; }
    virtual void write45(uint8_t /*mmd*/, uint16_t /*reg*/, uint16_t /*value*/) {}
};

/// Registers of both clauses that only hold what was written.
class PlainMdioDevice : public MdioDevice {
public:
    uint16_t read22(uint8_t reg) override { return registers.at(reg); }
    void write22(uint8_t reg, uint16_t value) override { registers.at(reg) = value; }
    uint16_t read45(uint8_t mmd, uint16_t reg) override { return mmd_registers[{mmd, reg}]; }
    void write45(uint8_t mmd, uint16_t reg, uint16_t value) override { mmd_registers[{mmd, reg}] = value; }

    std::array<uint16_t, 32> registers{};
    std::map<std::pair<uint8_t, uint16_t>, uint16_t> mmd_registers;
};

/// One access that went over a bus.
struct MdioTransfer {
    enum Kind { kRead22, kWrite22, kRead45, kWrite45 };

    Kind kind;
    uint8_t address;
    uint16_t reg;
    uint16_t value;   ///< as written or as read
    uint8_t mmd = 0;  ///< clause 45 only

    bool operator==(const MdioTransfer &) const = default;
};

/// The two wires. As in a real frame, the address, the MMD and a clause-22 register are cut to five bits.
class MdioBus {
public:
    /// Puts a device in place of what was at the address. The caller keeps it alive; it may be on
    /// several buses.
    void attach(uint8_t address, MdioDevice &device) { devices_.at(address) = &device; }
    void detach(uint8_t address) { devices_.at(address) = nullptr; }

    // The master's side. Nothing, or false, when `fault` strikes; an empty address is not a failure.
    std::optional<uint16_t> read22(uint32_t address, uint32_t reg);
    bool write22(uint32_t address, uint32_t reg, uint16_t value);
    std::optional<uint16_t> read45(uint32_t address, uint32_t mmd, uint16_t reg);
    bool write45(uint32_t address, uint32_t mmd, uint16_t reg, uint16_t value);

    bool logging = false;
    std::vector<MdioTransfer> log;
    Fault fault;  ///< a failed access reaches neither the device nor the log

private:
    std::optional<uint16_t> carry(MdioTransfer transfer);

    std::array<MdioDevice *, 32> devices_{};
};

}  // namespace sim
