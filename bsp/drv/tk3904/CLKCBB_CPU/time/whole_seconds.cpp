// Steps the time by whole seconds, which the path delays cannot show.
#include "bsp/clk/steps.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/mailbox.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/time/offsets.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

constexpr uint32_t kSecondsToConfirm = 5;

// Seconds in a row in which this clock was ahead of the master's, and behind it.
uint32_t ulPosCnt;
uint32_t ulNegCnt;

}  // namespace

uint32_t CLK_FUNC_UniformSec()
{
    const uint32_t master = g_stSecondInfoFromDsp.ulFromDspT1Sec;
    const uint32_t slave = g_stSecondInfoFromDsp.ulFromDspT2Sec;
    // A packet may cross a second's boundary, so a difference of one means nothing.
    const bool behind = slave + 1 < master;
    const bool ahead = !behind && master + 1 < slave;
    ulNegCnt = behind ? ulNegCnt + 1 : 0;
    ulPosCnt = ahead ? ulPosCnt + 1 : 0;
    if (ulPosCnt < kSecondsToConfirm && ulNegCnt < kSecondsToConfirm) return kOk;
    ulPosCnt = ulNegCnt = 0;

    const CLKCBB_OFFSET_STRUCT_S offset{ahead ? SIGN_POSITIVE : SIGN_NEGATIVE,
                                        ahead ? slave - master : master - slave, 0};
    record_offset(offset);
    g_stState.ulUniformSecFlag = 1;
    print(kEvents, "CLK FUNC UniformSec: Now Send Offset sign is 0x%x, Sec is 0x%x, Nan is 0x%x\n",
          offset.ulSign, offset.ulSec, offset.ulNan);
    return checked(CLK_FUNC_SetOffsetManual(offset),
                   "CLK FUNC UniformSec: CLK FUNC SetOffsetManual return is %d\n");
}

uint32_t CLK_FUNC_SetOffsetManual(CLKCBB_OFFSET_STRUCT_S strOffset)
{
    constexpr char kFailure[] = "CLK FUNC SetOffsetManual: CLK DRV SendDspCmd return is %d\n";
    if (const uint32_t code = send_command(Command::kSetManualOffsetMode, words(1), kFailure)) return code;

    const Request step = words(strOffset.ulSign, high_half(strOffset.ulSec), low_half(strOffset.ulSec),
                               high_half(strOffset.ulNan), low_half(strOffset.ulNan));
    const uint32_t stepped = send_command(Command::kStepTime, step, kFailure);
    // Even after a failed step: the DSP must not stay in manual mode.
    const uint32_t left = send_command(Command::kSetManualOffsetMode, words(0), kFailure);
    return stepped != kOk ? stepped : left;
}
