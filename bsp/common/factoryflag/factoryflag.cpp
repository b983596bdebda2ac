#include <array>
#include <bit>

#include "bsp/factory_flag.h"
#include "bsp/pieces.h"
#include "bsp/support/buffer.hpp"
#include "bsp/support/byte_order.hpp"
#include "bsp/support/console.hpp"

using namespace bsp;

P_SET_FACTORY_FLAG_HOOK g_pfnSetFactoryFlag = nullptr;

namespace {

using Record = FACTORY_FLAG_PARA;

constexpr const char *kFile = "Factory_Flag_Para";
constexpr uint32_t kNotSet = 0xFFFFFFFF;
constexpr uint32_t kFlagSet = 0xABCDABCD;
constexpr uint32_t kStatusSuccess = 1;
constexpr uint32_t kStatusFailure = 2;
constexpr uint32_t kSecondsPerHour = 3600;

/// Converts between the order on flash and the processor's, in either direction.
Record reordered(const Record &record)
{
    auto words = std::bit_cast<std::array<uint32_t, 7>>(record);
    for (uint32_t &word : words) word = big_endian(word);
    return std::bit_cast<Record>(words);
}

uint32_t store(const Record &record, const char *failure_line)
{
    const Record stored = reordered(record);
    uint32_t written = 0;
    const uint32_t result =
        BSP_VfsPiecesFileWrite(kFile, 0, reinterpret_cast<const uint8_t *>(&stored), sizeof stored, &written);
    if (result == kOk && written != 0) return kOk;
    return failure_line == nullptr ? kFailed : fail_with_line(failure_line);
}

/// Runs `use(record, was_read)` on a copy of the stored record.
template <typename Use>
uint32_t with_record(Use use)
{
    const Buffer<Record> record(1);
    if (!record) return fail_with("\r\nBSP_FACTORY_FLAG_PARA malloc Fail!");
    return use(record[0], BSP_GetFactFlagPara(record.data()) == kOk);
}

template <typename Use>
uint32_t with_output(const uint32_t *output, Use use)
{
    return output == nullptr ? fail_with("\r\n parameter Fail!") : with_record(use);
}

uint32_t get_field(uint32_t Record::*field, uint32_t *output)
{
    return with_output(output, [&](const Record &record, bool /*was_read*/) {
        *output = record.*field;
        return kOk;
    });
}

/// Runs `change(record)` on the stored record, or on a new one when there is none.
template <typename Change>
uint32_t update(Change change)
{
    return with_record([&](Record &record, bool was_read) {
        if (!was_read) {
            printf("\r\nGet FACTORY_FLAG_PARA fail! Creat a new one now.");
            if (BSP_InitFactFlagPara(&record) != kOk) return kFailed;
        }
        return change(record);
    });
}

void note_outcome(Record &record, uint32_t status, uint32_t success_time)
{
    record.ulLastStatus = std::exchange(record.ulCurrStatus, status);
    record.ulSuccessTime = success_time;
}

bool delay_has_run_out()
{
    uint32_t seconds_left = 0;
    return BSP_GetSpareTime(&seconds_left) == kOk && seconds_left == 0;
}

}  // namespace

void BSP_SET_FACTORY_FLAG_HOOK(void *hook)
{
    g_pfnSetFactoryFlag = reinterpret_cast<P_SET_FACTORY_FLAG_HOOK>(hook);
}

uint32_t BSP_InitFactFlagPara(FACTORY_FLAG_PARA *pFactFlagInfo)
{
    if (pFactFlagInfo == nullptr) return kFailed;
    *pFactFlagInfo = {.ulSetDelayTime = kNotSet, .ulSuccessTime = kNotSet};
    return store(*pFactFlagInfo, "\r\nBSP_InitFactFlagPara!\r");
}

