// The backplane's EEPROM, whose four pages are I2C devices of their own.
#include <algorithm>
#include <iterator>

#include "bsp/eeprom.h"
#include "bsp/sms/frame.h"
#include "bsp/support/status.hpp"

using namespace bsp;

uint32_t g_u32BackplanE2promDevId[] = {0xD1, 0xD8, 0xD9, 0xDA};

namespace {

constexpr uint32_t kPageSize = 256;
constexpr uint32_t kSize = kPageSize * std::size(g_u32BackplanE2promDevId);

template <typename Byte, typename Transfer>
uint32_t transfer_by_pages(uint32_t address, Byte *bytes, uint32_t remaining, Transfer transfer)
{
    if (bytes == nullptr || address > kSize || remaining > kSize - address) return kFailed;

    while (remaining != 0) {
        const uint32_t key = g_u32BackplanE2promDevId[address / kPageSize];
        const uint32_t offset = address % kPageSize;
        const uint32_t count = std::min(remaining, kPageSize - offset);
        uint32_t transferred = 0;
        if (transfer(key, offset, bytes, count, &transferred) != kOk) return kFailed;
        address += count;
        bytes += count;
        remaining -= count;
    }
    return kOk;
}

}  // namespace

uint32_t BSPSMS_ReadBackplanE2prom(uint32_t ulStartAddr, uint8_t *pucData, uint32_t ulLen)
{
    return transfer_by_pages(ulStartAddr, pucData, ulLen, EEPROM_Read);
}

uint32_t BSPSMS_WriteBackplanE2prom(uint32_t ulStartAddr, const uint8_t *pucData, uint32_t ulLen)
{
    return transfer_by_pages(ulStartAddr, pucData, ulLen, EEPROM_Write);
}
