// The file operations. The table was sound when it was loaded, but raw access can change it at any time, so
// every offset is checked before it is used.
#include <algorithm>
#include <cstring>

#include "bsp/common/pieces/store.hpp"
#include "bsp/os.h"
#include "bsp/support/buffer.hpp"
#include "bsp/support/mutex_guard.hpp"

using namespace bsp;
using namespace bsp::pieces;

void *g_ulSemPiece = nullptr;

namespace {

constexpr uint32_t kNotFound = 1;

uint64_t allocation_for(uint32_t bytes)
{
    return (uint64_t{bytes} + kUnitBytes - 1) / kUnitBytes * kUnitBytes;
}

bool in_image(uint64_t offset, uint64_t length)
{
    return offset + length <= g_pucPieceBuff.size();
}

uint32_t report_wild_offset()
{
    return fail_with("\r\n the ulPieceFileMemOffset is larger than g_ulPieceSize \r");
}

bool name_fits(const char *name)
{
    return strnlen(name, kNameBytes) <
           std::min<uint32_t>(open_table->head.ulPpieceFileNameLength, kNameBytes);
}

bool has_room(uint64_t bytes)
{
    const PIECES_FILE_HEAD &head = open_table->head;
    return bytes <= head.ulPieceFileMaxLength && in_image(head.ulPieceContentUsedOffset, bytes);
}

void move_end_of_contents(uint32_t end)
{
    PIECES_FILE_HEAD &head = open_table->head;
    head.ulPieceFileMaxLength = head.ulPieceFileMaxLength + head.ulPieceContentUsedOffset - end;
    head.ulPieceContentUsedOffset = end;
}

/// Gives the last file a larger allocation, for which there is room, and clears what is added.
void extend_last(PIECES_FILE_DES &file, uint32_t allocation)
{
    const uint32_t end = open_table->head.ulPieceContentUsedOffset;
    const uint32_t added = allocation - file.ulPieceFileSize;
    file.ulPieceFileSize = allocation;
    move_end_of_contents(end + added);
    std::ranges::fill(g_pucPieceBuff.subspan(end, added), 0);
}

uint32_t BSP_VfsPiecesFileCreate(const char *pcPieceName, uint32_t ulFileLength, uint32_t *pulFileIndex)
{
    if (!name_fits(pcPieceName)) return recorded(BSP_PIECES_OUT_OF_RANGE);

    PIECES_FILE_HEAD &head = open_table->head;
    const uint32_t count = head.ulPieceFileDesIndexNext;
    const uint64_t allocation = allocation_for(ulFileLength);
    if (!has_room(allocation) || count >= std::min<uint32_t>(head.ulPieceFileMax, kMaxFiles)) {
        BSP_Print(0, 0, "\n\r BSP_VfsPiecesFileCreate: 0x%x, 0x%x, 0x%x", uint32_t{head.ulPieceFileMaxLength},
                  static_cast<uint32_t>(allocation), count);
        return recorded(BSP_PIECES_NO_ROOM);
    }

    // A descriptor that an older build freed still holds its file's name.
    PIECES_FILE_DES &file = open_table->descriptors[count];
    file = PIECES_FILE_DES{};
    std::memcpy(file.ulPieceFileName, pcPieceName, std::strlen(pcPieceName) + 1);
    file.ulUsedFlag = kInUse;
    file.ulPieceFileMemOffset = head.ulPieceContentUsedOffset;
    file.ulPieceFileSize = 0;
    head.ulPieceFileDesIndexNext = count + 1;
    extend_last(file, static_cast<uint32_t>(allocation));
    *pulFileIndex = count;
    return kOk;
}

/// Takes a file out of the table and closes the gap. What the removal frees is cleared, since both copies
/// are written whole and a removed file may have held a secret: the bytes behind the new end of the contents,
/// and the descriptor that no file uses any more, except for its mark.
uint32_t remove_file(uint32_t index)
{
    const std::span files = open_table->files();
    const uint32_t offset = files[index].ulPieceFileMemOffset;
    const uint32_t size = files[index].ulPieceFileSize;
    const uint32_t end = open_table->head.ulPieceContentUsedOffset;
    if (!in_image(offset, 1) || !in_image(end, 0) || uint64_t{offset} + size > end)
        return report_wild_offset();

    std::memmove(&g_pucPieceBuff[offset], g_pucPieceBuff.data() + offset + size, end - offset - size);
    std::ranges::fill(g_pucPieceBuff.subspan(end - size, size), 0);
    for (size_t i = index; i + 1 < files.size(); ++i) {
        const PIECES_FILE_DES &next = files[i + 1];
        std::ranges::copy(next.ulPieceFileName, files[i].ulPieceFileName);
        files[i].ulPieceFileSize = next.ulPieceFileSize;
        files[i].ulPieceFileMemOffset = next.ulPieceFileMemOffset - size;
    }
    files.back() = PIECES_FILE_DES{};
    files.back().ulUsedFlag = kFreed;
    open_table->head.ulPieceFileDesIndexNext = static_cast<uint32_t>(files.size() - 1);
    move_end_of_contents(end - size);
    return kOk;
}

/// Only the last file can grow in place; any other first moves behind all the rest.
uint32_t grow(const char *name, uint32_t need, uint32_t &index)
{
    PIECES_FILE_DES &file = open_table->descriptors[index];
    const uint32_t size = file.ulPieceFileSize;
    if (index + 1 == open_table->files().size()) {
        if (!has_room(allocation_for(need) - size)) return recorded(BSP_PIECES_NO_ROOM);
        extend_last(file, static_cast<uint32_t>(allocation_for(need)));
        return kOk;
    }

    if (!has_room(allocation_for(need))) return recorded(BSP_PIECES_NO_ROOM);
    // A file of allocation 0 has nothing to keep, and its empty buffer allocates nothing.
    const Buffer saved(size);
    if (size != 0 && !saved) return recorded(BSP_PIECES_NO_MEMORY);
    if (!in_image(file.ulPieceFileMemOffset, size)) return report_wild_offset();
    std::ranges::copy(g_pucPieceBuff.subspan(file.ulPieceFileMemOffset, size), saved.data());

    uint32_t result = remove_file(index);
    if (result == kOk) result = BSP_VfsPiecesFileCreate(name, need, &index);
    if (result == kOk)
        std::ranges::copy(saved.span(), &g_pucPieceBuff[open_table->descriptors[index].ulPieceFileMemOffset]);
    return result;
}

uint32_t make_room(const char *name, uint32_t need, uint32_t &index)
{
    if (BSP_VfsPiecesFileLookUp(name, &index) != kOk) return BSP_VfsPiecesFileCreate(name, need, &index);
    return open_table->descriptors[index].ulPieceFileSize >= need ? kOk : grow(name, need, index);
}

/// Opens the table of the loaded image. The caller holds the store lock, unless there is none yet.
uint32_t open_file_table(uint32_t force)
{
    if (g_pucPieceBuff.empty()) return recorded(BSP_PIECES_NOT_LOADED);
    if (g_ulSemPiece == nullptr && BSP_semBInit(&g_ulSemPiece, 1) != kOk) {
        BSP_Print(0, 0, "\n create piece sem failed!");
        return recorded(BSP_PIECES_NO_LOCK);
    }

    open_table = &Table::of(g_pucPieceBuff);
    if (force != 1 && open_table->tagged()) return kOk;
    open_table->format(g_ulPieceAddrMain, g_ulPieceAddrSpare, g_pucPieceBuff);
    return force == 0 ? kOk : BSP_VfsPiecesMemToFlash();
}

}  // namespace

