/*
 * Carries the requests of the I2C device files to chip models. request() decodes the caller's
 * record, and carry() finds the model by address, runs the transfer and, with logging on, records
 * it if it was acknowledged. The register bases turn a whole transfer into load() and store()
 * calls, which chips override for side effects.
 */
#include "sim/devices/i2c.hpp"

#include <cstring>
#include <string>

namespace sim {
namespace {

constexpr uint32_t kRead = 0x40404900;
constexpr uint32_t kWrite = 0x80404901;
constexpr uint32_t kSetClock = 0x80404903;
constexpr uint32_t kInit = 0x80404904;

constexpr size_t kProcessorBuses = 2;

struct Record {
    uint32_t controller;
    uint32_t channel;
    uint32_t address;
    uint32_t reg;
    uint64_t buffer;
    uint32_t length;
    uint32_t ignored[9];
};
static_assert(sizeof(Record) == 64);

}  // namespace

bool I2cByteRegisters::read(uint32_t reg, std::span<uint8_t> bytes)
{
    for (uint8_t &byte : bytes) byte = load(reg++ % registers.size());
    return true;
}

bool I2cByteRegisters::write(uint32_t reg, std::span<const uint8_t> bytes)
{
    for (const uint8_t byte : bytes) store(reg++ % registers.size(), byte);
    return true;
}

bool I2cWordRegisters::read(uint32_t reg, std::span<uint8_t> bytes)
{
    // One load() serves the whole transfer, so a side effect happens once and longer reads repeat
    // the word: three bytes of 0x1234 come back as 12 34 12.
    const uint16_t word = load(reg % registers.size());
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i % 2 == 0 ? word >> 8 : word);
    return true;
}

bool I2cWordRegisters::write(uint32_t reg, std::span<const uint8_t> bytes)
{
    if (bytes.empty()) return true;
    const size_t index = reg % registers.size();
    // The low byte of a short write comes from the array, not from load(), so no read side effect
    // runs: 0xAB over 0x1234 stores 0xAB34. Bytes after the second are dropped.
    const uint8_t low = bytes.size() > 1 ? bytes[1] : static_cast<uint8_t>(registers[index]);
    store(index, static_cast<uint16_t>(bytes[0] << 8 | low));
    return true;
}

int I2cBus::request(uint32_t number, void *argument)
{
    if (number == kInit || number == kSetClock) return 0;
    if (number != kRead && number != kWrite) return -ENOTTY;

    Record record;
    std::memcpy(&record, argument, sizeof record);
    auto *buffer = reinterpret_cast<uint8_t *>(static_cast<uintptr_t>(record.buffer));
    if (buffer == nullptr) return -EFAULT;
    const auto kind = number == kRead ? I2cTransfer::kRead : I2cTransfer::kWrite;
    return carry(kind, record.address, record.reg, {buffer, record.length});
}

int I2cBus::carry(I2cTransfer::Kind kind, uint32_t address, uint32_t reg, std::span<uint8_t> bytes)
{
    // The fault is tested first, so a struck transfer to an empty address gives EIO, not ENXIO,
    // and no device sees it.
    if (transfer_fault.strikes()) return -EIO;
    const auto found = devices_.find(address);
    if (found == devices_.end()) return -ENXIO;

    I2cDevice &device = *found->second;
    if (!(kind == I2cTransfer::kRead ? device.read(reg, bytes) : device.write(reg, bytes))) return -EIO;
    if (logging) log.push_back({kind, address, reg, {bytes.begin(), bytes.end()}});
    return 0;
}

I2c::I2c(Board &board)
{
    for (size_t row = 0; row < buses.size(); ++row) {
        const std::string path = row < kProcessorBuses
                                     ? "/dev/i2cbus" + std::to_string(row)
                                     : "/dev/cpldi2cbus" + std::to_string(row - kProcessorBuses);
        board.files.add(path, buses[row]);
    }
}

}  // namespace sim
