#include "bsp/tk3904/alarms.h"

#include <iterator>

#include "bsp/drv/tk3904/registers.hpp"

using namespace bsp;
using namespace bsp::tk3904;

namespace {

constexpr Field kMonitorsEnable = flag(0x1002, 5);
constexpr Field kFramePulseLoss = flag(0x1362, 0);
constexpr Field kProgramMemoryLoss = flag(0x276, 0);
constexpr Field kDataMemoryLoss = flag(0x276, 1);
constexpr Field kStampLossHistoryEnable = flag(0x6198, 1);
constexpr Field kStampLossHistory = flag(0x6199, 0);
constexpr Field kErrorCounting{0x6417, 0, 1};
constexpr Field kCrcErrors{0x6416};
constexpr Field kAcknowledgeErrors{0x641A};
constexpr Field kTodErrorHistory{0x6432, 0, 1};
constexpr Field kModeMismatch = flag(0x338A, 0);  // 0x200 further on for the second reference
constexpr Field kTimeInputLoss{0x00, 0, 2};       // in a receiver's block

// In a monitor's block. The two detection times go on in the next register.
constexpr Field kLossTime{0x00, 0, 10};
constexpr Field kLongLossTime{0x00};
constexpr Field kLoss = flag(0x02, 0);
constexpr Field kLossHistory = flag(0x03, 0);
constexpr Field kOffsetTime{0x05, 0, 8};
constexpr Field kOffsetThreshold{0x09, 0, 14};
constexpr Field kOffset{0x0D};
constexpr Field kOffsetAlarm = flag(0x0F, 0);
constexpr Field kOffsetHistory = flag(0x10, 0);

constexpr uint32_t kCountsPerOffsetUnit = 200;

constexpr uint32_t monitor(uint32_t index)
{
    return 0x1100 + 0x20 * index;
}

constexpr uint32_t monitor_of(uint32_t reference)
{
    switch (reference) {
        case OSC_SLAVE_CLK: return monitor(MAPPING_OSC_SLAVE_CLK);
        case T0A_FB_CLK: return monitor(MAPPING_T0A_FB_CLK);
        case T0B_FB_CLK: return monitor(MAPPING_T0B_FB_CLK);
        default: return monitor(reference);
    }
}

constexpr bool is_pps_input(uint32_t reference)
{
    return reference >= RTC_1PPS_CLK0 && reference <= RTC_1PPS_CLK3;
}

/// The detection time of the monitors `first` to `last`.
struct DetectionTime {
    uint32_t first;
    uint32_t last;
    uint32_t count;
};
constexpr DetectionTime kClockLossTimes[] = {{0, 3, 0x9A3F}, {4, 7, 0x9B}, {8, 8, 0x15}, {9, 12, 0x11}};
constexpr DetectionTime kPpsLossTimes[] = {{15, 18, 0x25A8'80C0}};
constexpr DetectionTime kOffsetTimes[] = {
    {0, 3, 0x13D0}, {6, 7, 0x13D0}, {4, 5, 0x13'D000}, {9, 9, 0xBC'1060}, {13, 13, 0x5E'0830}};

constexpr FieldWrite kOffsetThresholds[] = {
    {kOffsetThreshold + monitor(0), 870},
    {kOffsetThreshold + monitor(3), 870},
    {kOffsetThreshold + monitor(6), 5000},
    {kOffsetThreshold + monitor(7), 5000},
};

Sequence arm(Field time, std::span<const DetectionTime> table, uint32_t chip_type)
{
    Sequence chip(chip_type);
    chip.write(kMonitorsEnable, 1);
    for (const auto &[first, last, count] : table) {
        for (uint32_t index = first; index <= last; ++index) chip.write_pair(time + monitor(index), count);
    }
    return chip;
}

/// The live unlock bits in the order of PLL_TYPE, without one for T0C; the history is in the next register.
constexpr Field kUnlocked[] = {flag(0x1728, 0), flag(0x1828, 0), flag(0x257, 0), flag(0x25A, 0), {},
                               flag(0x254, 0),  kRpllUnlocked};

uint32_t grade(uint32_t offset)
{
    if (offset >= 179) return 1;
    return offset >= 170 ? 2 : 0;
}

}  // namespace

uint32_t TK3904_REFSRC_LocDetectEnable(uint32_t ulTk3904Type)
{
    return arm(kLossTime, kClockLossTimes, ulTk3904Type).result();
}

uint32_t TK3904_1PPS_LocDetectEnable(uint32_t ulTk3904Type)
{
    return arm(kLongLossTime, kPpsLossTimes, ulTk3904Type).result();
}

uint32_t TK3904_FP_LocDetectEnable(uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type)
        .write(kMonitorsEnable, 1)
        .write_pair(kLossTime + monitor(T0A_FP), 0x2'68FE)
        .result();
}

uint32_t TK3904_REFSRC_FreqOfstDetectEnable(uint32_t ulTk3904Type)
{
    return arm(kOffsetTime, kOffsetTimes, ulTk3904Type).write(kOffsetThresholds).result();
}

uint32_t TK3904_1HZ1PPS_FreqOfstDetectEnable(uint32_t /*ulTk3904Type*/)
{
    return kOk;
}

uint32_t TK3904_PLL_LockStatusDetectEnable(uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type)
        .write(kPllxoLockDetection, 5)
        .write(kT0ALockDetection, 5)
        .write(kT0BLockDetection, 4)
        .result();
}

uint32_t TK3904_I2C_LosHisEnable(uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).write(kStampLossHistoryEnable, 1).result();
}

uint32_t TK3904_I2C_ErrCntEnable(uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).write(kErrorCounting, 3).result();
}

uint32_t TK3904_MS_CrysLocGet(uint32_t *pulMastCrysLoc, uint32_t *pulSlvCrysLoc, uint32_t ulTk3904Type)
{
    if (pulMastCrysLoc == nullptr || pulSlvCrysLoc == nullptr) return kNullPointer;
    Sequence chip(ulTk3904Type);
    const uint16_t loss = chip.read(kCrystalLoss);
    if (chip.failed()) return kSequenceFailed;
    *pulMastCrysLoc = has_bit(loss, 0);
    *pulSlvCrysLoc = has_bit(loss, 1);
    return kOk;
}

uint32_t TK3904_1PPS_LocGet(uint32_t ulRefSrc, uint32_t *pulLocInd, uint32_t *pulLocHis,
                            uint32_t ulTk3904Type)
{
    if (pulLocInd == nullptr || pulLocHis == nullptr) return kNullPointer;
    if (!is_pps_input(ulRefSrc)) return kOutOfRange;
    const uint32_t block = monitor_of(ulRefSrc);
    return read_both(kLoss + block, *pulLocInd, kLossHistory + block, *pulLocHis, ulTk3904Type);
}

uint32_t TK3904_FP_LocGet(uint16_t *pusLocInd, uint16_t *pusLocHis, uint32_t ulTk3904Type)
{
    if (pusLocInd == nullptr || pusLocHis == nullptr) return kNullPointer;
    return read_both(kFramePulseLoss, *pusLocInd, kFramePulseLossHistory, *pusLocHis, ulTk3904Type);
}

uint32_t TK3904_REFSRC_FreqOfstGet(uint32_t ulRefSrc, uint32_t *pulOfstMInd, uint32_t *pulOfstMHis,
                                   uint32_t *pulFreqOfst, uint32_t ulTk3904Type)
{
    if (pulOfstMInd == nullptr || pulOfstMHis == nullptr || pulFreqOfst == nullptr) return kNullPointer;
    if (ulRefSrc > T0B_FB_CLK || ulRefSrc == OSC_MASTER_CLK) return kOutOfRange;
    const uint32_t block = monitor_of(ulRefSrc);
    Sequence chip(ulTk3904Type);
    chip.note(
        read_both(kOffsetAlarm + block, *pulOfstMInd, kOffsetHistory + block, *pulOfstMHis, ulTk3904Type));
    const uint16_t counts = chip.read(kOffset + block);
    if (!chip.failed()) *pulFreqOfst = counts / kCountsPerOffsetUnit;
    return chip.result();
}

uint32_t TK3904_1HZ1PPS_FreqOfstGet(uint32_t ulRefSrc, uint32_t *pulOfstMInd, uint32_t *pulOfstMHis,
                                    uint32_t *pulFreqOfst, uint32_t ulTk3904Type)
{
    if (pulOfstMInd == nullptr || pulOfstMHis == nullptr || pulFreqOfst == nullptr) return kNullPointer;
    if (ulRefSrc != LINE_SRC2 && ulRefSrc != LINE_SRC3 && !is_pps_input(ulRefSrc)) return kOutOfRange;
    const uint32_t block = monitor_of(ulRefSrc);
    *pulFreqOfst = 0;
    return read_both(kOffsetAlarm + block, *pulOfstMInd, kOffsetHistory + block, *pulOfstMHis, ulTk3904Type);
}

uint32_t TK3904_REFSRC_FrOfstStatusGet(uint32_t ulRefSrc, uint32_t *pulStatus, uint32_t ulTk3904Type)
{
    if (pulStatus == nullptr) return kSequenceFailed;
    const auto read_offset = ulRefSrc > T0B_FB_CLK ? TK3904_1HZ1PPS_FreqOfstGet : TK3904_REFSRC_FreqOfstGet;
    uint32_t alarm = 0;
    uint32_t history = 0;
    uint32_t offset = 0;
    if (read_offset(ulRefSrc, &alarm, &history, &offset, ulTk3904Type) != kOk) return kSequenceFailed;
    *pulStatus = grade(offset);
    return kOk;
}

uint32_t TK3904_PLLX_LockStatusGet(uint32_t ulPllIndex, uint32_t *pulLockInd, uint32_t *pulLockHis,
                                   uint32_t ulTk3904Type)
{
    if (pulLockInd == nullptr || pulLockHis == nullptr) return kNullPointer;
    if (ulPllIndex >= std::size(kUnlocked)) return kOutOfRange;
    if (ulPllIndex == T0CPLL) {
        *pulLockInd = *pulLockHis = PLL_LOCK;
        return kOk;
    }
    const Field live = kUnlocked[ulPllIndex];
    return read_both(live, *pulLockInd, live + 1, *pulLockHis, ulTk3904Type);
}

uint32_t TK3904_I2C_CrcErrCntGet(uint32_t /*ulCount*/, uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).touch(kCrcErrors).result();
}

