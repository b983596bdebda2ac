// The alarm for a packet direction that the ACR has long been unable to use.
#include <type_traits>

#include "bsp/drv/tk3904/CLKCBB_CPU/diagnostics/common.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::dfx;

namespace {

// Taken from the record's second dimension, so judge() scans a direction's whole row even if its
// length changes.
constexpr uint32_t kVerdicts = std::extent_v<decltype(g_strDFxData.ulAcrBigJumpCNY), 1>;

uint32_t judge(uint32_t direction, uint32_t &alarm, const char *failure_line)
{
    const uint32_t *unusable = g_strDFxData.ulAcrBigJumpCNY[direction];
    uint32_t same = 0;
    // On failure the alarm keeps its earlier value, because it is written only after the scan has
    // succeeded.
    if (const uint32_t code = CLK_FUNC_IsArraySame(unusable, kVerdicts, &same))
        return failed(code, failure_line);
    // A uniform row is not enough: a row of zeros is uniform too, so its first entry must also be
    // 1. Rows of 1, 1, 1 raise the alarm under an ACR source, while 1, 0, 1 or 0, 0, 0 clear it.
    alarm = same == 1 && unusable[0] == 1 && packet_source_type() == kSourceAcr ? 1 : 0;
    return kOk;
}

}  // namespace

uint32_t CLK_DFx_GetAcrPerfAlm(void)
{
    const uint32_t code =
        judge(kDirectionP, g_DFxInfo.ulAcrPerfAlarmPos,
              "CLK DFx GetAcrPerfAlm: CLK FUNC IsArraySame POSITIVE error, the ret value is:%d.\n");
    if (code != kOk) return code;
    return judge(kDirectionN, g_DFxInfo.ulAcrPerfAlarmNeg,
                 "CLK DFx GetAcrPerfAlm: CLK FUNC IsArraySame NEGATIVE error, the ret value is:%d.\n");
}
