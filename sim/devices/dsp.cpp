/*
 * Simulates the DSP's program behind its word memory. When store() puts the CPU mark into the
 * control word, serve() copies the input words, passes them to run() and writes back the output
 * and the DSP mark, all before store() returns. Commands change `orders` and the other program
 * state, or fetch a reply. Time passes in report_second(), which steers the T0s, runs `path` for a
 * second and packs the result. Records cross the mailbox as 32-bit fields of two words each, so
 * the order of their members is the message format.
 */
#include "sim/devices/dsp.hpp"

#include <algorithm>
#include <bit>

#include "bsp/support/bits.hpp"
#include "bsp/support/wrapping.hpp"

namespace sim {
namespace {

constexpr uint32_t kPortWords = 0x2C000;
constexpr uint32_t kCommandWord = 0x2BD11;
constexpr uint32_t kFirstInput = 0x2BD13;
constexpr uint32_t kFirstOutput = 0x2BD79;
constexpr uint32_t kVersion = 0x17000018;

constexpr uint32_t kTrace = 1;
constexpr uint32_t kHold = 2;
constexpr uint32_t kPhysicalSource = 0;
constexpr uint32_t kAcrSource = 2;
constexpr double kPpbPerNominalDa = 10'000;

enum CommandId : uint16_t {
    kConfigure = 1,
    kSetWorkMode = 2,
    kSetSource = 4,
    kWriteWord = 6,
    kReadWord = 7,
    kTakeOrders = 8,
    kReportSecond = 9,
    kCopyState = 11,
    kSetDelayMode = 17,
    kSetTimeSource = 19,
    kSetPacketT0 = 23,
    kSetManualOffsetMode = 26,
    kStepTime = 27,
    kSetTimeEnable = 36,
};

/// A value that the program only stores and reports. The first `selectors` input words say which of several.
struct Setting {
    uint16_t set;
    uint16_t get;
    size_t selectors;
};

constexpr Setting kSettings[] = {
    {13, 14, 0},  // RTC frequency
    {21, 22, 0},  // delay compensation
    {28, 29, 0},  // 1PPS output class
    {30, 31, 0},  // leap second, as in use
    {30, 45, 0},  // leap second, as set
    {32, 33, 0},  // ignore a lost time of day
    {37, 38, 2},  // input delay, by type and index
    {39, 40, 1},  // protocol, by port
    {41, 42, 1},  // time-of-day format, by port
    {43, 44, 0},  // R520 time source of a slave board
};

/// The reply to a CPU that has restarted, in the order of its words.
struct StateCopy {
    Dsp::PerT0<uint32_t> work_mode, source;
    uint32_t time_source, delay_mode, time_enable, keep_mode;
    Dsp::PerT0<uint32_t> frequency_failed;
    Dsp::PerT0<int32_t> da;
    Dsp::PerT0<uint32_t> keep_count;
    uint32_t packet_t0, ptp_source, ne_mode, acr_algorithm, board_class, time_failed;
    std::array<uint32_t, 4> stamp_stuck_seconds;
    Dsp::PerT0<uint32_t> sync_bad;
};

template <typename Record>
using FieldsOf = std::array<uint32_t, sizeof(Record) / sizeof(uint32_t)>;

uint32_t joined(const Dsp::Input &input, size_t first)
{
    return bsp::join_halves(input[first], input[first + 1]);
}

// Each field becomes two words, high half first: 0x00012345 is sent as 0x0001, 0x2345. Output has
// room for 50 fields, and words after the last one stay 0.
template <typename Record>
Dsp::Output to_words(const Record &record)
{
    Dsp::Output output{};
    auto next = output.begin();
    for (const uint32_t field : std::bit_cast<FieldsOf<Record>>(record)) {
        *next++ = bsp::high_half(field);
        *next++ = bsp::low_half(field);
    }
    return output;
}

}  // namespace

Dsp::Dsp(Board & /*board*/)
    : memory_(Memory::transient(kPortWords * sizeof(uint16_t))),
      words_(static_cast<uint16_t *>(static_cast<void *>(memory_.bytes().data())))
{
    boot();
}

void Dsp::boot()
{
    running = true;
    orders = {};
    packet_t0 = 0;
    manual_offset_mode = false;
    settings_.clear();
    // This has to come first, because the next line copies the nominal values that it computes.
    tune(315'900, {38'880, 25'000, 32'768});
    da = orders.keep_da = nominal_da;

