// Requests and their responses: the status, and the firmware load.
#include <algorithm>
#include <span>

#include "bsp/crc.h"
#include "bsp/drv/rps/debug.hpp"
#include "bsp/os.h"
#include "bsp/support/bits.hpp"

using namespace bsp;
using namespace bsp::rps;

uint32_t g_u32RpsCheckLoadReady = 3000;
uint32_t g_u32RpsGetResponseDelay = 200;
uint32_t g_u32RpsGetLoadReadyDelay = 2000;
uint32_t g_u32RpsFrameDelay = 100;

namespace {

constexpr uint8_t kHead = 0x7E;
constexpr uint32_t kBios = 1;
constexpr uint32_t kApplication = 2;
constexpr uint32_t kBiosLimitBytes = 50 * 1024;
constexpr uint32_t kApplicationLimitBytes = 300 * 1024;
constexpr uint32_t kBlockBytes = sizeof RPS_FRAME_LOAD_TX::au8Data;

constexpr uint32_t kResponseMs = 100;
constexpr uint32_t kLoadResponseMs = 40;
constexpr uint32_t kBetweenStepsMs = 10;
constexpr int kReadyChecks = 11;

constexpr RPS_FRAME_GET_STATUS g_stRPSGetStatusDefault{kHead, 0x06, 0xFF, 0xFF, -1,  -1,
                                                       -1,    0xFF, 0xFF, 0xFF, 0xFF};
constexpr RPS_FRAME_LOAD_START g_stRPSLoadStartDefault{kHead, 0x01, kApplication};
constexpr RPS_FRAME_CHECK_READY g_stRPSCheckReadyDefault{kHead, 0x02, 0xFF};
constexpr RPS_FRAME_LOAD_CFG g_stRPSLoadCfgDefault{kHead, 0x03, 0, 0, 0, kBlockBytes, 0xFF};
constexpr RPS_FRAME_LOAD_TX g_stRPSLoadTxDefault{kHead, 0x04};
constexpr RPS_FRAME_LOAD_END g_stRPSLoadEndDefault{kHead, 0x05, {0xAA, 0xAA, 0xAA, 0x55, 0x55, 0x55}};

enum class Outcome { kAccepted, kNotSent, kNoResponse, kRejected };

/// The debug lines of a rejected request.
struct Rejection {
    const char *acknowledgement;
    const char *head;
};

template <typename Request, typename Response>
Outcome exchange(Request request, uint32_t wait_ms, Response &&response, Rejection lines)
{
    if (RPS_SendFrame(reinterpret_cast<uint8_t *>(&request), sizeof request) != kOk) return Outcome::kNotSent;
    BSP_taskDelay(wait_ms);
    if (RPS_GetFrame(reinterpret_cast<uint8_t *>(&response), sizeof response) != kOk)
        return Outcome::kNoResponse;
    if (response.u8Head == kHead && response.u8AckResult == 0) return Outcome::kAccepted;

    frame_debug(lines.acknowledgement, response.u8AckResult);
    frame_debug(lines.head, response.u8Head);
    return Outcome::kRejected;
}

uint32_t result_of(Outcome outcome)
{
    return status_of(outcome == Outcome::kAccepted);
}

uint32_t send_block(uint32_t index, std::span<const uint8_t> bytes)
{
    RPS_FRAME_LOAD_TX request = g_stRPSLoadTxDefault;
    request.u8FrameNumH = high_byte(index);
    request.u8FrameNumL = low_byte(index);
    std::ranges::fill(request.au8Data, 0xFF);
    std::ranges::copy(bytes, request.au8Data);
    const uint16_t crc = BSP_Crc16Cal(request.au8Data, kBlockBytes);
    request.u8CrcCheckH = high_byte(crc);
    request.u8CrcCheckL = low_byte(crc);

    switch (exchange(request, kLoadResponseMs, RPS_RESPONSE_LOAD_TX{},
                     {"\r\n[RPS_SendLoadData] RPS load app AckResult = %d\r\n",
                      "\r\n[RPS_SendLoadData] RPS load app ack u8Head = %d\r\n"})) {
        case Outcome::kAccepted: return kOk;
        case Outcome::kNotSent:
            return fail_with("\r\n[RPS_SendLoadData]Load app send frame fail! Index = 0x%x\r\n", index);
        case Outcome::kNoResponse:
            return fail_with("\r\n[RPS_SendLoadData]Load app get response fail! Index = 0x%x\r\n", index);
        default: return fail_with("\r\n[RPS_SendLoadData]Load app ack error! Index = 0x%x\r\n", index);
    }
}

uint32_t blocks_in(uint32_t bytes)
{
    return bytes / kBlockBytes + (bytes % kBlockBytes != 0 ? 1 : 0);
}

bool becomes_ready()
{
    for (int check = 1; RPS_CheckLoadReady() != kOk; ++check) {
        if (check == kReadyChecks) return false;
        BSP_taskDelay(g_u32RpsGetResponseDelay);
    }
    return true;
}

}  // namespace

