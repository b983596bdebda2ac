// Finding room for a file, and moving its neighbours.
#include <algorithm>

#include "bsp/common/FlashDynamic/area.hpp"
#include "bsp/support/buffer.hpp"

using namespace bsp;
using namespace bsp::fdy;

namespace {

constexpr uint64_t kHeadroomPercent = 120;
constexpr uint64_t kShrinkBelowPercent = 80;

uint64_t in_whole_units(uint64_t bytes)
{
    return (bytes + kUnitBytes - 1) / kUnitBytes * kUnitBytes;
}

uint32_t room_behind(uint64_t offset)
{
    return static_cast<uint32_t>(area_end() - std::min(offset, area_end()));
}

}  // namespace

uint64_t FDY_FindDescByFileId(uint32_t u32FileId)
{
    const WalkEnd end = find(u32FileId);
    return end.reason == WalkEnd::kStopped ? end.slot : kNoSlot;
}

uint64_t FDY_FindFreeDesc(FDY_FILE_DESCR_S *pDesc)
{
    if (pDesc == nullptr) return kNoSlot;

    uint64_t offset = data_start();
    const WalkEnd end = walk(first_slot(), [&](const Descriptor &file) {
        offset += file.u32AllocLen;
        return offset <= area_end();
    });
    if (end.reason == WalkEnd::kUnreadable) trace();
    if (end.reason != WalkEnd::kAtErasedSlot) return kNoSlot;

    *pDesc = {.u32Offset = static_cast<uint32_t>(offset)};
    return end.slot;
}

uint32_t FDY_CalcAllocSize(uint32_t u32FileSize, uint32_t u32FreeSize)
{
    if (u32FileSize > u32FreeSize || u32FreeSize < kUnitBytes) {
        trace();
        return 0;
    }
    if (u32FileSize <= kUnitBytes) return kUnitBytes;

    const uint64_t roomy = in_whole_units(u32FileSize * kHeadroomPercent / 100);
    if (roomy <= u32FreeSize) return static_cast<uint32_t>(roomy);
    return static_cast<uint32_t>(std::min<uint64_t>(in_whole_units(u32FileSize), u32FreeSize));
}

uint64_t FDY_AllocFileSpace(FDY_FILE_DESCR_S *pDesc, uint64_t u64OrigDescOffset)
{
    if (pDesc == nullptr) return kNoSlot;
    if (u64OrigDescOffset != kNoSlot) return FDY_ZoomFileSpace(pDesc, u64OrigDescOffset);

    const uint32_t length = pDesc->u32FileLen;
    const uint64_t slot = FDY_FindFreeDesc(pDesc);
    if (slot == kNoSlot) return kNoSlot;
    pDesc->u32AllocLen = FDY_CalcAllocSize(length, room_behind(pDesc->u32Offset));
    return pDesc->u32AllocLen == 0 ? kNoSlot : slot;
}

uint64_t FDY_ZoomFileSpace(FDY_FILE_DESCR_S *pDesc, uint64_t u64OrigDescOffset)
{
    const uint64_t slot = u64OrigDescOffset;
    std::optional<Descriptor> stored = pDesc == nullptr ? std::nullopt : read_descriptor(slot);
    if (!stored) return kNoSlot;

    const uint32_t length = pDesc->u32FileLen;
    pDesc->u32Offset = stored->u32Offset;
    pDesc->u32AllocLen = stored->u32AllocLen;
    if (stored->u32AllocLen * kShrinkBelowPercent / 100 <= length && length <= stored->u32AllocLen)
        return slot;

    uint64_t data_end = 0;
    const WalkEnd end = walk(slot, [&](const Descriptor &file) {
        data_end = allocation_end(file);
        return true;
    });
    if (end.reason == WalkEnd::kUnreadable || end.slot == slot) return kNoSlot;

    pDesc->u32AllocLen = FDY_CalcAllocSize(length, room_behind(data_end) + stored->u32AllocLen);
    if (pDesc->u32AllocLen == 0) return kNoSlot;

    const uint64_t last_slot = end.slot - sizeof(Descriptor);
    if (last_slot == slot) return slot;
    if (FDY_MoveFileSpace(slot + sizeof(Descriptor), last_slot, allocation_end(*pDesc)) != kOk)
        return kNoSlot;
    if (pDesc->u32AllocLen == stored->u32AllocLen) return slot;

    // The chain is broken until this descriptor agrees with its moved neighbours, so that cannot wait for
    // the data to be written.
    stored->u32AllocLen = pDesc->u32AllocLen;
    stored->u32FileLen = std::min(stored->u32FileLen, stored->u32AllocLen);
    return write_descriptor(slot, *stored) ? slot : kNoSlot;
}

uint32_t FDY_MoveFileSpace(uint64_t u64StartDescOffset, uint64_t u64EndDescOffset, uint64_t u64NewFileOffset)
{
    if (!in_area(u64StartDescOffset, u64EndDescOffset - u64StartDescOffset)) return kFailed;
    const Buffer<Descriptor> run(
        static_cast<size_t>(u64EndDescOffset - u64StartDescOffset) / sizeof(Descriptor) + 1);
    if (!run || !read(u64StartDescOffset, run.data(), run.span().size_bytes())) return kFailed;

    const uint32_t old_offset = reordered(run[0]).u32Offset;
    const uint64_t span_bytes = allocation_end(reordered(run.span().back())) - old_offset;
    if (!in_area(old_offset, span_bytes)) return kFailed;

    // Read whole before it is written, since the two places may overlap.
    const Buffer data(static_cast<size_t>(span_bytes));
    if (!data || !read(old_offset, data.data(), span_bytes) ||
        !write(u64NewFileOffset, data.data(), span_bytes)) {
        return kFailed;
    }

    for (Descriptor &stored : run.span()) {
        Descriptor file = reordered(stored);
        file.u32Offset += static_cast<uint32_t>(u64NewFileOffset) - old_offset;
        stored = reordered(file);
    }
    return status_of(write(u64StartDescOffset, run.data(), run.span().size_bytes()));
}
