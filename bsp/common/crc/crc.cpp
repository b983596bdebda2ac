#include "bsp/crc.h"

#include <limits>
#include <span>

#include "bsp/support/bits.hpp"

using namespace bsp;

uint16_t crc_tab[256] = {};
uint32_t crc32_tab[256] = {};

namespace {

/// The remainder of one byte, divided highest bit first.
template <typename Word>
Word remainder_of(uint32_t byte, Word polynomial)
{
    constexpr int kWidth = std::numeric_limits<Word>::digits;
    auto value = static_cast<Word>(byte << (kWidth - 8));
    for (int step = 0; step < 8; ++step) {
        value = static_cast<Word>(value << 1 ^ (has_bit(value, kWidth - 1) ? polynomial : 0));
    }
    return value;
}

uint32_t reflected(uint32_t value, uint32_t width)
{
    uint32_t result = 0;
    for (uint32_t i = 0; i < width && i < 32; ++i) {
        if (has_bit(value, i)) result |= bit(width - 1 - i);
    }
    return result;
}

}  // namespace

void data_reflect(uint32_t dwReflect, uint32_t dwDataWidth, uint32_t *pdwReflect)
{
    if (pdwReflect != nullptr) *pdwReflect = reflected(dwReflect, dwDataWidth);
}

void init_crc_tabl()
{
    for (uint32_t i = 0; i < std::size(crc_tab); ++i) crc_tab[i] = remainder_of<uint16_t>(i, 0x1021);
}

void init_crc32_tabl()
{
    for (uint32_t i = 0; i < std::size(crc32_tab); ++i) {
        crc32_tab[i] = reflected(remainder_of<uint32_t>(reflected(i, 8), 0x04C11DB7), 32);
    }
}

void BSP_CrcInit()
{
    init_crc_tabl();
    init_crc32_tabl();
}

void make_crc_checksume(const uint8_t *buffer, uint32_t length, uint16_t *checksum)
{
    if (checksum == nullptr) return;

    uint16_t crc = *checksum;
    for (const uint8_t byte : std::span(buffer, length))
        crc = low_half(crc << 8) ^ crc_tab[high_byte(crc) ^ byte];
    *checksum = crc;
}

uint16_t BSP_Crc16Cal(const void *pData, uint32_t ulLen)
{
    uint16_t crc = 0;
    make_crc_checksume(static_cast<const uint8_t *>(pData), ulLen, &crc);
    return crc;
}

uint32_t BSP_Crc32Cal(const void *pData, uint32_t ulLen)
{
    if (pData == nullptr) return 0;

    uint32_t crc = 0;
    for (const uint8_t byte : std::span(static_cast<const uint8_t *>(pData), ulLen)) {
        crc = (crc << 8 | byte) ^ crc32_tab[crc >> 24];
    }
    return crc;
}
