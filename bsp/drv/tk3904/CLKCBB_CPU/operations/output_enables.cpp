// Switching the clock and frame-pulse outputs on and off.
#include <iterator>

#include "bsp/clk/outputs.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/operations/common.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

/// By CHANNEL_OUTPUT_T0AT0B.
constexpr ChipField kOutputModel[] = {
    {0x409, {4, 5}},                                                     // T0A, single-ended
    {0x446, {0, 1}}, {0x446, {2, 3}}, {0x446, {4, 5}}, {0x446, {6, 7}},  // T0B, single-ended
    {0x409, {2, 2}}, {0x409, {3, 3}},                                    // T0A, differential
    {0x412, {4, 4}}, {0x412, {5, 5}}, {0x412, {6, 6}}, {0x412, {7, 7}},  // T0B, differential
};
// Ties the table to the channel enum. Its eleven entries require CHN_OUT_T0B_DCK3 to be 10, so
// adding or dropping a row without changing the enum stops the build.
static_assert(std::size(kOutputModel) == CHN_OUT_T0B_DCK3 + 1);

constexpr Range kFramePulses{0, 8};

// Each pulse has a register of its own, with the enable in bit 14: output 0 is at 0x232 and output
// 8 at 0x23A.
constexpr ChipField frame_pulse_enable(uint32_t output)
{
    return {0x232 + output, {14, 14}};
}

}  // namespace

// The largest accepted ulModel depends on the channel, because the single-ended fields are two
// bits wide and the differential ones a single bit. The index must be tested first, as the second
// half of the condition already reads the table with it.
uint32_t CLK_AUX_SetClockOutEnable(uint32_t ulIndex, uint32_t ulModel)
{
    if (ulIndex >= std::size(kOutputModel) || ulModel > kOutputModel[ulIndex].bits.largest())
        return bad_argument("CLK AUX SetClockOutEnable: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX SetClockOutEnable: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        return write_field(kOutputModel[ulIndex], ulModel,
                           "CLK AUX SetClockOutEnable: CLK DRV WriteTK3904REG return is %d\n");
    });
}

// The register address is computed from the index, not looked up, so the range check is what keeps
// the write within the frame-pulse registers.
uint32_t CLK_AUX_SetFrameOutEnable(uint32_t ulIndex, uint32_t ulEnable)
{
    if (!kFramePulses.has(ulIndex)) return bad_argument("CLK AUX SetFrameOutEnable: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX SetFrameOutEnable: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        return write_field(frame_pulse_enable(ulIndex), ulEnable,
                           "CLK AUX SetFrameOutEnable: CLK DRV WriteTK3904REG return is %d\n");
    });
}
