// The file operations.
#include <algorithm>

#include "bsp/common/FlashDynamic/area.hpp"
#include "bsp/support/mutex_guard.hpp"

using namespace bsp;
using namespace bsp::fdy;

namespace {

constexpr uint32_t kModeCreateOrReplace = 1;
constexpr uint32_t kModeUnsupported = 2;

/// Not taken while the store is not started.
MutexGuard lock_store()
{
    return MutexGuard(g_ulFDYInitOK == 1 ? g_semFDYDesc : nullptr);
}

/// Runs `use(slot, descriptor)` under the lock, or gives `failure` when the file cannot be found.
template <typename Use>
uint32_t with_file(uint32_t id, uint32_t failure, Use use)
{
    const MutexGuard lock = lock_store();
    const uint64_t slot = lock ? FDY_FindDescByFileId(id) : kNoSlot;
    const std::optional<Descriptor> file = read_descriptor(slot);
    return file ? use(slot, *file) : failure;
}

uint32_t load(uint64_t offset, uint32_t length, void *buffer, uint32_t capacity)
{
    return length <= capacity && read(offset, buffer, length) ? length : 0;
}

/// Finds the place for `length` bytes of a file and describes it in `file`. Returns the slot.
uint64_t place(uint32_t id, uint32_t length, uint32_t mode, Descriptor &file)
{
    const WalkEnd found = find(id);
    if (found.reason == WalkEnd::kUnreadable || mode == kModeUnsupported) return kNoSlot;

    const bool exists = found.reason == WalkEnd::kStopped;
    if (!exists && mode != kModeCreateOrReplace) return kNoSlot;
    const std::optional<Descriptor> before = exists ? read_descriptor(found.slot) : Descriptor{};
    if (!before) return kNoSlot;

    file = *before;
    file.u32FileLen = length;
    return FDY_AllocFileSpace(&file, exists ? found.slot : kNoSlot);
}

}  // namespace

uint32_t FDY_SaveFileByFileId(uint32_t u32FileId, const void *pFile, uint32_t u32FileLen, uint32_t u32Mode)
{
    if (pFile == nullptr || u32FileLen == 0 || u32FileId == kErased) return kFailed;
    const MutexGuard lock = lock_store();
    if (!lock) return kFailed;

    Descriptor file{};
    const uint64_t slot = place(u32FileId, u32FileLen, u32Mode, file);
    if (slot == kNoSlot || !write(file.u32Offset, pFile, u32FileLen)) return kFailed;

    file.u32FileID = u32FileId;
    file.u32FileLen = u32FileLen;
    file.u32Status = 0;
    return status_of(write_descriptor(slot, file));
}

uint32_t FDY_LoadFileByFileId(uint32_t u32FileId, void *pOutBuffer, uint32_t u32BufLen)
{
    if (pOutBuffer == nullptr) return 0;
    return with_file(u32FileId, 0, [&](uint64_t, const Descriptor &file) {
        return load(file.u32Offset, file.u32FileLen, pOutBuffer, u32BufLen);
    });
}

uint32_t FDY_RandomLoadFileByFileId(uint32_t u32FileId, uint32_t u32Offset, uint32_t u32RdLen,
                                    void *pOutBuffer, uint32_t u32BufLen)
{
    if (pOutBuffer == nullptr) return 0;
    return with_file(u32FileId, 0, [&](uint64_t, const Descriptor &file) {
        if (u32Offset >= file.u32FileLen) return 0U;
        const uint32_t length = std::min(u32RdLen, file.u32FileLen - u32Offset);
        return load(uint64_t{file.u32Offset} + u32Offset, length, pOutBuffer, u32BufLen);
    });
}

uint32_t FDY_GetFileLengthByFileId(uint32_t u32FileId, uint32_t *pFileLen)
{
    if (pFileLen == nullptr) return kFailed;
    return with_file(u32FileId, kFailed, [&](uint64_t, const Descriptor &file) {
        *pFileLen = file.u32FileLen;
        return kOk;
    });
}

uint32_t FDY_ChangeFileID(uint32_t u32FileId, uint32_t u32FileIdNew)
{
    if (u32FileIdNew == kErased) return kFailed;
    return with_file(u32FileId, kFailed, [&](uint64_t slot, Descriptor file) {
        file.u32FileID = u32FileIdNew;
        return status_of(write_descriptor(slot, file));
    });
}

void FDY_ListFileInFlash()
{
    constexpr long long kSlots = (kDescriptionBytes - kMagicBytes) / sizeof(Descriptor);
    if (g_ulFDYInitOK != 1) {
        puts("\r\nThe Flash Dynamic Module do NOT initialized!!\r");
        return;
    }
    const MutexGuard lock = lock_store();
    if (!lock) return;

    printf("\r\nFlash Dynamic Area :0x%llx + 0x%x\r\n", as_ullong(g_u64FDYStartOffset), g_u32FDYAreaSize);
    printf("Description Area : 0x%llx + 0x%x\r\n", as_ullong(first_slot()), kDescriptionBytes);
    printf("Data Area : 0x%llx + 0x%llx\r\n", as_ullong(data_start()), as_ullong(area_end() - data_start()));
    printf("Block is 0x%x\r\n", kUnitBytes);

    int count = 0;
    walk(first_slot(), [&](const Descriptor &file) {
        printf("%d:[0x%04x] : 0x%04x + (0x%04x / 0x%04x)\r\n", ++count, file.u32FileID, file.u32Offset,
               file.u32FileLen, file.u32AllocLen);
        return true;
    });
    printf("\r\nFile number is %d / %lld.\r\n", count, kSlots);
}