uint32_t TK3904_I2C_AckErrCntGet(uint32_t /*ulCount*/, uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).touch(kAcknowledgeErrors).result();
}

uint32_t TK3904_I2C_LocGet(uint32_t /*ulLocInd*/, uint32_t /*ulLocHis*/, uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).touch(kStampLossHistory).touch(kStampLossHistory).result();
}

uint32_t TK3904_REFSRC_LocGet(uint32_t ulRefSrc, uint32_t /*ulLocInd*/, uint32_t /*ulLocHis*/,
                              uint32_t ulTk3904Type)
{
    if (ulRefSrc >= TK3904_REFSRC_MAX || ulRefSrc == OSC_MASTER_CLK || ulRefSrc == OSC_SLAVE_CLK)
        return kOutOfRange;
    const uint32_t block = monitor_of(ulRefSrc);
    return Sequence(ulTk3904Type).touch(kLoss + block).touch(kLossHistory + block).result();
}

uint32_t TK3904_MODE_MismatchGet(uint32_t ulRefSrc, uint32_t /*ulMismatch*/, uint32_t ulTk3904Type)
{
    if (ulRefSrc != EXT_CDR_CLK0 && ulRefSrc != EXT_CDR_CLK1) return kOutOfRange;
    return Sequence(ulTk3904Type).touch(kModeMismatch + 0x200 * (ulRefSrc - EXT_CDR_CLK0)).result();
}

