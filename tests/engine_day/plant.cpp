/*
 * Plays the DSP and the packet network for the engine, using integers only. The engine writes a
 * command and its input into the mailbox page through Port; writing the CPU mark to the control
 * word then runs the command and leaves the answer in the page before the write returns. Orders
 * set the modes, sources and DAs, and a request for a report steers the T0s, lets the network run
 * for one second and packs the result into words. boot must come first, because the port finds its
 * Dsp through a global pointer, and a configure command must set the nominal DAs before a
 * frequency error is computed.
 */
#include "tests/engine_day/plant.hpp"

#include <algorithm>
#include <bit>
#include <climits>
#include <utility>

#include "bsp/support/bits.hpp"

namespace day {
namespace {

constexpr uint32_t kFirstPageWord = 0x2BD00;
constexpr uint32_t kLivenessWord = 0x2BD00;
constexpr uint32_t kVersionHighWord = 0x2BD03;
constexpr uint32_t kVersionLowWord = 0x2BD04;
constexpr uint32_t kControlWord = 0x2BD10;
constexpr uint32_t kCommandWord = 0x2BD11;
// The 70 input words end at 0x2BD58, below the output, and the 100 output words end at 0x2BDDC,
// inside the page. The copies in serve rely on this, as they check no bounds.
constexpr uint32_t kFirstInputWord = 0x2BD13;
constexpr uint32_t kFirstOutputWord = 0x2BD79;
constexpr uint16_t kDspMark = 0xAA55;
constexpr uint16_t kCpuMark = 0x55AA;
constexpr uint32_t kVersion = 0x17000018;

constexpr uint32_t kNoSuchWord = 1;
constexpr uint32_t kMutexMisused = 1;

enum CommandId : uint16_t {
    kConfigure = 1,
    kSetWorkMode = 2,
    kSetSource = 4,
    kTakeOrders = 8,
    kReportSecond = 9,
    kSetPacketT0 = 23,
};

constexpr uint32_t kTrace = 1;
constexpr uint32_t kHold = 2;
constexpr uint32_t kPhysicalSource = 0;
constexpr uint32_t kAcrSource = 2;
constexpr uint16_t kFullStart = 1;

// A DA of twice the nominal one runs a T0 10 ppm fast.
constexpr int64_t kPpbPerNominalDa = 10'000;
// One ppb is 1000 ps per second, so a DA one hundredth above nominal adds 100,000 ps per second.
constexpr int64_t kPsPerNominalDa = 1000 * kPpbPerNominalDa;

constexpr int64_t kNsPerSecond = 1'000'000'000;
constexpr uint32_t kPacketsPerSecond = 16;
constexpr uint64_t kMeanQueueingNs = 20'000;
constexpr uint32_t kSendJitterNs = 1'000'000;
constexpr int64_t kTurnaroundNs = 10'000'000;

// As halves, 40 fields and the 20 alarm counts fill the 100 output words exactly, and 34 fields
// take 68 of the 70 input words.
constexpr size_t kFromDspFields = 40;
constexpr size_t kToDspFields = 34;

/// The DSP's report by the widths of its members.
struct ReportWords {
    std::array<uint32_t, kFromDspFields> fields;
    std::array<uint16_t, 20> alarm_counts;
};
// Equal sizes do not prove an equal layout: the record must also keep its 32-bit members ahead of
// the 16-bit ones.
static_assert(sizeof(ReportWords) == sizeof(CLK_SECOND_INFO_FROMDSP_STRUCT_S));

Dsp *booted;  // the tables' functions have no context argument

/// Division that rounds towards minus infinity, so that a value's rounding does not depend on its sign.
int64_t floor_div(int64_t dividend, int64_t divisor)
{
    const int64_t quotient = dividend / divisor;
    // C++ division truncates towards zero: -7 / 2 gives -3, and as -6 is above -7 the result
    // becomes -4. This holds for positive divisors only.
    return quotient * divisor > dividend ? quotient - 1 : quotient;
}

int32_t saturated(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

/// -log2((2 u + 1) / 2^33), in units of 2^-16, by repeated squaring of the normalised argument.
uint64_t minus_log2(uint32_t u)
{
    // x is odd and so never 0, which keeps the logarithm finite: u = 0 gives x = 1 and the largest
    // result, 33 in whole units.
    const uint64_t x = 2 * uint64_t{u} + 1;
    const int top = (x >> 32) != 0 ? 32 : 31 - std::countl_zero(static_cast<uint32_t>(x));
    uint64_t y = top > 30 ? x >> (top - 30) : x << (30 - top);  // in [1, 2) with 30 fraction bits
    uint64_t log2 = static_cast<uint64_t>(top) << 16;
    for (int bit = 15; bit >= 0; --bit) {
        // Squaring doubles the logarithm, so a square of 2 or more means that the next fraction
        // bit is 1, and y is halved back into [1, 2). y stays below 2^31, so the square fits in 64
        // bits.
        y = y * y >> 30;
        if (y >= uint64_t{1} << 31) {
            y >>= 1;
            log2 |= uint64_t{1} << bit;
        }
    }
    return (uint64_t{33} << 16) - log2;
}

/// Exponentially distributed queueing: -ln(u) times the mean.
int64_t queueing_ns(sim::Random &random)
{
    constexpr uint64_t kLn2 = 45'426;  // in units of 2^-16
    // The shift by 32 removes both 2^-16 scales. For u = 2^31 the logarithm is 65536, which gives
    // 20,000 x 0.693 = 13,862 ns. The largest product is about 2 x 10^15, far from overflow.
    return static_cast<int64_t>(kMeanQueueingNs * minus_log2(random.next()) * kLn2 >> 32);
}

PacketPath::Stamp stamp_at(int64_t ns)
{
    return {static_cast<uint32_t>(ns / kNsPerSecond), static_cast<uint32_t>(ns % kNsPerSecond)};
}

}  // namespace

PacketPath::Delays PacketPath::measure(int64_t floor_ns)
{
    // The extremes start reversed, so that the first packet sets both.
    Delays delays{.max = INT32_MIN, .min = INT32_MAX};
    int64_t sum = 0;
    for (uint32_t packet = 0; packet < kPacketsPerSecond; ++packet) {
        delays.last = saturated(floor_ns + queueing_ns(random_));
        delays.max = std::max(delays.max, delays.last);
        delays.min = std::min(delays.min, delays.last);
        sum += delays.last;
    }
    delays.mean = saturated(floor_div(sum, kPacketsPerSecond));
    return delays;
}

PacketPath::Second PacketPath::run_second(int64_t error_ps)
{
    ++master_seconds_;
    // The phase moves before the packets are measured, so they already show this second's error.
    phase_ps += error_ps;
    const int64_t phase_ns = floor_div(phase_ps, 1000);

    // A board that is ahead sees P longer and N shorter: a phase of 2500 ps gives floors of
    // 100,002 and 99,998 ns on the initial paths. Braced initialisers run from left to right, so P
    // draws its random numbers before N on every compiler.
    Second second{.p = measure(path_p_ns + phase_ns), .n = measure(path_n_ns - phase_ns), .stamps = {}};
    const int64_t t1 = master_seconds_ * kNsPerSecond + kNsPerSecond / 2 + random_.below(kSendJitterNs);
    const int64_t t2 = t1 + second.p.last;
    const int64_t t3 = t2 + kTurnaroundNs;
    // t2 and t3 are on the board's clock; the phase in N cancels the one in P, which brings t4
    // back to the master's clock.
    const int64_t t4 = t3 + second.n.last;
    second.stamps = {stamp_at(t1), stamp_at(t2), stamp_at(t3), stamp_at(t4)};
    return second;
}

/// The driver's side of the memory port and the mutex.
struct Port {
    static uint16_t *word(uint32_t address)
    {
        const uint32_t index = address - kFirstPageWord;
        return address >= kFirstPageWord && index < booted->page_.size() ? &booted->page_[index] : nullptr;
    }

