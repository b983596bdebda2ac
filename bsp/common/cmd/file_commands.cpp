// Printing the kernel's information files.
#include <algorithm>
#include <cstring>

#include "bsp/commands.h"
#include "bsp/common/cmd/build_stamp.hpp"
#include "bsp/common/cmd/refuse.hpp"
#include "bsp/os.h"
#include "bsp/support/buffer.hpp"
#include "bsp/support/file.hpp"

using namespace bsp;

const char *g_pFileNmeList[11] = {
    "/proc/bdinfo",
    "/proc/stup_info",
    "/proc/squashfs_info",
    "/proc/mtd",
    "/proc/flash/flash_err",
    "/proc/interrupts",
    "/proc/bspversion",
    "/proc/telix",
    "/proc/vnic/vnic_debug_file",
    "/proc/cpld_int/cpld_int_file",
    "/proc/softint",
};

uint32_t BSPCMD_ShowFileInfo(uint32_t ulFileId)
{
    if (ulFileId >= std::size(g_pFileNmeList)) return refuse("\r\nInfo: Input para error, please check!\r\n");
    return BSPCMD_PrintFile(g_pFileNmeList[ulFileId]);
}

void BSPCMD_PrintVersion()
{
    DRV_Printf("\r\nbsp so Creation Date : %s, %s\r\n", kBuildDate, kBuildTime);
    BSPCMD_PrintFile("/proc/bspversion");
}

uint32_t BSPCMD_PrintFile(const char *pFileName)
{
    constexpr uint32_t kReadBytes = 4096;
    constexpr uint32_t kParsedBytes = 2 * kReadBytes;
    if (pFileName == nullptr) return refuse("file name null.\r\n");

    const Buffer<char> text(kReadBytes + 1);
    if (!text) return refuse("malloc memory failed.\r\n");
    const Buffer<char> parsed(kParsedBytes + 1);
    if (!parsed) return refuse("malloc parse buffer failed.\r\n");

    const File file = File::open(pFileName, O_RDWR);
    if (!file) return refuse("This board not support this query\r\n");
    if (const int32_t result = file.read(text.data(), kReadBytes); result < 0) {
        DRV_Printf("get data %s failed.(err = %d)\r\n", pFileName, result);
        return kFailed;
    }

    const auto length = static_cast<uint32_t>(std::strlen(text.data()));
    BSP_DbgNPrintf(parsed.data(), BSPCMD_Parse(parsed.data(), text.data(), kParsedBytes, length) + 1);
    return kOk;
}

uint32_t BSPCMD_Parse(char *pDest, const char *pSrc, uint32_t u32DestLen, uint32_t u32SrcLen)
{
    if (pDest == nullptr || pSrc == nullptr) return 0;

    uint32_t written = 0;
    for (uint32_t i = 0; i < u32SrcLen && written < u32DestLen; ++i) {
        const bool bare_line_feed = pSrc[i] == '\n' && (i == 0 || pSrc[i - 1] != '\r');
        if (bare_line_feed) pDest[written++] = '\r';
        if (written < u32DestLen) pDest[written++] = pSrc[i];
    }
    return written;
}

uint32_t BSP_DbgNPrintf(const char *pBuf, uint32_t u32Len)
{
    constexpr uint32_t kPieceBytes = 1023;
    constexpr uint32_t kConsoleDrainMs = 100;
    if (pBuf == nullptr) return kFailed;

    for (uint32_t done = 0; done < u32Len;) {
        char piece[kPieceBytes + 1] = {};
        const uint32_t count = std::min(u32Len - done, kPieceBytes);
        std::memcpy(piece, pBuf + done, count);
        DRV_Printf("%s", piece);
        BSP_taskDelay(kConsoleDrainMs);
        done += count;
    }
    DRV_Printf("\r\n");
    return kOk;
}
