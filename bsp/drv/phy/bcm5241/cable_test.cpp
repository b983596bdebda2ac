#include "bsp/drv/phy/bcm5241/access.hpp"
#include "bsp/phy/bcm5241.h"

using namespace bsp;
using namespace bsp::phy::bcm5241;

namespace {

constexpr uint32_t kStatusPending = bit(6);
constexpr uint16_t kStatusSetUp = 512;
constexpr uint16_t kStartCommands[] = {18468, 16384, 1280, 50180, 256, 76, 32774};

// What the command register gives back.
constexpr uint32_t kRunning = bit(2);
constexpr Bits kPairsDone{8, 9};
constexpr Bits kFinding{10, 11};

constexpr uint32_t kStatusOfFinding[] = {0, 2, 1, 2};
constexpr uint32_t kSecondPairStatus = 2;
constexpr uint32_t kNotCompleted = 3;
constexpr uint32_t kNoSuchPair = 4;

constexpr uint32_t distance(uint8_t count)
{
    return count * 4U / 5;
}

void start(Phy &shadow)
{
    for (uint32_t polls = 0; polls < kMostPolls; ++polls) {
        const bool pending = shadow.read(kShadowCableStatus).has(kStatusPending);
        shadow.write(kShadowCableStatus, 0);
        if (!pending) break;
    }
    shadow.write(kShadowCableCommand, 0);
    shadow.write(kShadowCableStatus, kStatusSetUp);
    for (const uint16_t command : kStartCommands) shadow.write(kShadowCableCommand, command);
}

uint16_t await_outcome(Phy &shadow)
{
    Phy::Copy outcome{};
    for (uint32_t polls = 0; polls < kMostPolls; ++polls) {
        shadow.write(kShadowCableStatus, 0);
        outcome = shadow.read(kShadowCableCommand);
        if (!outcome.has(kRunning)) break;
    }
    return outcome.value;
}

/// Leaves `result` alone unless the test completes.
void measure(Phy &shadow, PHY_VCT_RESULT &result)
{
    start(shadow);
    const uint16_t outcome = await_outcome(shadow);
    if (kPairsDone.of(outcome) != kPairsDone.largest()) return;

    const uint16_t lengths = shadow.read(kShadowCableCommand).value;
    result = {
        .MDI_Status = {kStatusOfFinding[kFinding.of(outcome)], kSecondPairStatus, kNoSuchPair, kNoSuchPair},
        .MDI_Amplitude = {},
        .MDI_Distance = {distance(low_byte(lengths)), distance(high_byte(lengths)), 0, 0},
    };
}

}  // namespace

uint32_t BCM5241_SetVirtualCableTest(uint32_t u32Id, uint32_t u32PortID, PHY_VCT_RESULT *pstResult)
{
    if (pstResult == nullptr) return kFailed;
    pstResult->MDI_Status[0] = kNotCompleted;

    uint32_t was_enabled = 0;
    uint32_t result = BCM5241_GetEnable(u32Id, u32PortID, &was_enabled);
    result |= BCM5241_SetEnable(u32Id, u32PortID, 0);
    result |= in_shadow_bank(u32Id, u32PortID, [&](Phy &shadow) { measure(shadow, *pstResult); });
    if (was_enabled != 0) result |= BCM5241_SetEnable(u32Id, u32PortID, 1);
    return result;
}
