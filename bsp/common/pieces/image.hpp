// The format of the image, which is the same in RAM and on flash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "bsp/support/byte_order.hpp"

namespace bsp::pieces {

using Word = BigEndian<uint32_t>;

constexpr uint32_t kMaxFiles = 256;
constexpr uint32_t kNameBytes = 64;
constexpr uint32_t kUnitBytes = 32;
constexpr uint32_t kInUse = 0x722;
constexpr uint32_t kFreed = 0x1979;

struct PIECES_HEAD_S {
    Word ulValidFlag;
    Word ulCrc;  ///< CRC-16 of everything behind this head
    Word ulPieceSize;
    Word ulResv1;
};

struct PIECES_FILE_HEAD {
    char ucPieceFileVer[64];
    Word ulPieceMainAddrBase;
    Word ulPieceSpareAddrBase;
    Word ulPicecSize;
    Word ulPieceFileMax;
    Word ulPieceUnitSize;
    Word ulPpieceFileNameLength;
    Word ulPieceHeadOffset;
    Word ulPieceFileDesOffset;
    Word ulPieceContenOffset;
    Word ulPieceContentUsedOffset;  ///< where the next file will begin
    Word ulPieceFileMaxLength;      ///< free bytes
    Word ulPieceFileDesIndexNext;   ///< the number of files
};

struct PIECES_FILE_DES {
    char ulPieceFileName[kNameBytes];
    Word ulPieceFileSize;  ///< the allocation
    Word ulPieceFileMemOffset;
    Word ulUsedFlag;
};

/// The start of an image. The contents follow without gaps, in the order of the descriptors.
struct Table {
    PIECES_HEAD_S area;
    PIECES_FILE_HEAD head;
    PIECES_FILE_DES descriptors[kMaxFiles];

    /// Lays the table over an image that is at least as large.
    static Table &of(std::span<uint8_t> image) { return *reinterpret_cast<Table *>(image.data()); }

    /// The descriptors of the files, however large the stored count is.
    std::span<PIECES_FILE_DES> files();

    [[nodiscard]] bool tagged() const;

    /// Whether the table can be trusted to stay inside an image of that size. One without a tag is empty.
    bool sound(size_t image_size);

    /// Empties the table of `image`, which it begins, and clears the contents: both copies are written whole,
    /// and a file may have held a secret.
    void format(uint32_t main_address, uint32_t backup_address, std::span<uint8_t> image);
};

static_assert(offsetof(Table, head) == 0x10 && offsetof(Table, descriptors) == 0x80 &&
              sizeof(Table) == 0x4C80);

}  // namespace bsp::pieces
