// The two searches of BoardCfgDbItem lists.
#include <algorithm>

#include "bsp/board_config.h"
#include "bsp/support/bits.hpp"

namespace {

constexpr uint32_t kEndKey = 0xFFFFFFFF;
constexpr bsp::Bits kType{0, 11};
constexpr bsp::Bits kVersion{12, 31};

uint32_t highest_version(const BoardCfgDbItem *list, uint32_t type)
{
    uint32_t highest = 0;
    for (const BoardCfgDbItem *row = list; row->pItemData != nullptr; ++row) {
        if (kType.of(row->u32Key) == type) highest = std::max(highest, kVersion.of(row->u32Key));
    }
    return highest;
}

}  // namespace

void *BCDB_GetBoardCfgDB(const BoardCfgDbItem *pDbData, uint32_t u32Key)
{
    if (pDbData == nullptr) return nullptr;

    const uint32_t version = std::min(kVersion.of(u32Key), highest_version(pDbData, kType.of(u32Key)));
    const uint32_t wanted = kVersion.replaced(u32Key, version);
    for (const BoardCfgDbItem *row = pDbData; row->pItemData != nullptr; ++row) {
        if (row->u32Key == wanted) return row->pItemData;
    }
    return pDbData->pItemData;
}

void *BCDB_GetBoardCfgDBEndByKey(const BoardCfgDbItem *pDbData, uint32_t u32Key)
{
    if (pDbData == nullptr) return nullptr;

    const BoardCfgDbItem *row = pDbData;
    while (row->u32Key != u32Key && row->u32Key != kEndKey) ++row;
    return row->pItemData;
}
