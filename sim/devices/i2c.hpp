// The kernel's I2C drivers with their buses, and the bases of chip models.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "sim/core/board.hpp"

namespace sim {

/// What answers at one address of an I2C bus. A model sees the register number and the data of a whole
/// transfer, whatever widths the board's device list claims. False means "not acknowledged".
class I2cDevice {
public:
    virtual ~I2cDevice() = default;
    virtual bool read(uint32_t reg, std::span<uint8_t> bytes) = 0;
    virtual bool write(uint32_t reg, std::span<const uint8_t> bytes) = 0;
};

/// A chip of byte registers. Its pointer advances with each byte and wraps after the last register.
/// Override load() or store() for registers with side effects.
class I2cByteRegisters : public I2cDevice {
public:
    explicit I2cByteRegisters(size_t count = 256) : registers(count) {}

    bool read(uint32_t reg, std::span<uint8_t> bytes) override;
    bool write(uint32_t reg, std::span<const uint8_t> bytes) override;

    std::vector<uint8_t> registers;

protected:
    virtual uint8_t load(size_t reg) { return registers[reg]; }
    virtual void store(size_t reg, uint8_t value) { registers[reg] = value; }
};

/// A chip of 16-bit registers, sent high byte first. Its pointer stays on the register, and a write of one
/// byte changes only the high byte. Override load() or store() for registers with side effects.
class I2cWordRegisters : public I2cDevice {
public:
    explicit I2cWordRegisters(size_t count = 256) : registers(count) {}

    bool read(uint32_t reg, std::span<uint8_t> bytes) override;
    bool write(uint32_t reg, std::span<const uint8_t> bytes) override;

    std::vector<uint16_t> registers;

protected:
    virtual uint16_t load(size_t reg) { return registers[reg]; }
    virtual void store(size_t reg, uint16_t value) { registers[reg] = value; }
};

/// One transfer that a chip acknowledged.
struct I2cTransfer {
    enum Kind { kRead, kWrite };

    Kind kind;
    uint32_t address;
    uint32_t reg;
    std::vector<uint8_t> bytes;  ///< as written or as read

    bool operator==(const I2cTransfer &) const = default;
};

/// One device file and its bus. A transfer to an empty address fails.
class I2cBus : public Node {
public:
    /// Puts a device in place of what was at the address. The caller keeps it alive.
    void attach(uint32_t address, I2cDevice &device) { devices_[address] = &device; }
    void detach(uint32_t address) { devices_.erase(address); }

    int request(uint32_t number, void *argument) override;

    bool logging = false;
    std::vector<I2cTransfer> log;

    /// Fails reads and writes, but no other request. On rows 0 and 1 the library tries a read twice.
    Fault transfer_fault;

private:
    int carry(I2cTransfer::Kind kind, uint32_t address, uint32_t reg, std::span<uint8_t> bytes);

    std::map<uint32_t, I2cDevice *> devices_;
};

/// The buses, by their rows in the board's bus list: /dev/i2cbus0 and 1, then /dev/cpldi2cbus0 to 10.
struct I2c {
    explicit I2c(Board &board);

    std::array<I2cBus, 13> buses;
};

}  // namespace sim
