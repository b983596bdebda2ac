// The time-of-day counter: its frequency, its time and its second heads.
#include "bsp/tk3904/rtc.h"

#include <iterator>

#include "bsp/drv/tk3904/registers.hpp"

using namespace bsp;
using namespace bsp::tk3904;

namespace {

// Values wider than a register are named by their upper part; the lower 16 bits are in the next register.
constexpr Field kFrequencyCount{0x5168, 0, 11};
constexpr Field kCount500ms{0x5160, 0, 10};
constexpr Field kCount450ms{0x5162, 0, 10};
constexpr Field kModulus{0x5164, 0, 7};
constexpr Field kPulse10ms{0x5166, 0, 4};
constexpr Field kPulse9375us{0x516C, 0, 4};
constexpr Field kAdjustSeconds{0x5179};
constexpr Field kAdjustNanoseconds{0x517B};

constexpr Field kPulse375us{0x516A};
constexpr Field kDetection375us{0x516B};
constexpr Field kStampEnables{0x514C, 1, 2};
constexpr Field kTimeToSet{0x51CC};  // three registers, highest word first
constexpr Field kTimeNow{0x51C6};    // likewise
constexpr Field kAdjustTopSeconds{0x5178};
constexpr Field kAdjustSign = flag(0x517E, 1);
constexpr Field kAdjustApply = flag(0x517E, 0);
constexpr Field kUpdate1588{0x5108, 0, 1};
constexpr Field kMode0Identification = flag(0x5103, 5);
constexpr Field kMode1Identification = flag(0x5103, 4);
constexpr Field kHeadAvailability = flag(0x5103, 6);

constexpr uint32_t kLastHeadMode = 2;

/// What the counter needs at one work frequency, in cycles of that clock.
struct WorkClock {
    uint32_t hz;
    uint32_t usRtcWorkCyc;  ///< the period in whole ns
    uint32_t count_500ms;
    uint32_t count_450ms;
    uint32_t modulus;
    uint32_t pulse_10ms;
    uint32_t pulse_375us;
    uint32_t pulse_9375us;

