// Listings of the file tables.
#include <cstring>

#include "bsp/common/pieces/store.hpp"
#include "bsp/support/buffer.hpp"
#include "bsp/support/mutex_guard.hpp"

using namespace bsp;
using namespace bsp::pieces;

namespace {

/// The texts of one table's listing.
struct Listing {
    const char *title;  ///< may take the number of files
    const char *row;
    const char *end = "";
    const char *no_memory = "";
    const char *unreadable = "";
    bool stops_at_erased_table = false;
};

constexpr const char *kLongRow =
    "\n\r\n\r NO     : %ld"
    "\n\r Name   : %s"
    "\n\r Size   : %ld"
    "\n\r Offset : 0x%lx"
    "\n\r Flag   : %s";
constexpr const char *kMainUnreadable = "\n\r\n\r MainArea FlashRead Fail";
constexpr const char *kBackupUnreadable = "\n\r\n\r BackupArea FlashRead Fail";

constexpr Listing kShowMain{
    .title = "\r\n************************MainArea*****************************",
    .row = kLongRow,
    .no_memory = "\r\n VfsPiecesFileShow malloc buffer0 ERROR \r\n ",
    .unreadable = kMainUnreadable,
};
constexpr Listing kShowBackup{
    .title = "\r\n************************BackupArea*****************************",
    .row = kLongRow,
    .no_memory = "\r\n VfsPiecesFileShow malloc buffer1 ERROR  \r\n ",
    .unreadable = kBackupUnreadable,
};
constexpr Listing kDebugMain{
    .title = "\r\n\r\n************************MainArea pFileHead->ulPieceFileDesIndexNext=%d******\r\n",
    .row = "\r\n--+--MainArea NO=%ld, name=%s, size=%ld, offset=0x%lx, flag=%s\r\n",
    .end = "\r\n************************************************************",
    .no_memory = "\r\n BSP_VfsPiecesFileDebug malloc buffer0 ERROR \r\n ",
    .unreadable = kMainUnreadable,
    .stops_at_erased_table = true,
};
constexpr Listing kDebugBackup{
    .title = "\r\n************************BackupArea pFileHead->ulPieceFileDesIndexNext =%d******\r\n",
    .row = "\r\n--+--BackupArea NO=%ld, name=%s, size=%ld, offset=0x%lx, flag=%s\r\n",
    .end = "\r\n************************************************************\r\n\r",
    .no_memory = "\r\n BSP_VfsPiecesFileDebug malloc buffer1 ERROR  \r\n ",
    .unreadable = kBackupUnreadable,
    .stops_at_erased_table = true,
};
constexpr Listing kDebugMemory{
    .title = "\r\n\r\n************************Mem g_pstPieceFileHead->ulPieceFileDesIndexNext=%d******",
    .row = "\r\n--+--Mem NO=%ld, name=%s, size=%ld, offset=0x%lx, flag=%s\r\n",
};

/// These return whether the dump goes on.
bool print_table(Table &table, const Listing &listing)
{
    constexpr uint32_t kErased = 0xFFFFFFFF;
    const uint32_t count = table.head.ulPieceFileDesIndexNext;
    printf(listing.title, count);
    if (listing.stops_at_erased_table && count == kErased) return false;

    for (const PIECES_FILE_DES &file : table.files()) {
        char name[kNameBytes] = {};
        std::memcpy(name, file.ulPieceFileName, sizeof name - 1);
        printf(listing.row, as_long(&file - table.descriptors), name, as_long(file.ulPieceFileSize),
               as_ulong(file.ulPieceFileMemOffset), file.ulUsedFlag == kInUse ? "USED" : "DELETED");
    }
    printf("%s", listing.end);
    return true;
}

/// Takes no lock, so the store may be placed anew while the copy is read: the copy's size is the buffer's.
bool print_copy(uint32_t address, const Listing &listing)
{
    const Buffer image(g_ulPieceSize);
    if (!image) {
        printf("%s", listing.no_memory);
        return false;
    }

    uint32_t crc = 0;
    const bool good = image.size() >= sizeof(Table) && read_copy(address, image.span()) == kOk &&
                      BSP_VfsPieceCheck(image.data(), static_cast<uint32_t>(image.size()), &crc) == kOk;
    if (good) return print_table(Table::of(image.span()), listing);
    printf("%s", listing.unreadable);
    return true;
}

}  // namespace

void BSP_VfsPiecesFileShow()
{
    if (g_ulPieceSize == 0) {
        printf("\r\n BSP_VfsPiecesFileShow malloc zero memory ERROR \r\n ");
    } else if (print_copy(g_ulPieceAddrMain, kShowMain)) {
        print_copy(g_ulPieceAddrSpare, kShowBackup);
    }
}

void BSP_VfsPiecesFileDebug()
{
    if (print_copy(g_ulPieceAddrMain, kDebugMain)) print_copy(g_ulPieceAddrSpare, kDebugBackup);
}

void BSP_VfsPiecesFileDebugMem()
{
    const MutexGuard lock(g_ulSemPiece);
    if (lock && open_table != nullptr) print_table(*open_table, kDebugMemory);
}
