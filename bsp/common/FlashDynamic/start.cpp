// Checking and formatting the area.
#include <algorithm>
#include <cstring>

#include "bsp/common/FlashDynamic/area.hpp"
#include "bsp/flash.h"
#include "bsp/os.h"
#include "bsp/support/buffer.hpp"
#include "bsp/support/byte_order.hpp"

using namespace bsp;
using namespace bsp::fdy;

void *g_semFDYDesc = nullptr;

namespace {

struct FDY_FILE_DESCR_MAGIC_S {
    BigEndian<uint32_t> u32MagicOne;
    BigEndian<uint32_t> u32MagicTwo;
};

constexpr FDY_FILE_DESCR_MAGIC_S kMagic{0xAA559966, 0x55AA6699};
static_assert(sizeof kMagic == kMagicBytes);

constexpr uint32_t kFpgaFileId = 6;

enum class Health { kSound, kWrong, kUnreadable };

bool is_sound(const Descriptor &file, uint64_t expected_offset)
{
    return file.u32FileID != kErased && file.u32Offset == expected_offset &&
           file.u32FileLen <= file.u32AllocLen && allocation_end(file) <= area_end();
}

Health examine()
{
    FDY_FILE_DESCR_MAGIC_S magic{};
    if (!read(g_u64FDYStartOffset, &magic, sizeof magic)) return Health::kUnreadable;
    if (std::memcmp(&magic, &kMagic, sizeof magic) != 0) return Health::kWrong;

    uint64_t next_offset = data_start();
    const WalkEnd end = walk(first_slot(), [&](const Descriptor &file) {
        return is_sound(file, std::exchange(next_offset, allocation_end(file)));
    });
    if (end.reason == WalkEnd::kAtErasedSlot || end.reason == WalkEnd::kTableFull) return Health::kSound;
    trace();
    return end.reason == WalkEnd::kUnreadable ? Health::kUnreadable : Health::kWrong;
}

/// Makes a range read as erased. It need not be aligned: the flash layer keeps the bytes around a write.
bool blank(uint64_t from, uint64_t to)
{
    const Buffer ones(kDescriptionBytes);
    if (!ones) return false;
    std::ranges::fill(ones.span(), 0xFF);

    while (from < to) {
        const uint64_t count = std::min(to - from, kDescriptionBytes - from % kDescriptionBytes);
        if (!write(from, ones.data(), count)) return false;
        from += count;
    }
    return true;
}

bool write_magic()
{
    return write(g_u64FDYStartOffset, &kMagic, sizeof kMagic);
}

}  // namespace

uint32_t FDY_CheckFlashDyna()
{
    return status_of(examine() == Health::kSound);
}

uint32_t FDY_FormatFlashDyna()
{
    return status_of(FLASH_EraseFlash(g_u64FDYStartOffset, g_u32FDYAreaSize) == kOk && write_magic());
}

uint32_t FDY_FormatFlashDynaWithoutFpga()
{
    const std::optional<Descriptor> first = read_descriptor(first_slot());
    if (!first) return kFailed;
    if (first->u32FileID != kFpgaFileId || first->u32Status == kErased || !is_sound(*first, data_start())) {
        return FDY_FormatFlashDyna();
    }
    return status_of(blank(first_slot() + sizeof(Descriptor), data_start()) &&
                     blank(allocation_end(*first), area_end()) && write_magic());
}

uint32_t FDY_InitFlashDyna(uint64_t u64StartOffset, uint32_t u32Size)
{
    if (g_ulFDYInitOK == 1 || u64StartOffset == 0 || u32Size == 0) return kOk;
    if (u32Size < kDescriptionBytes) return kFailed;
    g_u64FDYStartOffset = u64StartOffset;
    g_u32FDYAreaSize = u32Size;

    if (const Health health = examine(); health != Health::kSound) {
        puts("\r\nFind Flash Dynamic ERROR\r");
        trace();
        // What could not be read may well be sound, so it is not formatted.
        if (health == Health::kUnreadable || FDY_FormatFlashDynaWithoutFpga() != kOk) return kFailed;
    }

    if (g_semFDYDesc != nullptr || BSP_semBInit(&g_semFDYDesc, 1) == kOk) g_ulFDYInitOK = 1;
    return kOk;
}
