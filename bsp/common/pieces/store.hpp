// The store's state, and the way between its RAM image and the two flash copies.
#pragma once

#include <cstdint>
#include <span>

#include "bsp/common/pieces/image.hpp"
#include "bsp/debug.h"
#include "bsp/pieces.h"
#include "bsp/support/console.hpp"
#include "bsp/support/mutex_guard.hpp"

namespace bsp::pieces {

extern uint32_t g_ulPieceAddrMain;
extern uint32_t g_ulPieceAddrSpare;
extern uint32_t g_ulPieceSize;  ///< of one copy

/// The RAM image; empty while the store is not loaded.
extern std::span<uint8_t> g_pucPieceBuff;

/// The image's table, once BSP_VfsPiecesFileInit() has opened it.
extern Table *open_table;

/// The store lock. A start loads the store anew under it, so an operation looks at what is loaded only while
/// it holds the lock. The first start comes before any user, and creates the lock once the table is open.
class StoreLock {
public:
    StoreLock() : guard_(g_ulSemPiece) {}

    /// Whether a lock exists that could not be taken.
    [[nodiscard]] bool failed() const { return !guard_ && g_ulSemPiece != nullptr; }

    /// 0 when the lock is held and the image is loaded, else the result of an operation that needs both.
    /// A store that is not loaded says so even when the lock could not be taken: callers have always been
    /// told that first.
    [[nodiscard]] uint32_t loaded() const
    {
        if (g_pucPieceBuff.empty()) return BSP_PIECES_NOT_LOADED;
        return guard_ ? kOk : BSP_PIECES_LOCK_FAILED;
    }

private:
    MutexGuard guard_;
};

uint32_t read_copy(uint32_t address, std::span<uint8_t> image);

/// Loads the image and repairs the copies.
uint32_t BSP_VfsPiecesAreaInit();

/// Stamps the image and writes both copies.
uint32_t BSP_VfsPiecesMemToFlash();

/// Hands a result other than 0 to the error record, and passes it on.
inline uint32_t recorded(uint32_t result, Place at = Place::here())
{
    if (result != kOk) BSP_ApiErrRec(at.file, static_cast<uint32_t>(at.line), result);
    return result;
}

}  // namespace bsp::pieces
