/*
 * Acts as a device that takes framed requests and prepares one response to each, which read() then
 * hands out. write() checks the frame, carry_out() moves the firmware load through its stages, and
 * the response echoes the start of the request, followed by an acknowledgement and a sum. A load
 * goes from start through configure and the data blocks to end, and only a successful end replaces
 * the public firmware.
 */
#include "sim/devices/rps.hpp"

#include <algorithm>
#include <numeric>

namespace sim {
namespace {

enum Command : uint8_t { kStart = 1, kReady, kConfigure, kData, kEnd, kStatus };

constexpr uint8_t kHead = 0x7E;
constexpr size_t kBlock = 32;
// Both tables are indexed by command. Entry 0 is never used, because write() turns away command 0
// first.
constexpr size_t kRequestBytes[] = {0, 4, 4, 8, 40, 10, 12};
constexpr size_t kEchoedBytes[] = {2, 2, 2, 6, 4, 8, 2};

uint8_t sum_of(std::span<const uint8_t> bytes)
{
    return static_cast<uint8_t>(std::accumulate(bytes.begin(), bytes.end(), 0));
}

uint16_t crc_of(std::span<const uint8_t> bytes)
{
    uint32_t crc = 0;
    for (const uint8_t byte : bytes) {
        // The byte enters at the top of the 16-bit remainder, so bits are processed from the
        // highest down, starting from zero.
        crc ^= byte << 8;
        for (int i = 0; i < 8; ++i) crc = (crc << 1 ^ ((crc & 0x8000) != 0 ? 0x1021 : 0)) & 0xFFFF;
    }
    return static_cast<uint16_t>(crc);
}

}  // namespace

bool RpsController::carry_out(std::span<const uint8_t> request)
{
    // Numbers are big-endian: 0x01 0x20 is 288. The fixed offsets rely on write() having checked
    // the length.
    const auto number_at = [&](size_t at) { return size_t{request[at]} << 8 | request[at + 1]; };
    switch (request[1]) {
        case kStart:
            // A start is accepted at any stage and abandons a load in progress; the last complete
            // firmware stays.
            stage_ = Stage::kStarted;
            kind_ = request[2];
            return true;
        case kReady: return stage_ == Stage::kStarted;
        case kConfigure:
            if (stage_ != Stage::kStarted || number_at(4) != kBlock) return false;
            stage_ = Stage::kReceiving;
            blocks_ = number_at(2);
            received_.clear();
            return true;
        case kData: {
            const std::span block = request.subspan(4, kBlock);
            // Blocks count from 0 and must arrive in order: block 3 needs exactly 96 bytes
            // received. A repeated block is therefore refused, but a refusal keeps the stage, so
            // the expected block can still follow.
            if (stage_ != Stage::kReceiving || number_at(2) * kBlock != received_.size()) return false;
            if (number_at(4 + kBlock) != crc_of(block)) return false;
            received_.insert(received_.end(), block.begin(), block.end());
            return true;
        }
        case kEnd:
            if (stage_ != Stage::kReceiving || received_.size() != blocks_ * kBlock) return false;
            stage_ = Stage::kIdle;
            firmware = received_;
            firmware_kind = kind_;
            return true;
        default: return true;
    }
}

bool RpsController::write(uint32_t /*reg*/, std::span<const uint8_t> bytes)
{
    const uint8_t command = bytes.size() > 1 ? bytes[1] : 0;
    if (command < kStart || command > kStatus || bytes.size() != kRequestBytes[command]) return false;

    const bool intact = bytes[0] == kHead && bytes.back() == sum_of(bytes.first(bytes.size() - 1));
    // The order matters: a damaged frame never consults the fault, and a refused request never
    // reaches carry_out(), so the load's state stays as it was.
    const bool accepted = intact && !refusals.strikes() && carry_out(bytes);

    response_.assign(bytes.begin(), bytes.begin() + kEchoedBytes[command]);
    if (command == kStatus) {
        // No warning, the fan at 3000 rpm, 38 degrees, and the versions.
        for (const uint8_t byte : {0, 0, 0x0B, 0xB8, 100, 70, 0, 38, 1, 0x62}) response_.push_back(byte);
        for (const char letter : std::string_view("V102V100")) response_.push_back(letter);
    }
    response_.push_back(accepted ? 0 : 1);
    // The sum covers the acknowledgement too. A garbled sum comes after the request has taken
    // effect, so resending an accepted data block is refused.
    response_.push_back(sum_of(response_) + (garbled_sums.strikes() ? 1 : 0));
    return true;
}

bool RpsController::read(uint32_t /*reg*/, std::span<uint8_t> bytes)
{
    // Bytes beyond the response read as 0xFF, as does everything before the first request. The
    // response is not consumed and can be read again.
    std::ranges::fill(bytes, 0xFF);
    std::copy_n(response_.begin(), std::min(bytes.size(), response_.size()), bytes.begin());
    return true;
}

}  // namespace sim