    static uint32_t read(uint32_t address, uint16_t *value, uint32_t /*chip_type*/)
    {
        const uint16_t *place = word(address);
        if (place == nullptr) return kNoSuchWord;
        *value = *place;
        return 0;
    }

    static uint32_t write(uint32_t address, uint16_t value, uint32_t /*chip_type*/)
    {
        if (word(address) == nullptr) return kNoSuchWord;
        // Goes through store so that a write to the control word can start a command; boot writes
        // its marks directly and starts none.
        booted->store(address, value);
        return 0;
    }

    // Nothing blocks here: taking a held mutex or giving back a free one returns an error code
    // instead.
    static uint32_t take() { return std::exchange(booted->locked_, true) ? kMutexMisused : 0; }
    static uint32_t give() { return std::exchange(booted->locked_, false) ? 0 : kMutexMisused; }
};

// The chip's registers play no part in the frequency loop, so the table has none.
const CLK_DSP_DRV_FUNC_S Dsp::kDspTable{Port::read, Port::write, nullptr, nullptr};
const CLK_SEM_DRV_FUNC_S Dsp::kSemTable{Port::take, Port::give};

void Dsp::boot(int32_t oscillator_ppb)
{
    *this = {};
    // Must precede the writes below, since Port::word looks up the page through this pointer. The
    // assignment above also reseeds the network, so each boot starts from the same random
    // sequence.
    booted = this;
    oscillator_ppb_ = oscillator_ppb;
    *Port::word(kLivenessWord) = *Port::word(kControlWord) = kDspMark;
    *Port::word(kVersionHighWord) = bsp::high_half(kVersion);
    *Port::word(kVersionLowWord) = bsp::low_half(kVersion);
}

int64_t Dsp::frequency_error_ps(uint32_t t0) const
{
    // An oscillator 100 ppb fast adds 100,000 ps, and a DA of 990,000 for a nominal 1,000,000
    // takes the same amount away. The nominal DA must not be 0.
    return 1000 * int64_t{oscillator_ppb_} +
           floor_div((int64_t{da_[t0]} - nominal_da_[t0]) * kPsPerNominalDa, nominal_da_[t0]);
}

uint32_t Dsp::take_orders(int32_t &da)
{
    // The DA is handed out even when the count is 0, so the caller must check the count to know
    // whether it is new.
    da = orders_.slToDspDA;
    return std::exchange(orders_taken_, 0);
}

void Dsp::store(uint32_t address, uint16_t value)
{
    *Port::word(address) = value;
    // The input and the command word must be in place before this mark is written, because the
    // command runs at once.
    if (address == kControlWord && value == kCpuMark) serve();
}

void Dsp::serve()
{
    Input input{};
    std::copy_n(Port::word(kFirstInputWord), input.size(), input.begin());
    const Output output = run(*Port::word(kCommandWord), input);
    // The whole output is replaced each time, so a command without an answer wipes an earlier
    // report with zeros.
    std::copy(output.begin(), output.end(), Port::word(kFirstOutputWord));
    *Port::word(kLivenessWord) = *Port::word(kControlWord) = kDspMark;
}

Dsp::Output Dsp::run(uint16_t command, const Input &input)
{
    // The remainder keeps the index within the three T0s: 5 becomes 2. Commands whose first word
    // is no T0 ignore it.
    const size_t t0 = input[0] % da_.size();
    switch (command) {
        case kConfigure: configure(input); break;
        case kSetWorkMode: orders_.ulPllWorkMode[t0] = input[1]; break;
        case kSetSource: orders_.ulFreqSourceType[t0] = input[1]; break;
        case kTakeOrders: apply(input); break;
        case kReportSecond: return report_second();
        case kSetPacketT0: packet_t0 = static_cast<uint32_t>(t0); break;
        default: break;
    }
    return {};
}

void Dsp::configure(const Input &input)
{
    const uint32_t work_khz = bsp::join_halves(input[1], input[2]);
    // Avoids a division by zero and leaves the earlier settings as they were.
    if (work_khz == 0) return;
    for (size_t t0 = 0; t0 < nominal_da_.size(); ++t0) {
        // A word of 25,000 at 38,880 kHz gives 7,069,905. A 16-bit word shifted by 40 stays below
        // 2^56, so the shift cannot overflow.
        nominal_da_[t0] = static_cast<int32_t>((int64_t{input[4 + t0]} << 40) / work_khz / 100'000);
    }
    // Any other start renews only the nominal DAs and keeps the orders and the running DAs.
    if (input[9] != kFullStart) return;
    orders_ = {};
    // Cleared orders have mode 0, which is not trace, so trace must be set explicitly. The source
    // type 0 is already the physical one.
    std::fill(std::begin(orders_.ulPllWorkMode), std::end(orders_.ulPllWorkMode), kTrace);
    std::copy(nominal_da_.begin(), nominal_da_.end(), std::begin(orders_.slToDspKeepDA));
    packet_t0 = 0;
    da_ = nominal_da_;
}

void Dsp::apply(const Input &input)
{
    std::array<uint32_t, kToDspFields> fields{};
    for (size_t i = 0; i < fields.size(); ++i) fields[i] = bsp::join_halves(input[2 * i], input[2 * i + 1]);
    orders_ = std::bit_cast<CLK_SECOND_INFO_TODSP_STRUCT_S>(fields);
    ++orders_taken_;

    for (uint32_t t0 = 0; t0 < da_.size(); ++t0) {
        // With several such T0s the highest index wins; with none, the earlier choice stays.
        if (orders_.ulFreqSourceType[t0] != kPhysicalSource) packet_t0 = t0;
        if (orders_.ulFreqSourceType[t0] == kAcrSource && orders_.ulPllWorkMode[t0] == kTrace) {
            // Takes effect at once, and steer leaves a tracing ACR T0 alone, so the next report
            // runs on this DA.
            da_[t0] = orders_.slToDspDA;
        }
    }
}

/// The DSP's own loops are ideal: a T0 on a physical source has the oscillator's error cancelled.
void Dsp::steer(uint32_t t0)
{
    const uint32_t mode = orders_.ulPllWorkMode[t0];
    if (mode != kTrace) {
        da_[t0] = mode == kHold ? orders_.slToDspKeepDA[t0] : nominal_da_[t0];
    } else if (orders_.ulFreqSourceType[t0] != kAcrSource) {
        // Adding half the divisor rounds to the nearest step. With a nominal DA of 1,000,000 and
        // 100 ppb the correction is 10,000, so the DA becomes 990,000 and the error 0.
        da_[t0] = saturated(
            nominal_da_[t0] -
            floor_div(int64_t{nominal_da_[t0]} * oscillator_ppb_ + kPpbPerNominalDa / 2, kPpbPerNominalDa));
    }
}

Dsp::Output Dsp::report_second()
{
    CLK_SECOND_INFO_FROMDSP_STRUCT_S report{};
    for (uint32_t t0 = 0; t0 < da_.size(); ++t0) {
        // All T0s are steered before the network runs, because the frequency error below is
        // computed from the new DAs.
        steer(t0);
        report.slFromDspDA[t0] = da_[t0];
        report.ulLockSuccess[t0] =
            orders_.ulPllWorkMode[t0] == kTrace && orders_.ulFreqSourceType[t0] != kAcrSource;
    }

    const PacketPath::Second second = path.run_second(frequency_error_ps(packet_t0));
    report.slFromDspMaxDelayP = second.p.max;
    report.slFromDspMinDelayP = second.p.min;
    report.slFromDspMeanDelayP = second.p.mean;
    report.slFromDspMaxDelayN = second.n.max;
    report.slFromDspMinDelayN = second.n.min;
    report.slFromDspMeanDelayN = second.n.mean;
    report.slFromDspDelayDataP = second.p.last;
    report.slFromDspDelayDataN = second.n.last;
    const auto &[t1, t2, t3, t4] = second.stamps;
    report.ulFromDspT1Sec = t1.seconds;
    report.ulFromDspT1Nan = t1.nanoseconds;
    report.ulFromDspT2Sec = t2.seconds;
    report.ulFromDspT2Nan = t2.nanoseconds;
    report.ulFromDspT3Sec = t3.seconds;
    report.ulFromDspT3Nan = t3.nanoseconds;
    report.ulFromDspT4Sec = t4.seconds;
    report.ulFromDspT4Nan = t4.nanoseconds;

    const auto words = std::bit_cast<ReportWords>(report);
    Output output{};
    auto next = output.begin();
    // Each field goes out high half first, the order in which apply joins the halves of the
    // orders.
    for (const uint32_t field : words.fields) {
        *next++ = bsp::high_half(field);
        *next++ = bsp::low_half(field);
    }
    std::copy(words.alarm_counts.begin(), words.alarm_counts.end(), next);
    return output;
}

}  // namespace day