uint32_t RPS_GetStatus(RPS_RESPONSE_GET_STATUS *pstStatus)
{
    if (pstStatus == nullptr) return kFailed;
    return result_of(exchange(
        g_stRPSGetStatusDefault, kResponseMs, *pstStatus,
        {"\r\n[RPS_GetStatus] RPS AckResult = %d\r\n", "\r\n[RPS_GetStatus] RPS ack u8Head = %d\r\n"}));
}

uint32_t RPS_LoadStart(uint32_t ulRpsSubCmd, uint32_t ulFileLen)
{
    if (ulRpsSubCmd != kBios && ulRpsSubCmd != kApplication) {
        return frame_debug("\r\n[RPS_LoadStart] RPS ulRpsSubCmd error = %d\r\n", ulRpsSubCmd);
    }
    if (ulRpsSubCmd == kBios && ulFileLen >= kBiosLimitBytes) {
        return fail_with(
            "\r\nRPS Load BIOS Error!The current input BIOS file is %dByte, larger than 50K!"
            "Please make sure the BIOS file is correct.\r\n",
            ulFileLen);
    }
    if (ulFileLen >= kApplicationLimitBytes) {
        return fail_with(
            "\r\nRPS Load APP Error!The current input APP file is %dByte, larger than 300K!"
            "Please make sure the APP file is correct.\r\n",
            ulFileLen);
    }

    RPS_FRAME_LOAD_START request = g_stRPSLoadStartDefault;
    request.u8SubCmd = low_byte(ulRpsSubCmd);
    return result_of(
        exchange(request, kResponseMs, RPS_RESPONSE_LOAD_START{},
                 {"\r\n[RPS_LoadStart] RPS AckResult = %d\r\n", "\r\n[RPS_LoadStart] RPS u8Head = %d\r\n"}));
}

uint32_t RPS_CheckLoadReady()
{
    return result_of(exchange(g_stRPSCheckReadyDefault, kResponseMs, RPS_RESPONSE_CHECK_READY{},
                              {"\r\n[RPS_CheckLoadReady] RPS AckResult = %d\r\n",
                               "\r\n[RPS_CheckLoadReady] RPS ack u8Head = %d\r\n"}));
}

uint32_t RPS_SetLoadCfg(uint32_t ulFileLen)
{
    RPS_FRAME_LOAD_CFG request = g_stRPSLoadCfgDefault;
    request.u8FrameNumH = high_byte(blocks_in(ulFileLen));
    request.u8FrameNumL = low_byte(blocks_in(ulFileLen));
    return result_of(exchange(
        request, g_u32RpsGetLoadReadyDelay, RPS_RESPONSE_LOAD_CFG{},
        {"\r\n[RPS_SetLoadCfg] RPS AckResult = %d\r\n", "\r\n[RPS_SetLoadCfg] RPS ack u8Head = %d\r\n"}));
}

uint32_t RPS_SendLoadData(uint32_t ulFrameLen, const uint8_t *pucData, uint32_t ulDataLen)
{
    if (pucData == nullptr || ulDataLen == 0 || ulFrameLen != kBlockBytes) return kFailed;

    for (uint32_t index = 0; index < blocks_in(ulDataLen); ++index) {
        const uint32_t offset = index * kBlockBytes;
        if (send_block(index, {pucData + offset, std::min(ulDataLen - offset, kBlockBytes)}) != kOk)
            return kFailed;
        BSP_taskDelay(g_u32RpsFrameDelay);
    }
    return kOk;
}

uint32_t RPS_LoadEnd()
{
    return result_of(
        exchange(g_stRPSLoadEndDefault, kLoadResponseMs, RPS_RESPONSE_LOAD_END{},
                 {"\r\n[RPS_LoadEnd] RPS AckResult = %d\r\n", "\r\n[RPS_LoadEnd] RPS ack u8Head = %d\r\n"}));
}

uint32_t RPS_LoadApp(uint32_t ulUpgradeType, const uint8_t *pucFileData, uint32_t ulFileLen)
{
    if (pucFileData == nullptr) return fail_with_line("\r\n[RPS_LoadApp] file data to RPS error!\r");
    if (!is_present()) return fail_with_line("\r\n[RPS_LoadApp] RPS is not present!\r");

    if (RPS_LoadStart(ulUpgradeType, ulFileLen) != kOk)
        return frame_debug_line("\r\n[RPS_LoadApp]RPS load start error\r");
    BSP_taskDelay(g_u32RpsCheckLoadReady);
    if (!becomes_ready()) return fail_with_line("\r\n[RPS_LoadApp] RPS is not ready for upgrade APP!\r");

    if (RPS_SetLoadCfg(ulFileLen) != kOk) return frame_debug_line("\r\n[RPS_LoadApp]RPS load CFG error\r");
    BSP_taskDelay(kBetweenStepsMs);
    if (RPS_SendLoadData(kBlockBytes, pucFileData, ulFileLen) != kOk) {
        return frame_debug_line("\r\n[RPS_LoadApp]RPS send load data error\r");
    }
    BSP_taskDelay(kBetweenStepsMs);
    return RPS_LoadEnd();
}
