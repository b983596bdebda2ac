#include <span>

#include "bsp/flash.h"
#include "bsp/support/buffer.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;

namespace {

uint64_t offset_of(const uint8_t *flash_address)
{
    return static_cast<uint64_t>(static_cast<int32_t>(reinterpret_cast<intptr_t>(flash_address)));
}

uint32_t get_feature(uint32_t feature, uint32_t *value, uint64_t size_unit)
{
    if (value == nullptr) return kFailed;

    constexpr uint32_t kMostChips = 2;
    const Buffer<FlashInfoData> room(kMostChips);
    if (!room) return kFailed;
    const std::span chips(room.data(), FLASH_GetFlashInfo(room.data(), kMostChips));
    if (chips.empty()) return kOk;

    uint64_t total_bytes = 0;
    for (const FlashInfoData &chip : chips) total_bytes += chip.u64FlashSize;

    switch (feature) {
        case FLASH_FEATURE_BASEADDR: *value = static_cast<uint32_t>(chips[0].u64FlashBaseAddress); return kOk;
        case FLASH_FEATURE_SIZE: *value = static_cast<uint32_t>(total_bytes / size_unit); return kOk;
        case FLASH_FEATURE_BLOCKSIZE: *value = chips[0].u32FlashBlockSize; return kOk;
        default: return kFailed;
    }
}

}  // namespace

uint32_t FLASH_AdaptFlashRead(uint8_t *pucDst, const uint8_t *pucSrc, uint32_t ulLen)
{
    return FLASH_ReadFlash(offset_of(pucSrc), pucDst, ulLen);
}

uint32_t FLASH_AdaptFlashWrite(uint8_t *pucDst, const uint8_t *pucSrc, uint32_t ulLen)
{
    return FLASH_WriteFlash(offset_of(pucDst), pucSrc, ulLen);
}

uint32_t FLASH_AdaptFlashWriteDirect(uint8_t *pucDst, const uint8_t *pucSrc, uint32_t ulLen)
{
    return FLASH_DirectWriteFlash(offset_of(pucDst), pucSrc, ulLen);
}

uint32_t FLASH_AdaptFlashErase(uint8_t *pucDst, uint32_t ulLen)
{
    return FLASH_EraseFlash(offset_of(pucDst), ulLen);
}

uint32_t FLASH_FeatureGet(uint32_t ulFeatureType, uint32_t *pulValue)
{
    constexpr uint64_t kMebibyte = 0x100000;
    return get_feature(ulFeatureType, pulValue, kMebibyte);
}

uint32_t FLASH_FeatureGet_wanlmc(uint32_t ulFeatureType, uint32_t *pulValue)
{
    return get_feature(ulFeatureType, pulValue, 1);
}

void FLASH_AdaptInit() {}
