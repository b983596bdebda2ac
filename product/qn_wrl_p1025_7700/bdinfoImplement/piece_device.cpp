// The NOR partition that holds the pieces store on boards that have one.
#include "bsp/drv/flash/mtd.hpp"
#include "bsp/pieces.h"
#include "bsp/support/console.hpp"
#include "bsp/support/file.hpp"

using namespace bsp;

namespace {

constexpr const char *kDevice = "/dev/mtd5";

bool is_transfer(const void *buffer, uint64_t length)
{
    return buffer != nullptr && length != 0 && length <= INT32_MAX;
}

}  // namespace

uint32_t FLASH_ReadPieceFlash(uint64_t u64GlobalOffset, void *pOutBuf, uint64_t u64ReadLen)
{
    if (!is_transfer(pOutBuf, u64ReadLen)) return fail_with("\r\nBuffer or read len is error");
    const File device = File::open(kDevice, O_RDONLY);
    if (!device) return fail_with("\r\nOpen piece device fail");

    const auto length = static_cast<uint32_t>(u64ReadLen);
    const bool complete = device.seek(static_cast<uint32_t>(u64GlobalOffset)) &&
                          std::cmp_equal(device.read_yielding(pOutBuf, length), length);
    return complete ? kOk : fail_with("\r\nRead data from piece device fail");
}

uint32_t FLASH_WritePieceFlash(uint64_t u64GlobalOffset, const void *pData, uint64_t u64DataLen)
{
    if (!is_transfer(pData, u64DataLen)) return fail_with("\r\nBuffer or read len is error");
    if (!mtd::prepare_for_writing(kDevice)) return fail_with("\r\nOpen piece device by read mode fail");
    const File device = File::open(kDevice, O_RDWR);
    if (!device) {
        mtd::finish_writing(kDevice);
        return fail_with("\r\nOpen piece device by write mode fail");
    }

    const auto offset = static_cast<uint32_t>(u64GlobalOffset);
    const auto length = static_cast<uint32_t>(u64DataLen);
    const bool written = mtd::erase(device.descriptor(), offset, length) && device.seek(offset) &&
                         std::cmp_equal(device.write_yielding(pData, length), length);
    if (written) {
        platform::sync();
    } else {
        printf("\r\nWrite piece offset 0x%llx fail", as_ullong(u64GlobalOffset));
    }
    mtd::finish_writing(device);
    return status_of(written);
}
