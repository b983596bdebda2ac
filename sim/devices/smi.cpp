/*
 * Answers the ioctl requests of two kinds of MDIO device files by passing them to simulated buses.
 * Each request copies the caller's record, picks the operation by number and returns 0 or a
 * negative errno; a read also copies the record back with its data filled in.
 */
#include "sim/devices/smi.hpp"

#include <cstring>
#include <string>

namespace sim {
namespace {

constexpr uint32_t kRead = 0x40105300;
constexpr uint32_t kWrite = 0x80105301;
constexpr uint32_t kSetClock = 0x80045302;

struct ProcessorRecord {
    uint32_t unused;
    uint32_t address;
    uint32_t reg;
    uint32_t data;
};

// The fields add up to 16 bytes without padding: 4 + 1 + 1 + 2 + 2 + 2 + 4.
struct CpldRecord {
    uint32_t unused;
    uint8_t channel;
    uint8_t mmd;
    uint16_t address;
    uint16_t reg;
    uint16_t data;
    uint32_t tail;  // the kernel copies the 16 bytes that the request number announces
};

/// Ends a read request: the whole record goes back to the caller.
template <typename Record>
int answer(Record record, std::optional<uint16_t> value, void *argument)
{
    // A failed read leaves the caller's record untouched.
    if (!value) return -EIO;
    record.data = *value;
    std::memcpy(argument, &record, sizeof record);
    return 0;
}

}  // namespace

int ProcessorSmi::request(uint32_t number, void *argument)
{
    ProcessorRecord record;
    std::memcpy(&record, argument, sizeof record);
    switch (number) {
        case kRead: return answer(record, bus.read22(record.address, record.reg), argument);
        case kWrite:
            // The record's data field is 32 bits wide, but a register takes the low 16: 0x12345 is
            // written as 0x2345.
            return bus.write22(record.address, record.reg, static_cast<uint16_t>(record.data)) ? 0 : -EIO;
        case kSetClock: clock = record.data; return 0;
        default: return -ENOTTY;
    }
}

int CpldSmi::request(uint32_t number, void *argument)
{
    CpldRecord record;
    std::memcpy(&record, argument, sizeof record);
    // This comes before the switch, so setting the clock needs a channel from 0 to 7 too, although
    // one clock serves all the channels.
    if (record.channel >= channels.size()) return -EINVAL;

    MdioBus &bus = channels[record.channel];
    switch (number) {
        case kRead: return answer(record, bus.read45(record.address, record.mmd, record.reg), argument);
        case kWrite: return bus.write45(record.address, record.mmd, record.reg, record.data) ? 0 : -EIO;
        case kSetClock: clock = record.data; return 0;
        default: return -ENOTTY;
    }
}

Smi::Smi(Board &board)
{
    // The index in the array is the number in the file name, so processor[2] answers for
    // /dev/smi_device2.
    for (size_t n = 0; n < processor.size(); ++n)
        board.files.add("/dev/smi_device" + std::to_string(n), processor[n]);
    for (size_t n = 0; n < cpld.size(); ++n)
        board.files.add("/dev/cpldsmi_device" + std::to_string(n), cpld[n]);
}

}  // namespace sim
