// The records and version strings that the boot loader shares through the parameter window.
#include "bsp/boot_records.h"

#include "bsp/cpld.h"
#include "bsp/os.h"
#include "bsp/support/console.hpp"
#include "bsp/support/status.hpp"
#include "bsp/support/window.hpp"

using namespace bsp;

BOOTINFO *g_pstBootParaFlag;
SearchPktLog *g_u32SearchPktCnt;

namespace {

// Places in the window.
constexpr int kBootInfoAt = 0x0C48;
constexpr int kSearchLogAt = 0x0CD8;
constexpr int kBootRomVersionAt[] = {0x94F8, 0x9500};
constexpr uint32_t kVersionBytes = 8;

// Places in a record.
constexpr uint32_t kChecksum = offsetof(BOOTINFO, u32Checksum);
constexpr uint32_t kLoadFailTimes = offsetof(BOOTINFO, u32LoadFailTimes);
constexpr uint32_t kHasRollback = offsetof(BOOTINFO, u32HasRollback);
constexpr uint32_t kRollbackReason = offsetof(BOOTINFO, u32RollbackReason);
constexpr uint32_t kSearchCount = offsetof(SearchPktLog, u32SearchCnt);
static_assert(sizeof(BOOTINFO) == 16 && sizeof(SearchPktLog) == 16);

/// Either record: a checksum and the three words that it covers. Its address may be NULL.
class Record {
public:
    explicit Record(void *address) : words_(address) {}

    void seal() const
    {
        if (words_) words_.store_be32(kChecksum, checksum());
    }

    /// Resets a corrupt record. False when there is no record.
    bool validate() const
    {
        if (!words_) return false;
        if (words_.load_be32(kChecksum) != checksum()) {
            for (const uint32_t field : kFields) words_.store_be32(field, 0);
            seal();
        }
        return true;
    }

    [[nodiscard]] uint32_t get(uint32_t field) const
    {
        return validate() ? words_.load_be32(field) : kUnreadable;
    }

    uint32_t set(uint32_t field, uint32_t value) const
    {
        if (!validate()) return kFailed;
        words_.store_be32(field, value);
        seal();
        return kOk;
    }

private:
    static constexpr uint32_t kFields[] = {4, 8, 12};

    [[nodiscard]] uint32_t checksum() const
    {
        uint32_t sum = 0;
        for (const uint32_t field : kFields) sum += words_.load_be32(field);
        return ~sum;
    }

    Window words_;
};

Record boot_info()
{
    return Record(g_pstBootParaFlag);
}

Record search_log()
{
    return Record(g_u32SearchPktCnt);
}

}  // namespace

void BSP_BdinfoInit(void)
{
    g_pstBootParaFlag = static_cast<BOOTINFO *>(BSP_getParaAddr(kBootInfoAt));
    g_u32SearchPktCnt = static_cast<SearchPktLog *>(BSP_getParaAddr(kSearchLogAt));
}

void BSP_CheckBootinfo(void)
{
    boot_info().validate();
}

void BSP_SetBootinfoCheckSum(void)
{
    boot_info().seal();
}

uint32_t BSP_GetBootinfo(BOOTINFO *pstBootinfo)
{
    if (pstBootinfo == nullptr || !boot_info().validate()) return kFailed;
    const Window words(g_pstBootParaFlag);
    *pstBootinfo = {words.load_be32(kChecksum), words.load_be32(kLoadFailTimes),
                    words.load_be32(kHasRollback), words.load_be32(kRollbackReason)};
    return kOk;
}

void BSP_PrintBootInfo(void)
{
    BOOTINFO info;
    if (BSP_GetBootinfo(&info) != kOk) return;
    printf("\r\nu32LoadFailTimes: 0x%x", info.u32LoadFailTimes);
    printf("\r\nu32HasRollback: 0x%x", info.u32HasRollback);
    printf("\r\nu32RollbackReason: 0x%x\r\n", info.u32RollbackReason);
}

uint32_t BSP_GetLoadFailTimes(void)
{
    return boot_info().get(kLoadFailTimes);
}

uint32_t BSP_IncrLoadFailTimes(void)
{
    if (g_pstBootParaFlag == nullptr) return kFailed;

    // A person caused these two resets, so they say nothing about the software that was loading.
    const uint32_t reason = CPLD_GetResetTypeReg();
    if (reason == PWR_RESET || reason == KEY_RESET) return kOk;
    return boot_info().set(kLoadFailTimes, BSP_GetLoadFailTimes() + 1);
}

uint32_t BSP_ClearLoadFailTimes(void)
{
    if (BSP_ClearLoadFailTimesNotSearch() != kOk) return kFailed;
    return BSP_ClearSearchPktCnt();
}

uint32_t BSP_ClearLoadFailTimesNotSearch(void)
{
    return boot_info().set(kLoadFailTimes, 0);
}

uint32_t BSP_ClearRollback(void)
{
    return boot_info().set(kHasRollback, 0);
}

uint32_t BSP_SetRollbackFlag(uint32_t u32HasRollback)
{
    return boot_info().set(kHasRollback, u32HasRollback != 0);
}

uint32_t BSP_SetRollbackReason(uint32_t u32RollbackReason)
{
    return boot_info().set(kRollbackReason, u32RollbackReason);
}

void BSP_CheckSearchPktLog(void)
{
    search_log().validate();
}

void BSP_SetSearchPktLogCheckSum(void)
{
    search_log().seal();
}

uint32_t BSP_GetSearchPktCnt(void)
{
    return search_log().get(kSearchCount);
}

void BSP_SetSearchPktCnt(uint32_t u32Cnt)
{
    search_log().set(kSearchCount, u32Cnt);
}

uint32_t BSP_ClearSearchPktCnt(void)
{
    return search_log().set(kSearchCount, 0);
}

uint32_t BDIF_GetBootRomVersionString(uint32_t ulArea, char *pcVersion)
{
    const Window field(BSP_getParaAddr(kBootRomVersionAt[ulArea == 0 ? 0 : 1]));
    if (pcVersion == nullptr || !field) return kFailed;

    // The boot loader may have left the field without a terminator.
    char text[kVersionBytes + 1] = {};
    for (uint32_t i = 0; i < kVersionBytes; ++i) text[i] = static_cast<char>(field.load8(i));

    if (judged(strcpy_s(pcVersion, kVersionBytes, text), "strcpy_s") == 0) return kOk;
    pcVersion[0] = '\0';
    return kFailed;
}