uint32_t BSP_VfsPiecesInit()
{
    const StoreLock lock;
    if (lock.failed()) return recorded(BSP_PIECES_LOCK_FAILED);

    const uint32_t area_result = BSP_VfsPiecesAreaInit();
    if (g_pucPieceBuff.empty()) return kFailed;

    const uint32_t table_result = open_file_table(0);
    return area_result != kOk ? kFailed : table_result;
}

uint32_t BSP_VfsPiecesFileInit(uint32_t ulForce)
{
    const StoreLock lock;
    if (lock.failed()) return recorded(lock.loaded());
    return open_file_table(ulForce);
}

uint32_t BSP_VfsPiecesFileLookUp(const char *pcPieceName, uint32_t *pulFileIndex)
{
    if (open_table == nullptr || pcPieceName == nullptr || pulFileIndex == nullptr) {
        return recorded(BSP_PIECES_NOT_LOADED);
    }
    if (!name_fits(pcPieceName)) return recorded(BSP_PIECES_OUT_OF_RANGE);

    const std::span files = open_table->files();
    for (uint32_t i = 0; i < files.size(); ++i) {
        if (files[i].ulUsedFlag == kInUse &&
            std::strncmp(files[i].ulPieceFileName, pcPieceName, kNameBytes) == 0) {
            *pulFileIndex = i;
            return kOk;
        }
    }
    return kNotFound;
}

