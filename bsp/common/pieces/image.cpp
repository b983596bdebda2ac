#include "bsp/common/pieces/image.hpp"

#include <algorithm>
#include <cstring>

#include "bsp/common/pieces/store.hpp"
#include "bsp/crc.h"

using namespace bsp;
using namespace bsp::pieces;

namespace {

constexpr uint32_t kValidFlag = 0x59A2D6CF;

uint32_t crc_of(const uint8_t *image, uint32_t size)
{
    return BSP_Crc16Cal(image + sizeof(PIECES_HEAD_S), size - sizeof(PIECES_HEAD_S));
}

bool has_name_of_its_own(const PIECES_FILE_DES &file, const PIECES_FILE_DES *first)
{
    return std::memchr(file.ulPieceFileName, '\0', kNameBytes) != nullptr &&
           std::none_of(first, &file, [&](const PIECES_FILE_DES &earlier) {
               return std::strcmp(earlier.ulPieceFileName, file.ulPieceFileName) == 0;
           });
}

}  // namespace

std::span<PIECES_FILE_DES> Table::files()
{
    return {descriptors, std::min<uint32_t>(head.ulPieceFileDesIndexNext, kMaxFiles)};
}

bool Table::tagged() const
{
    return std::memcmp(head.ucPieceFileVer, "PFS", 3) == 0;
}

bool Table::sound(size_t image_size)
{
    if (!tagged()) return true;
    if (head.ulPieceFileDesIndexNext > kMaxFiles || head.ulPieceFileMax > kMaxFiles ||
        head.ulPpieceFileNameLength > kNameBytes) {
        return false;
    }

    uint64_t used = sizeof(Table);
    for (const PIECES_FILE_DES &file : files()) {
        if (file.ulUsedFlag != kInUse || file.ulPieceFileMemOffset != used ||
            file.ulPieceFileSize % kUnitBytes != 0 || !has_name_of_its_own(file, descriptors)) {
            return false;
        }
        used += file.ulPieceFileSize;
    }
    return head.ulPieceContentUsedOffset == used && used + head.ulPieceFileMaxLength == image_size;
}

void Table::format(uint32_t main_address, uint32_t backup_address, std::span<uint8_t> image)
{
    constexpr uint32_t kContentOffset = sizeof(Table);
    const auto image_size = static_cast<uint32_t>(image.size());
    head = {
        "PFS1.1",
        main_address,
        backup_address,
        image_size,
        kMaxFiles,
        kUnitBytes,
        kNameBytes,
        offsetof(Table, head),
        offsetof(Table, descriptors),
        kContentOffset,
        kContentOffset,
        image_size - kContentOffset,
        0,
    };
    std::ranges::fill(descriptors, PIECES_FILE_DES{});
    std::ranges::fill(image.subspan(kContentOffset), 0);
}

void BSP_VfsPieceSet(uint8_t *pucAddr, uint32_t ulSize)
{
    if (pucAddr == nullptr || ulSize < sizeof(PIECES_HEAD_S)) return;

    auto &area = *reinterpret_cast<PIECES_HEAD_S *>(pucAddr);
    area.ulCrc = crc_of(pucAddr, ulSize);
    area.ulPieceSize = ulSize;
    area.ulValidFlag = kValidFlag;
}

uint32_t BSP_VfsPieceCheck(const uint8_t *pucAddr, uint32_t ulSize, uint32_t *pulCrc)
{
    if (pucAddr == nullptr || pulCrc == nullptr) return recorded(BSP_PIECES_NOT_LOADED);
    if (ulSize < sizeof(PIECES_HEAD_S)) return recorded(BSP_PIECES_OUT_OF_RANGE);

    const auto &area = *reinterpret_cast<const PIECES_HEAD_S *>(pucAddr);
    if (area.ulValidFlag != kValidFlag) return recorded(BSP_PIECES_BAD_FLAG);

    const uint32_t crc = crc_of(pucAddr, ulSize);
    if (crc != area.ulCrc) {
        printf("\r\nusCrcCheck = 0x%x;pstPieceHead->ulCrc = 0x%x", crc, uint32_t{area.ulCrc});
        return recorded(BSP_PIECES_BAD_CRC);
    }
    *pulCrc = crc;
    return kOk;
}
