#include "bsp/digest.h"

namespace {

int value_of(uint8_t digit)
{
    return digit <= '9' ? digit - '0' : digit - 'a' + 10;
}

}  // namespace

void Drv_DataCovertChar(const uint8_t *pucInput, uint8_t ucInputLen, uint8_t *pucOutput)
{
    constexpr char kDigits[] = "0123456789abcdef";
    if (pucInput == nullptr || pucOutput == nullptr) return;

    for (size_t i = 0; i < ucInputLen; ++i) {
        pucOutput[2 * i] = kDigits[pucInput[i] / 16];
        pucOutput[2 * i + 1] = kDigits[pucInput[i] % 16];
    }
}

void Drv_CharCovertData(const uint8_t *pucInput, uint8_t ucOutLen, uint8_t *pucOutput)
{
    if (pucInput == nullptr || pucOutput == nullptr) return;

    for (size_t i = 0; i < ucOutLen / 2; ++i) {
        pucOutput[i] = static_cast<uint8_t>(value_of(pucInput[2 * i]) * 16 + value_of(pucInput[2 * i + 1]));
    }
}
