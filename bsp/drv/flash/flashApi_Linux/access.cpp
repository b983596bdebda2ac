// Read, write and erase by global offset.
#include <algorithm>
#include <cinttypes>

#include "bsp/drv/flash/flashApi_Linux/space.hpp"
#include "bsp/drv/flash/mtd.hpp"
#include "bsp/flash.h"
#include "bsp/support/console.hpp"

using namespace bsp;
using namespace bsp::flash;

uint32_t FLASH_ReadFlash(uint64_t u64GlobalOffset, void *pOutBuf, uint64_t u64ReadLen)
{
    if (pOutBuf == nullptr || u64ReadLen == 0) {
        return fail_with("\n\r FLASH_ReadFlash failed, NULL == pOutBuf or readlen ==0.\n");
    }
    const SpaceLock lock;
    if (lock.failed()) return fail_with(kNoLock);
    const Extent extent = lock.locate(u64GlobalOffset, u64ReadLen);
    if (extent.path == nullptr) return kFailed;

    const File device = File::open(extent.path, O_RDONLY);
    if (!device) return fail_with("Open %s device failed! !!\n", extent.path);
    if (!device.seek(extent.offset)) return fail_with("lseek %s device failed! !!\n", extent.path);
    return status_of(std::cmp_equal(device.read_yielding(pOutBuf, extent.length), extent.length));
}

uint32_t FLASH_WriteFlash(uint64_t u64GlobalOffset, const void *pData, uint64_t u64DataLen)
{
    if (pData == nullptr || u64DataLen == 0) return fail_with("flash write para null \r\n");
    const SpaceLock lock;
    if (lock.failed()) return fail_with("Cannot obtain shared lock on flash device file\r\n");
    const Extent extent = lock.locate(u64GlobalOffset, u64DataLen);
    if (extent.path == nullptr) {
        return fail_with("flash write offset:0x%llx out of bound \r\n", as_ullong(u64GlobalOffset));
    }

    const File device = File::open(extent.path, O_RDWR);
    if (!device) return fail_with("Open %s device failed! !!\r\n", extent.path);
    return status_of(program(device, extent, static_cast<const uint8_t *>(pData)) &&
                     extent.length == u64DataLen);
}

uint32_t FLASH_DirectWriteFlash(uint64_t u64GlobalOffset, const void *pData, uint64_t u64DataLen)
{
    return FLASH_WriteFlash(u64GlobalOffset, pData, u64DataLen);
}

uint32_t FLASH_EraseFlash(uint64_t u64GlobalOffset, uint64_t u64Len)
{
    const SpaceLock lock;
    if (lock.failed()) return fail_with(kNoLock);
    const Extent extent = lock.locate(u64GlobalOffset, u64Len);
    const uint32_t block = gMtd_Info.u32EraseSize;
    if (extent.path == nullptr || u64Len == 0 || block == 0) return kFailed;
    if (u64GlobalOffset % block != 0 || u64Len % block != 0) return fail_with("erase device error !!\n");

    const File device = File::open(extent.path, O_RDWR);
    if (!device) return fail_with("Open %s device failed! !!\n", extent.path);
    if (!mtd::erase(device.descriptor(), extent.offset, extent.length)) {
        return fail_with("ioctl %s device failed! !!\n", extent.path);
    }
    return kOk;
}

uint32_t FLASH_SoftReset(uint64_t /*u64GlobalOffset*/)
{
    return kOk;
}

uint32_t flashGetErrorCount()
{
    constexpr const char *kPath = "/proc/flash/flash_err";
    LineReader lines(kPath);
    if (!lines) {
        printf("Cannot open file %s \n", kPath);
        return 0;
    }

    uint32_t reads = 0;
    uint32_t writes = 0;
    uint32_t erases = 0;
    while (const char *line = lines.next())
        sscanf(line, "%" SCNx32 " %" SCNx32 " %" SCNx32, &reads, &writes, &erases);
    return static_cast<uint32_t>(std::min<uint64_t>(uint64_t{reads} + writes + erases, UINT32_MAX));
}
