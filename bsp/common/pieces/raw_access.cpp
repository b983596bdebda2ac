// Access to the RAM image by image offset.
#include <cstring>

#include "bsp/common/pieces/store.hpp"

using namespace bsp;
using namespace bsp::pieces;

namespace {

uint32_t check_range(const char *operation, const void *buffer, uint32_t offset, uint32_t length)
{
    if (buffer == nullptr || g_pucPieceBuff.empty()) return recorded(BSP_PIECES_NOT_LOADED);

    const bool inside = offset >= sizeof(PIECES_HEAD_S) && uint64_t{offset} + length <= g_pucPieceBuff.size();
    BSP_Print(0, 0,
              inside ? "\r\n %s :: pucRamBuff :0x%X, Offset :0x%X, Len :0x%X!"
                     : "\r\n %s :: Length error, pucRamBuff :0x%X, Offset :0x%X, Len :0x%X!",
              operation, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(buffer)), offset, length);
    return inside ? kOk : recorded(BSP_PIECES_OUT_OF_RANGE);
}

uint32_t copy_in(const char *operation, uint32_t offset, const uint8_t *bytes, uint32_t length)
{
    const uint32_t result = check_range(operation, bytes, offset, length);
    if (result == kOk) std::memmove(g_pucPieceBuff.data() + offset, bytes, length);
    return result;
}

}  // namespace

uint32_t BSP_VfsPiecesRead(uint8_t *pucRamBuff, uint32_t ulOffset, uint32_t ulLen)
{
    const uint32_t result = check_range("BSP_VfsPiecesRead", pucRamBuff, ulOffset, ulLen);
    if (result == kOk) std::memmove(pucRamBuff, g_pucPieceBuff.data() + ulOffset, ulLen);
    return result;
}

uint32_t BSP_VfsPiecesMemWrite(uint32_t ulOffset, const uint8_t *pucRamBuff, uint32_t ulLen)
{
    return copy_in("BSP_VfsPiecesMemWrite", ulOffset, pucRamBuff, ulLen);
}

uint32_t BSP_VfsPiecesWrite(uint32_t ulOffset, const uint8_t *pucRamBuff, uint32_t ulLen)
{
    const uint32_t result = copy_in("BSP_VfsPiecesWrite", ulOffset, pucRamBuff, ulLen);
    return result != kOk ? result : BSP_VfsPiecesMemToFlash();
}
