// The two flash copies: where they lie, how they are written, and their repair at start-up.
#include <algorithm>
#include <cstring>

#include "bsp/common/pieces/store.hpp"
#include "bsp/flash.h"
#include "bsp/os.h"
#include "bsp/support/buffer.hpp"

using namespace bsp;
using namespace bsp::pieces;

uint32_t pieces::g_ulPieceAddrMain = 0;
uint32_t pieces::g_ulPieceAddrSpare = 0;
uint32_t pieces::g_ulPieceSize = 0;
std::span<uint8_t> pieces::g_pucPieceBuff;
Table *pieces::open_table = nullptr;

namespace {

constexpr uint32_t kPauseMs = 10;
constexpr uint32_t kInfoOneCopyRepaired = 0x81041001;
constexpr uint32_t kInfoBothCopiesRewritten = 0x81041002;

uint32_t g_ulPieceFlashType = 0;
bool backup_is_bad = false;

/// What loading one copy gave.
struct Loaded {
    bool was_read;
    uint32_t result;
    uint32_t crc = 0;

    [[nodiscard]] bool good() const { return result == kOk; }
};

Loaded load(uint32_t address, std::span<uint8_t> image)
{
    if (const uint32_t result = read_copy(address, image); result != kOk) return {false, result};

    uint32_t crc = 0;
    uint32_t result = BSP_VfsPieceCheck(image.data(), static_cast<uint32_t>(image.size()), &crc);
    if (result == kOk && !Table::of(image).sound(image.size())) result = recorded(BSP_PIECES_OUT_OF_RANGE);
    return {true, result, crc};
}

/// Writes one copy and pauses.
uint32_t write_copy(uint32_t address)
{
    const auto write = g_ulPieceFlashType == FLASH_NOR ? FLASH_WritePieceFlash : FLASH_WriteFlash;
    const uint32_t result = write(address, g_pucPieceBuff.data(), g_pucPieceBuff.size());
    if (address == g_ulPieceAddrSpare) backup_is_bad = result != kOk;
    BSP_taskDelay(kPauseMs);
    return recorded(result);
}

void stamp_and_pause()
{
    BSP_VfsPieceSet(g_pucPieceBuff.data(), static_cast<uint32_t>(g_pucPieceBuff.size()));
    BSP_taskDelay(kPauseMs);
}

uint32_t repair(uint32_t address)
{
    BSP_taskDelay(kPauseMs);
    const uint32_t result = write_copy(address);
    if (result == kOk) recorded(kInfoOneCopyRepaired);
    return result;
}

/// Neither copy checks: the first start on erased flash, or damage. What the main copy holds is kept if its
/// table is sound.
void salvage()
{
    Table &table = Table::of(g_pucPieceBuff);
    if (!table.sound(g_pucPieceBuff.size())) {
        table.format(g_ulPieceAddrMain, g_ulPieceAddrSpare, g_pucPieceBuff);
        // The next start would salvage a half-written main copy, unless it finds a good backup.
        backup_is_bad = true;
        return;
    }
    stamp_and_pause();
    write_copy(g_ulPieceAddrMain);
    write_copy(g_ulPieceAddrSpare);
    recorded(kInfoBothCopiesRewritten);
}

uint32_t unload(uint32_t result)
{
    free_wiped(g_pucPieceBuff);
    g_pucPieceBuff = {};
    open_table = nullptr;
    return recorded(result);
}

bool allocate_image()
{
    if (g_pucPieceBuff.size() == g_ulPieceSize) return true;

    unload(kOk);
    Buffer image(g_ulPieceSize);
    if (image) g_pucPieceBuff = {image.release(), g_ulPieceSize};
    return !g_pucPieceBuff.empty();
}

}  // namespace

uint32_t pieces::read_copy(uint32_t address, std::span<uint8_t> image)
{
    const auto read = g_ulPieceFlashType == FLASH_NOR ? FLASH_ReadPieceFlash : FLASH_ReadFlash;
    return read(address, image.data(), image.size());
}

uint32_t pieces::BSP_VfsPiecesMemToFlash()
{
    if (g_pucPieceBuff.empty()) return recorded(BSP_PIECES_NOT_LOADED);
    stamp_and_pause();

    // The only good copy must not be the one that is overwritten first.
    uint32_t first = g_ulPieceAddrMain;
    uint32_t second = g_ulPieceAddrSpare;
    if (backup_is_bad) std::swap(first, second);

    const uint32_t result = write_copy(first);
    return result != kOk ? result : write_copy(second);
}

uint32_t pieces::BSP_VfsPiecesAreaInit()
{
    if (g_ulPieceSize < sizeof(Table) || !allocate_image()) return unload(BSP_PIECES_NO_MEMORY);
    const Buffer other(g_ulPieceSize);
    if (!other) return unload(BSP_PIECES_NO_MEMORY);
    backup_is_bad = false;

    const Loaded main = load(g_ulPieceAddrMain, g_pucPieceBuff);
    if (!main.good()) {
        printf(main.was_read ? "\r\nBSP_VfsPieceCheck mainArea fail!  ulRet = 0x%x"
                             : "\r\nFLASH_ReadFlash(main) fail! ulRet = 0x%x",
               main.result);
    }

    const Loaded backup = load(g_ulPieceAddrSpare, other.span());
    if (main.good()) {
        if (backup.good()) return backup.crc == main.crc ? kOk : repair(g_ulPieceAddrSpare);
        printf(backup.was_read ? "\r\nBSP_VfsPieceCheck BackupArea fail! ulRet = 0x%x"
                               : "\r\nFLASH_ReadFlash(back) fail! ulRet = 0x%x",
               backup.result);
        return repair(g_ulPieceAddrSpare);
    }
    if (backup.good()) {
        std::ranges::copy(other.span(), g_pucPieceBuff.begin());
        return repair(g_ulPieceAddrMain);
    }

    printf(backup.was_read ? "\r\nBSP_VfsPieceCheck mainArea&BackupArea fail! ulRet = 0x%x"
                           : "\r\nFLASH_ReadFlash(backup1) fail! ulRet = 0x%x",
           backup.result);
    // A copy that could not be read may well be good, so nothing is written over it.
    if (!backup.was_read) return unload(backup.result);
    if (!main.was_read) return unload(main.result);
    salvage();
    return kOk;
}

uint32_t BSP_VfsPicecFlashTypeSet(uint32_t ulPicecFlashType)
{
    if (ulPicecFlashType != FLASH_NOR && ulPicecFlashType != FLASH_NAND) {
        return fail_with("\r\nPiece set flash type fail");
    }
    g_ulPieceFlashType = ulPicecFlashType;
    return kOk;
}

uint32_t BSP_VfsPicecFlashTypeGet()
{
    return g_ulPieceFlashType;
}

void BSP_VfsPiecesConfig(uint32_t ulPieceAddr, uint32_t ulSize)
{
    g_ulPieceSize = ulSize / 2;
    g_ulPieceAddrMain = ulPieceAddr;
    g_ulPieceAddrSpare = ulPieceAddr + g_ulPieceSize;
}
