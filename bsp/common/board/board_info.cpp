#include "bsp/board_info.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>
#include <cstdlib>

#include "bsp/support/bits.hpp"
#include "bsp/support/console.hpp"
#include "bsp/support/file.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;

BDIF_BoardInfo g_BDIF_BoardInfo;

namespace {

// The text of /proc/bdinfo.
constexpr size_t kTextSize = 25;
constexpr size_t kNumberStart = 13;
constexpr size_t kNumberEnd = 23;

// The fields that are read afresh for each question.
constexpr uint32_t kOffBoardBit = 22;
constexpr Bits kUnitRole{23, 24};
constexpr uint32_t kMaster = 1;
constexpr uint32_t kSlave = 2;

struct CachedField {
    uint32_t BDIF_BoardInfo::*member;
    Bits bits;
};

constexpr CachedField kCachedFields[] = {
    {&BDIF_BoardInfo::u32DdrMult, {0, 1}},     {&BDIF_BoardInfo::u32HasCpld, {2, 2}},
    {&BDIF_BoardInfo::u32IsMpu, {3, 3}},       {&BDIF_BoardInfo::u32BoardType, {4, 13}},
    {&BDIF_BoardInfo::u32FlashMult, {14, 15}}, {&BDIF_BoardInfo::u32SlotNum, {16, 21}},
    {&BDIF_BoardInfo::u32CpuNum, {25, 25}},    {&BDIF_BoardInfo::u32BomVer, {26, 28}},
    {&BDIF_BoardInfo::u32PcbVer, {29, 31}},
};

constexpr uint32_t kValidMark = 0xCC33AA55;

// Inside u32SlotNum.
constexpr Bits kSlot{0, 4};
constexpr Bits kSlotWithParity{0, 5};
constexpr uint32_t kParityBit = 5;

bool has_odd_parity(uint32_t bits)
{
    return std::popcount(bits) % 2 == 1;
}

/// strtoul() as the board does it, on every target: a number beyond 32 bits saturates.
uint32_t parse_word(const char *text)
{
    return static_cast<uint32_t>(std::min<int64_t>(std::strtoll(text, nullptr, 0), UINT32_MAX));
}

uint32_t cached_value(const uint32_t &member)
{
    return BDIF_CheckBoardInfoPara() != 0 ? member : kUnreadable;
}

uint32_t cached_flag(const uint32_t &member)
{
    if (BDIF_CheckBoardInfoPara() == 0) return kUnreadable;
    return member != 0 ? 1 : 0;
}

}  // namespace

uint32_t BDIF_GetBdInfoValue(uint32_t *pu32BdInfo)
{
    if (pu32BdInfo == nullptr) return kFailed;

    const File file = File::open("/proc/bdinfo", O_RDWR);
    if (!file) return fail_with_line("error open device\r");
    char text[kTextSize] = {};
    if (file.read(text, sizeof text) < 0) return fail_with_line("get  data error ");
    text[kNumberEnd] = '\0';
    *pu32BdInfo = parse_word(text + kNumberStart);
    return kOk;
}

uint32_t BDIF_CheckBoardInfoPara()
{
    const std::atomic_ref mark(g_BDIF_BoardInfo.u32IsValid);
    if (mark.load(std::memory_order_acquire) == kValidMark) return 1;

    uint32_t word = 0;
    if (BDIF_GetBdInfoValue(&word) != kOk) return 0;
    for (const CachedField &field : kCachedFields) g_BDIF_BoardInfo.*field.member = field.bits.of(word);
    mark.store(kValidMark, std::memory_order_release);
    return 1;
}

uint32_t BDIF_GetDdrMult()
{
    return cached_value(g_BDIF_BoardInfo.u32DdrMult);
}

uint32_t BDIF_HasCpld()
{
    return cached_flag(g_BDIF_BoardInfo.u32HasCpld);
}

uint32_t BDIF_IsMpu()
{
    return cached_flag(g_BDIF_BoardInfo.u32IsMpu);
}

uint32_t BDIF_GetBoardType()
{
    return cached_value(g_BDIF_BoardInfo.u32BoardType);
}

uint32_t BDIF_GetFlashMult()
{
    return cached_value(g_BDIF_BoardInfo.u32FlashMult);
}

uint32_t BDIF_GetCpuNum()
{
    return cached_value(g_BDIF_BoardInfo.u32CpuNum);
}

uint32_t BDIF_GetBomVer()
{
    return cached_value(g_BDIF_BoardInfo.u32BomVer);
}

uint32_t BDIF_GetPcbVer()
{
    return cached_value(g_BDIF_BoardInfo.u32PcbVer);
}

uint32_t BDIF_GetSlotNum()
{
    if (BDIF_CheckBoardInfoPara() == 0) return kUnreadable;
    const uint32_t field = kSlotWithParity.of(g_BDIF_BoardInfo.u32SlotNum);
    return has_odd_parity(field) ? kSlot.of(field) : kUnreadable;
}

void BDIF_SetSlotNum(uint32_t u32SlotNum)
{
    if (BDIF_CheckBoardInfoPara() == 0) return;
    const uint32_t slot = kSlot.of(u32SlotNum);
    g_BDIF_BoardInfo.u32SlotNum = with_bit(slot, kParityBit, !has_odd_parity(slot));
}

uint32_t BDIF_IsOnBoard()
{
    uint32_t word = 0;
    if (BDIF_GetBdInfoValue(&word) != kOk) return kUnreadable;
    return has_bit(word, kOffBoardBit) ? 0 : 1;
}

uint32_t BDIF_GetMasterSlave(uint32_t *pu32XPB0, uint32_t *pu32XPB1)
{
    uint32_t word = 0;
    if (pu32XPB0 == nullptr || pu32XPB1 == nullptr || BDIF_GetBdInfoValue(&word) != kOk) return kFailed;
    *pu32XPB0 = kUnitRole.of(word) == kMaster ? 1 : 0;
    *pu32XPB1 = kUnitRole.of(word) == kSlave ? 1 : 0;
    return kOk;
}

void BDIF_PrintfBoardinfo()
{
    if (BDIF_CheckBoardInfoPara() == 0) {
        puts("\r\nBoard info Error\r");
        return;
    }
    const BDIF_BoardInfo &info = g_BDIF_BoardInfo;
    printf("\r\n Board Info");
    printf("\r\n IsValid    : 0x%x", info.u32IsValid);
    printf("\r\n DdrMult    : 0x%x", info.u32DdrMult);
    printf("\r\n HasCpld    : 0x%x", info.u32HasCpld);
    printf("\r\n IsMpu      : 0x%x", info.u32IsMpu);
    printf("\r\n BoardType  : 0x%x", info.u32BoardType);
    printf("\r\n FlashMult  : 0x%x", info.u32FlashMult);
    printf("\r\n CpuNum     : 0x%x", info.u32CpuNum);
    printf("\r\n BomVer     : 0x%x", info.u32BomVer);
    printf("\r\n PcbVer     : 0x%x", info.u32PcbVer);
    printf("\r\n SlotNum    : 0x%x", info.u32SlotNum);
    printf("\r\n OnBoard    : 0x%x", BDIF_IsOnBoard());

    uint32_t master = 0;
    uint32_t slave = 0;
    BDIF_GetMasterSlave(&master, &slave);
    printf("\r\n Master :0x%x  Slave: 0x%x \r\n\r\n", master, slave);
}

void BDIF_PrintfVersion() {}