    [[nodiscard]] constexpr uint32_t frequency_count() const { return hz - 7; }
};

// These are the hardware's values; not all of them follow from the frequency.
constexpr WorkClock kWorkClocks[] = {
    {155'520'000, 6, 0x04A2'85FE, 0x042B'DF00, 0x66'E172, 0x17'8AFE, 0xE3D0, 0x16'3F4E},
    {125'000'000, 8, 0x03B9'AC9E, 0x035A'4E90, 0x80'0000, 0x13'12CE, 0xB71B, 0x11'E1A1},
    {194'400'000, 5, 0x05CB'277E, 0x0536'D6C0, 0x52'4DF5, 0x1D'A9BE, 0x0000, 0x11'0000},
};

}  // namespace

uint32_t TK3904_RTC_WorkFreqSet(uint32_t ulRTCWorkFreq, uint32_t ulTk3904Type)
{
    if (ulRTCWorkFreq >= std::size(kWorkClocks)) return kOutOfRange;
    return Sequence(ulTk3904Type)
        .write_pair(kFrequencyCount, kWorkClocks[ulRTCWorkFreq].frequency_count())
        .write(kRtcClockEnable, 1)
        .write(kStampEnables, 3)
        .result();
}

uint32_t TK3904_RTC_WorkFreqGet(uint32_t *pulRTCWorkFreq)
{
    if (pulRTCWorkFreq == nullptr) return kNullPointer;
    Sequence chip;
    const uint32_t count = chip.read_pair(kFrequencyCount);
    if (chip.failed()) return chip.code();

    for (uint32_t index = 0; index < std::size(kWorkClocks); ++index) {
        if (kWorkClocks[index].frequency_count() != count) continue;
        *pulRTCWorkFreq = index;
        return kOk;
    }
    return kSequenceFailed;
}

uint32_t TK3904_RTC_KeyTimepointSet(uint32_t /*ulTk3904Type*/)
{
    uint32_t frequency = 0;
    if (const uint32_t code = TK3904_RTC_WorkFreqGet(&frequency)) return code;
    const WorkClock &clock = kWorkClocks[frequency];

    Sequence chip;
    chip.write_pair(kCount500ms, clock.count_500ms)
        .write_pair(kCount450ms, clock.count_450ms)
        .write_pair(kModulus, clock.modulus)
        .write_pair(kPulse10ms, clock.pulse_10ms)
        .write(kPulse375us, clock.pulse_375us);

    constexpr uint32_t kDetectionLeadNs = 500;
    const uint32_t lead = chip.read(kMode1Identification) != 0 ? kDetectionLeadNs / clock.usRtcWorkCyc : 0;
    return chip.write(kDetection375us, low_half(clock.pulse_375us - lead))
        .write_pair(kPulse9375us, clock.pulse_9375us)
        .code();
}

uint32_t TK3904_RTC_PtpTimeSet(uint64_t u64TimeValue, uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type)
        .write(kTimeToSet + 2, static_cast<uint16_t>(u64TimeValue))
        .write(kTimeToSet + 1, static_cast<uint16_t>(u64TimeValue >> 16))
        .write(kTimeToSet, static_cast<uint16_t>(u64TimeValue >> 32))
        .result();
}

uint32_t TK3904_RTC_PtpTimeGet(uint64_t /*u64TimeValue*/, uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).touch(kTimeNow + 2).touch(kTimeNow + 1).touch(kTimeNow).result();
}

uint32_t TK3904_RTC_TimeAdj(uint32_t ulSecAdj, uint32_t ulNsAdj, uint32_t ulSignFlag)
{
    return Sequence()
        .write(kAdjustTopSeconds, 0)
        .write_pair(kAdjustSeconds, ulSecAdj)
        .write_pair(kAdjustNanoseconds, ulNsAdj)
        .write(kAdjustSign, ulSignFlag)
        .pulse(kAdjustApply)
        .result();
}

uint32_t TK3904_RTC_U1588Update(uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).write(kUpdate1588, 0).pulse(kUpdate1588).result();
}

uint32_t TK3904_RTC_AdjuctSet(uint8_t ucEnable, uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).write(kRtcClockEnable, ucEnable).result();
}

uint32_t TK3904_RTC_AdjustGet(uint8_t /*ucEnable*/, uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).touch(kRtcClockEnable).result();
}

uint32_t TK3904_RTC_ClkEn(uint16_t usRtcClkEn)
{
    return write_field(kRtcClockEnable, usRtcClkEn);
}

uint32_t TK3904_RTC_SecheadDownLineModeSet(uint16_t usLinSecHeadMode)
{
    if (usLinSecHeadMode > kLastHeadMode) return kOutOfRange;
    return write_field(kDownLineHeadMode, usLinSecHeadMode);
}

uint32_t TK3904_RTC_SecheadDownLineDlySet(uint32_t ulDlyValue)
{
    return load_down_line_delay(ulDlyValue, TK3904_TYPEA).code();
}

uint32_t TK3904_RTC_MsBilockSecheadModeSet(uint16_t usSecHeadMode, uint16_t usSecHeadIdentiMode,
                                           uint16_t usSecHeadAvaiMode)
{
    if (usSecHeadMode > kLastHeadMode) return kOutOfRange;
    Sequence chip;
    chip.write(kBilockHeadMode, usSecHeadMode);
    if (usSecHeadMode == 0) chip.write(kMode0Identification, usSecHeadIdentiMode);
    if (usSecHeadMode == 1) chip.write(kMode1Identification, usSecHeadIdentiMode);
    return chip.write(kHeadAvailability, usSecHeadAvaiMode).code();
}

uint32_t TK3904_RTC_MsBilockSecheadDlySet(uint16_t usDlyValue)
{
    return load_bilock_delay(usDlyValue, TK3904_TYPEA).code();
}
