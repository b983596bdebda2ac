#include "bsp/common/FlashDynamic/area.hpp"

#include "bsp/debug.h"
#include "bsp/flash.h"
#include "bsp/support/byte_order.hpp"

namespace bsp::fdy {

uint64_t g_u64FDYStartOffset = 0;
uint32_t g_u32FDYAreaSize = 0;
uint32_t g_ulFDYInitOK = 0;

bool in_area(uint64_t offset, uint64_t length)
{
    return offset >= g_u64FDYStartOffset && offset <= area_end() && length <= area_end() - offset;
}

bool read(uint64_t offset, void *bytes, uint64_t length)
{
    return in_area(offset, length) && FLASH_ReadFlash(offset, bytes, length) == kOk;
}

bool write(uint64_t offset, const void *bytes, uint64_t length)
{
    return in_area(offset, length) && FLASH_WriteFlash(offset, bytes, length) == kOk;
}

Descriptor reordered(const Descriptor &descriptor)
{
    return {big_endian(descriptor.u32FileID),  big_endian(descriptor.u32Offset),
            big_endian(descriptor.u32FileLen), big_endian(descriptor.u32AllocLen),
            big_endian(descriptor.u32Status),  big_endian(descriptor.u32Reserved)};
}

std::optional<Descriptor> read_descriptor(uint64_t slot)
{
    Descriptor stored{};
    if (slot == kNoSlot || !read(slot, &stored, sizeof stored)) return std::nullopt;
    return reordered(stored);
}

bool write_descriptor(uint64_t slot, const Descriptor &descriptor)
{
    const Descriptor stored = reordered(descriptor);
    return write(slot, &stored, sizeof stored);
}

void trace(Place at)
{
    BSP_TracePrint("Tracd %s[%d]\r\n", at.file, at.line);
}

}  // namespace bsp::fdy
