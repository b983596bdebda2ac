// BOARD OWNERS: REPLACE THIS FILE with one that holds the chip's PTP firmware.
//
// Only the size, the first word and the last three words of each program are real. Every other word is
// FILLER: the programs load and check, but a chip that runs them takes no time stamps.
#include "bsp/drv/phy/88e1548/ptp/firmware.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace bsp::phy1548::ptp {

namespace {

/// Not an instruction. It differs from empty memory, so that a load that went wrong still shows.
constexpr uint32_t kFiller = 0x0F111;

using Ending = std::array<uint32_t, 3>;
constexpr Ending kUpdateEnding{0x30000, 0x40000, 0x30000};
constexpr Ending kParserEnding{0x3312F, 0x0E004, 0x30000};

template <size_t kWords>
constexpr auto with_filler(uint32_t first, const Ending &ending)
{
    std::array<uint32_t, kWords + 1> program{};
    program.fill(kFiller);
    program.front() = first;
    std::copy_backward(ending.begin(), ending.end(), program.end() - 1);
    program.back() = kEndOfProgram;
    return program;
}

constexpr auto kEgressUpdate = with_filler<238>(0x200EC, kUpdateEnding);
constexpr auto kIngressUpdate = with_filler<199>(0x200C5, kUpdateEnding);
constexpr auto kEgressParser = with_filler<247>(0x200F4, kParserEnding);
constexpr auto kIngressParser = with_filler<248>(0x200F5, kParserEnding);

}  // namespace

constinit const uint32_t *const ut_init_data = kEgressUpdate.data();
constinit const uint32_t *const ur_init_data = kIngressUpdate.data();
constinit const uint32_t *const pt_init_data = kEgressParser.data();
constinit const uint32_t *const pr_init_data = kIngressParser.data();

}  // namespace bsp::phy1548::ptp