    word(kLiveness) = word(kControl) = kDspMark;
    word(kVersionHigh) = bsp::high_half(kVersion);
    word(kVersionLow) = bsp::low_half(kVersion);
}

// Addresses beyond the port memory live in a map, which creates a word as 0 when it is first
// touched, even by a read.
uint16_t &Dsp::word(uint32_t address)
{
    return address < kPortWords ? words_[address] : far_words_[address];
}

void Dsp::store(uint32_t address, uint16_t value)
{
    word(address) = value;
    if (address == kControl && value == kCpuMark && running) serve();
}

double Dsp::frequency_error_ppb(uint32_t t0) const
{
    const double nominal = nominal_da.at(t0);
    // A DA that is 1 % above nominal makes the T0 100 ppb faster: 0.01 * 10,000.
    return oscillator_ppb + (da.at(t0) - nominal) * kPpbPerNominalDa / nominal;
}

void Dsp::serve()
{
    Command command{word(kCommandWord), {}};
    std::copy_n(words_ + kFirstInput, command.input.size(), command.input.begin());
    if (logging) log.push_back(command);
    // A struck command is already in the log, but the control word keeps the CPU mark, so the
    // mailbox stays busy.
    if (silence.strikes()) return;

    Output output = run(command);
    if (edit_output) edit_output(command.id, output);
    std::ranges::copy(output, words_ + kFirstOutput);
    word(kLiveness) = word(kControl) = kDspMark;
}

Dsp::Output Dsp::run(const Command &command)
{
    const Input &input = command.input;
    // The remainder turns any input word into a valid index: 5 selects T0 2.
    const size_t t0 = input[0] % da.size();
    switch (command.id) {
        case kConfigure: configure(input); break;
        case kSetWorkMode: orders.work_mode[t0] = input[1]; break;
        case kSetSource: orders.source[t0] = input[1]; break;
        // Uses word() and not store(), so that writing the CPU mark to the control word here
        // cannot start another command inside this one.
        case kWriteWord: word(joined(input, 0)) = input[2]; break;
        case kReadWord: return {word(joined(input, 0))};
        case kTakeOrders: take_orders(input); break;
        case kReportSecond: return report_second();
        case kCopyState: return state_copy();
        case kSetDelayMode: orders.delay_mode = input[0]; break;
        case kSetTimeSource: orders.time_source = input[0]; break;
        case kSetPacketT0: packet_t0 = static_cast<uint32_t>(t0); break;
        case kSetManualOffsetMode: manual_offset_mode = input[0] != 0; break;
        case kStepTime: step_time(input); break;
        case kSetTimeEnable: orders.time_enable = input[0]; break;
        default: return keep_setting(command);
    }
    return {};
}

Dsp::Output Dsp::keep_setting(const Command &command)
{
    const auto setting = std::ranges::find_if(
        kSettings, [&](const Setting &row) { return row.set == command.id || row.get == command.id; });
    if (setting == std::end(kSettings)) return {};

    const auto selector = [&](size_t i) { return i < setting->selectors ? command.input[i] : uint16_t{0}; };
    // The key holds the set command, so 31 and 45 both return what 30 stored. Command 37 with
    // input {2, 5, 7, 8, 9} stores {7, 8, 9} under (37, 2, 5), and command 38 with {2, 5} returns
    // it. A setting that was not set before is created here and reads as zeros.
    auto &value = settings_[{setting->set, selector(0), selector(1)}];
    if (command.id == setting->get) return {value[0], value[1], value[2]};
    std::copy_n(&command.input[setting->selectors], value.size(), value.begin());
    return {};
}