uint32_t TK3904_REFSRC_FreqGet(uint32_t ulRefSrc, uint32_t /*ulOfstMInd*/, uint32_t /*ulFreqOfst*/,
                               uint32_t ulTk3904Type)
{
    if (ulRefSrc > EXT_PEER_CLK0) return kOutOfRange;
    const uint32_t block = monitor_of(ulRefSrc);
    return Sequence(ulTk3904Type).touch(kOffsetAlarm + block).touch(kOffset + block).result();
}

uint32_t TK3904_EXTTIME_LocGet(uint32_t ulExttimeChnNum, uint32_t /*ulPpsLoc*/, uint32_t /*ulTodLoc*/,
                               uint32_t ulTk3904Type)
{
    if (ulExttimeChnNum >= kTimeChannels) return kOutOfRange;
    return Sequence(ulTk3904Type).touch(kTimeInputLoss + receiver(ulExttimeChnNum)).result();
}

uint32_t TK3904_ZSP_RamLocGet(uint32_t /*ulImemLoc*/, uint32_t /*ulDmemLoc*/, uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).touch(kProgramMemoryLoss).touch(kDataMemoryLoss).result();
}

uint32_t TK3904_ZSP_RamHisGet(uint32_t /*ulImemHis*/, uint32_t /*ulDmemHis*/, uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).touch(kParityHistory).result();
}

uint32_t TK3904_TOD_ErrHisGet(uint32_t /*ulLosHis*/, uint32_t /*ulCrcHis*/, uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).touch(kTodErrorHistory).result();
}