uint32_t BSP_VfsPiecesFileWrite(const char *pcPieceName, uint32_t ulOffset, const uint8_t *pucRamBuff,
                                uint32_t ulLen, uint32_t *pulActLen)
{
    if (pcPieceName == nullptr || pulActLen == nullptr || pucRamBuff == nullptr) {
        return recorded(BSP_PIECES_NOT_LOADED);
    }
    const StoreLock lock;
    if (const uint32_t result = lock.loaded(); result != kOk) return recorded(result);
    if (ulLen > UINT32_MAX - ulOffset) return recorded(BSP_PIECES_OUT_OF_RANGE);

    uint32_t index = 0;
    if (const uint32_t result = make_room(pcPieceName, ulOffset + ulLen, index); result != kOk) return result;

    const uint64_t at = uint64_t{open_table->descriptors[index].ulPieceFileMemOffset} + ulOffset;
    if (!in_image(at, std::max(ulLen, 1U))) return report_wild_offset();
    std::memcpy(&g_pucPieceBuff[static_cast<size_t>(at)], pucRamBuff, ulLen);
    *pulActLen = ulLen;
    return BSP_VfsPiecesMemToFlash();
}

uint32_t BSP_VfsPiecesFileRead(const char *pcPieceName, uint32_t ulOffset, uint8_t *pucRamBuff,
                               uint32_t ulLen, uint32_t *pulActLen)
{
    if (pcPieceName == nullptr || pulActLen == nullptr || pucRamBuff == nullptr) {
        return recorded(BSP_PIECES_NOT_LOADED);
    }
    const StoreLock lock;
    if (const uint32_t result = lock.loaded(); result != kOk) return recorded(result);

    uint32_t index = 0;
    if (BSP_VfsPiecesFileLookUp(pcPieceName, &index) != kOk) return recorded(BSP_PIECES_NO_SUCH_FILE);

    const PIECES_FILE_DES &file = open_table->descriptors[index];
    if (uint64_t{ulOffset} + ulLen > file.ulPieceFileSize) {
        BSP_Print(0, 0, "\n\r BSP_VfsPiecesFileRead 0x%x, 0x%x, 0x%x", ulOffset, ulLen,
                  uint32_t{file.ulPieceFileSize});
        return recorded(BSP_PIECES_OUT_OF_RANGE);
    }
    if (!in_image(file.ulPieceFileMemOffset, ulOffset)) return recorded(BSP_PIECES_OUT_OF_RANGE);

    const uint32_t result = BSP_VfsPiecesRead(pucRamBuff, file.ulPieceFileMemOffset + ulOffset, ulLen);
    if (result == kOk) *pulActLen = ulLen;
    return result;
}

uint32_t BSP_VfsPiecesFileDelete(const char *pcPieceName, uint32_t ulbDeleFlash)
{
    if (pcPieceName == nullptr) return recorded(BSP_PIECES_NOT_LOADED);
    const MutexGuard lock(g_ulSemPiece);
    if (!lock) return recorded(BSP_PIECES_LOCK_FAILED);
    return BSP_VfsPiecesFileDelete_Unlock(pcPieceName, ulbDeleFlash);
}

uint32_t BSP_VfsPiecesFileDelete_Unlock(const char *pcPieceName, uint32_t ulbDeleFlash)
{
    if (pcPieceName == nullptr) return recorded(BSP_PIECES_NOT_LOADED);

    uint32_t index = 0;
    if (BSP_VfsPiecesFileLookUp(pcPieceName, &index) != kOk) return kNotFound;
    const uint32_t result = remove_file(index);
    return result == kOk && ulbDeleFlash == 1 ? BSP_VfsPiecesMemToFlash() : result;
}