uint32_t BSP_GetFactFlagPara(FACTORY_FLAG_PARA *pFactFlagInfo)
{
    if (pFactFlagInfo == nullptr) return fail_with("\r\nBSP_GetFactFlagPara parameter Fail!");

    Record stored{};
    uint32_t loaded = 0;
    const uint32_t result =
        BSP_VfsPiecesFileRead(kFile, 0, reinterpret_cast<uint8_t *>(&stored), sizeof stored, &loaded);
    *pFactFlagInfo = reordered(stored);
    return result;
}

uint32_t BSP_GetSuccessCount(uint32_t *pulCount)
{
    return get_field(&Record::ulSuccessCount, pulCount);
}

uint32_t BSP_GetFailCount(uint32_t *pulCount)
{
    return get_field(&Record::ulFailCount, pulCount);
}

uint32_t BSP_GetLastStatus(uint32_t *pulStatus)
{
    return get_field(&Record::ulLastStatus, pulStatus);
}

uint32_t BSP_GetDelayTime(uint32_t *pulDelayTime)
{
    return with_output(pulDelayTime, [&](const Record &record, bool was_read) {
        *pulDelayTime =
            was_read && record.ulSetDelayTime != kNotSet ? record.ulSetDelayTime / kSecondsPerHour : kNotSet;
        return kOk;
    });
}

uint32_t BSP_GetSuccessFlag()
{
    return with_record(
        [](const Record &record, bool /*was_read*/) { return status_of(record.ulSuccessFlag == kFlagSet); });
}

uint32_t BSP_GetSpareTime(uint32_t *pSpareTime)
{
    return with_output(pSpareTime, [&](const Record &record, bool was_read) {
        if (!was_read || record.ulSetDelayTime == kNotSet || record.ulSuccessTime == kNotSet) return kFailed;
        const uint32_t now = BSP_RTC_GetTime();
        if (now == kUnreadable) return kFailed;

        const uint32_t elapsed = now - record.ulSuccessTime;
        *pSpareTime = elapsed < record.ulSetDelayTime ? record.ulSetDelayTime - elapsed : 0;
        return kOk;
    });
}

uint32_t BSP_GetHideFlag()
{
    return BSP_GetSuccessFlag() == kOk || delay_has_run_out() ? 0 : 1;
}

uint32_t BSP_SetSuccessCount(uint32_t ulCount)
{
    return update([&](Record &record) {
        const uint32_t now = BSP_RTC_GetTime();
        if (now == kUnreadable) return fail_with_line("\r\nBSP_RTC_GetTime FAIL!\r");
        record.ulSuccessCount = ulCount;
        note_outcome(record, kStatusSuccess, now);
        return store(record, "\r\nBSP_SetSuccessCount FAIL!\r");
    });
}

uint32_t BSP_SetFailCount(uint32_t pulCount)
{
    return update([&](Record &record) {
        record.ulFailCount = pulCount;
        note_outcome(record, kStatusFailure, kNotSet);
        return store(record, nullptr);
    });
}

uint32_t BSP_SetDelayTime(uint32_t ulDelayTime)
{
    if (ulDelayTime > UINT32_MAX / kSecondsPerHour) return kFailed;
    return update([&](Record &record) {
        record.ulSetDelayTime = ulDelayTime * kSecondsPerHour;
        return store(record, "\r\nBSP_SetDelayTime FAIL!\r");
    });
}

uint32_t BSP_SetSuccessFlag()
{
    const uint32_t result = update([](Record &record) {
        record.ulSuccessFlag = kFlagSet;
        return store(record, "\r\nBSP_SetSuccessFlag FAIL!\r");
    });
    if (result == kOk && g_pfnSetFactoryFlag != nullptr) g_pfnSetFactoryFlag();
    return result;
}

void BSP_SetFactoryFlag()
{
    if (BSP_GetSuccessFlag() == kOk || !delay_has_run_out()) return;
    if (BSP_SetSuccessFlag() != kOk) puts("\r\nSet Sucess Flag Fail\r");
}

uint32_t EmtestFileErase(uint32_t /*ulDeleteType*/)
{
    return kOk;
}