void Dsp::configure(const Input &input)
{
    constexpr uint16_t kFullStart = 1;
    const uint32_t work_khz = joined(input, 1);
    // tune() divides by this value, so a zero leaves the whole configuration as it was.
    if (work_khz == 0) return;
    tune(work_khz, {input[4], input[5], input[6]});
    // Any other start type changes only nominal_da; the orders and the DA in use carry on.
    if (input[9] != kFullStart) return;
    orders = {};
    packet_t0 = 0;
    da = orders.keep_da = nominal_da;
}

void Dsp::tune(uint32_t work_khz, PerT0<uint32_t> output_khz)
{
    // The parameter widens `khz` to 64 bits before the shift, which 32 bits could not hold. An
    // output of 38,880 kHz from 315,900 kHz gives 1,353,245.
    std::ranges::transform(output_khz, nominal_da.begin(), [&](int64_t khz) {
        return static_cast<int32_t>((khz << 40) / work_khz / 100'000);
    });
}

void Dsp::take_orders(const Input &input)
{
    FieldsOf<Orders> fields{};
    for (size_t i = 0; i < fields.size(); ++i) fields[i] = joined(input, 2 * i);
    orders = std::bit_cast<Orders>(fields);

    for (uint32_t t0 = 0; t0 < da.size(); ++t0) {
        // With several non-physical sources the highest T0 wins, and with none packet_t0 stays as
        // it is. Sources {2, 0, 1} give 2.
        if (orders.source[t0] != kPhysicalSource) packet_t0 = t0;
        if (orders.source[t0] == kAcrSource && orders.work_mode[t0] == kTrace) da[t0] = orders.da;
    }
}

/// A positive offset says that this clock is ahead.
void Dsp::step_time(const Input &input)
{
    if (!manual_offset_mode) return;
    const int64_t direction = input[0] == 0 ? -1 : 1;
    path.whole_seconds += direction * joined(input, 1);
    path.phase_ns += static_cast<double>(direction * joined(input, 3));
}

/// The DSP's own loops are ideal: they cancel the oscillator's error at once.
void Dsp::steer(uint32_t t0)
{
    if (orders.work_mode[t0] != kTrace) {
        da[t0] = orders.work_mode[t0] == kHold ? orders.keep_da[t0] : nominal_da[t0];
    } else if (orders.source[t0] != kAcrSource) {
        // Solves frequency_error_ppb() for zero: an oscillator that is 100 ppb fast needs a DA 1 %
        // below nominal. In the remaining case, tracing the ACR source, da is left for
        // take_orders() to set.
        da[t0] = bsp::saturate<int32_t>(nominal_da[t0] * (1 - oscillator_ppb / kPpbPerNominalDa) + 0.5);
    }
}

Dsp::Output Dsp::report_second()
{
    PerT0<uint32_t> locked{};
    for (uint32_t t0 = 0; t0 < da.size(); ++t0) {
        steer(t0);
        locked[t0] = orders.work_mode[t0] == kTrace && orders.source[t0] != kAcrSource;
    }

    // The T0s are steered before this call, so the second runs with the DA that the current orders
    // ask for.
    const auto &[p, n, stamps] = path.run_second(frequency_error_ppb(packet_t0));
    Report report{.max_p = p.max,
                  .min_p = p.min,
                  .mean_p = p.mean,
                  .max_n = n.max,
                  .min_n = n.min,
                  .mean_n = n.mean,
                  .delay_p = p.last,
                  .delay_n = n.last,
                  .da = da,
                  .board_class = board_class,
                  .locked = locked,
                  .stamps = stamps};
    if (edit_report) edit_report(report);

    Output output = to_words(report);
    // Fills the last 20 of the 100 words after edit_report has run, so that hook cannot change
    // them, but edit_output can.
    std::ranges::copy_backward(alarm_counts, output.end());
    return output;
}

Dsp::Output Dsp::state_copy() const
{
    return to_words(StateCopy{orders.work_mode, orders.source, orders.time_source, orders.delay_mode,
                              orders.time_enable, orders.keep_mode, orders.frequency_failed, da,
                              orders.keep_count, packet_t0, orders.ptp_source, orders.ne_mode,
                              orders.acr_algorithm, board_class, orders.time_failed,
                              orders.stamp_stuck_seconds, orders.sync_bad});
}

}  // namespace sim
