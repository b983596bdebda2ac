// One engine second: the exchange with the DSP and the order of the steps.
#include <algorithm>
#include <bit>

#include "bsp/clk/steps.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/mailbox.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/operation.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

constexpr size_t kFromDspFields = 40;
constexpr size_t kFromDspAlarmCounts = 20;
constexpr size_t kToDspFields = 34;

/// The DSP's record, by the widths of its members.
struct FromDspWords {
    std::array<uint32_t, kFromDspFields> fields;
    std::array<uint16_t, kFromDspAlarmCounts> alarm_counts;
};

struct Step {
    uint32_t (*run)();
    const char *failure_line;
};

constexpr Step kPipeline[] = {
    {CLK_FLOW_SaveSecondInfo, "CLK FLOW SecondProcess: CLK FLOW SaveSecondInfo return is %d\n"},
    {CLK_FLOW_DataPretreatment, "CLK FLOW SecondProcess: CLK FLOW DataPretreatment return is %d\n"},
    {CLK_FLOW_ParameterJudge, "CLK FLOW SecondProcess: CLK FLOW ParameterJudge return is %d\n"},
    {CLK_FLOW_1588Acr, "CLK FLOW SecondProcess: CLK FLOW 1588Acr return is %d\n"},
    {CLK_FLOW_Time, "CLK FLOW SecondProcess: CLK FLOW Time return is %d\n"},
    {CLK_FLOW_DspDataProcess, "CLK FLOW SecondProcess: CLK FLOW DspDataProcess return is %d\n"},
    {CLK_FLOW_SaveAndOut, "CLK FLOW SecondProcess: CLK FLOW SaveAndOut return is %d\n"},
};

uint32_t run_second()
{
    CLK_SECOND_INFO_FROMDSP_STRUCT_S from_dsp{};
    CLK_SECOND_INFO_TODSP_STRUCT_S to_dsp{};
    if (const uint32_t code = CLK_FLOW_GetSecondInfoFromDsp(&from_dsp)) {
        return fail(code, "CLK AUX SecondProcess: CLK FLOW GetSecondInfoFromDsp return is %d\n");
    }
    if (const uint32_t code = CLK_FLOW_SendSecondInfoToCpu(&from_dsp)) {
        return fail(code, "CLK AUX SecondProcess: CLK FLOW SendSecondInfoToCpu return is %d\n");
    }
    if (const uint32_t code = CLK_FLOW_GetSecondInfoFromCpu(&to_dsp)) {
        return fail(code, "CLK AUX SecondProcess: CLK FLOW GetSecondInfoFromCpu return is %d\n");
    }
    return checked(CLK_FLOW_SendtSecondInfoToDsp(&to_dsp),
                   "CLK AUX SecondProcess: CLK FLOW SendtSecondInfoToDsp return is %d\n");
}

}  // namespace

uint32_t CLK_AUX_SecondProcess()
{
    return with_engine_locked("CLK AUX SecondProcess: CLKCBB SEM DRV NOT INSTALL \n", run_second);
}

uint32_t CLK_FLOW_GetSecondInfoFromDsp(CLK_SECOND_INFO_FROMDSP_STRUCT_S *pstInfo)
{
    if (pstInfo == nullptr) return bad_argument("CLK FLOW GetSecondInfoFromDsp: CLKCBB ERR PARA\n");
    Reply reply{};
    const uint32_t code = send_command(Command::kGetSecondInfo, {}, reply,
                                       "CLK FLOW GetSecondInfoFromDsp: CLK DRV SendDspCmd return is %d\n");
    if (code != kOk) return code;

    FromDspWords record{.fields = fields_of<kFromDspFields>(reply)};
    std::copy_n(&reply[2 * kFromDspFields], kFromDspAlarmCounts, record.alarm_counts.begin());
    *pstInfo = std::bit_cast<CLK_SECOND_INFO_FROMDSP_STRUCT_S>(record);
    return kOk;
}

uint32_t CLK_FLOW_SendSecondInfoToCpu(const CLK_SECOND_INFO_FROMDSP_STRUCT_S *pstInfo)
{
    if (pstInfo == nullptr) return bad_argument("CLK FLOW SendSecondInfoToCpu: CLKCBB ERR PARA\n");
    g_stSecondInfoFromDsp = *pstInfo;
    return checked(CLK_FLOW_SecondProcess(),
                   "CLK FLOW SendSecondInfoToCpu: CLK FLOW SecondProcess return is %d\n");
}

uint32_t CLK_FLOW_GetSecondInfoFromCpu(CLK_SECOND_INFO_TODSP_STRUCT_S *pstInfo)
{
    if (pstInfo == nullptr) return bad_argument("CLK FLOW GetSecondInfoFromCpu: CLKCBB ERR PARA\n");
    *pstInfo = g_stSecondInfoToDsp;
    return kOk;
}

uint32_t CLK_FLOW_SendtSecondInfoToDsp(const CLK_SECOND_INFO_TODSP_STRUCT_S *pstInfo)
{
    if (pstInfo == nullptr) return bad_argument("CLK FLOW SendtSecondInfoToDsp: CLKCBB ERR PARA\n");
    Request request{};
    auto word = request.begin();
    for (const uint32_t field : std::bit_cast<std::array<uint32_t, kToDspFields>>(*pstInfo)) {
        *word++ = high_half(field);
        *word++ = low_half(field);
    }
    return send_command(Command::kPutSecondInfo, request,
                        "CLK FLOW SendtSecondInfoToDsp: CLK DRV SendDspCmd return is %d\n");
}

uint32_t CLK_FLOW_SecondProcess()
{
    ++g_ulTk3904SecCnt;
    for (const Step &step : kPipeline) {
        if (const uint32_t code = step.run()) return fail(code, step.failure_line);
    }
    CLK_DEBUG_SecondPrint();
    return kOk;
}
