/*
 * Keeps a running time of day in the space's plain memory and serves queued time stamps through
 * registers. The time stands still there until a read, a write, a pulse or time_of_day() calls
 * advance(), which adds what the board's clock has gained since the last call. The constructor
 * attaches the time and queue registers, so read() and write() handle those, while the load and
 * capture registers stay plain memory. push() fills the queues, and reads of a data register drain
 * them word by word.
 */
#include "sim/devices/phy88e1548_ptp.hpp"

#include <utility>

namespace sim {

namespace {

// A time takes four registers: fraction, nanoseconds, low seconds and high seconds.
constexpr uint16_t kTimeWords = 4;
constexpr uint16_t kTime = 0x2300;
constexpr uint16_t kNanoseconds = kTime + 1;
constexpr uint16_t kSecondsLow = kTime + 2;
constexpr uint16_t kSecondsHigh = kTime + 3;
constexpr uint16_t kLoad = 0x2315;
constexpr uint16_t kCapture = 0x2319;

// The blocks follow each other: egress and ingress of port 0, then of port 1, and so on.
constexpr uint16_t kFirstBlock = 0x3000;
// kFirstBlock is a multiple of this size, so read() gets a register's offset from a plain
// remainder: 0x3C8B % 0x400 is 0x8B.
constexpr uint16_t kBlockSize = 0x400;
constexpr uint16_t kUsage = 0x8A;
constexpr uint16_t kLowData = 0x8B;
constexpr uint16_t kHighData = 0x8C;

constexpr uint64_t kSecond = 1'000'000'000;

uint16_t block_register(unsigned block, uint16_t offset)
{
    return static_cast<uint16_t>(kFirstBlock + block * kBlockSize + offset);
}

uint16_t half(uint64_t value, unsigned number)
{
    return static_cast<uint16_t>(value >> 16 * number);
}

}  // namespace

Ptp1588Unit::Ptp1588Unit(LinkCryptSpace &space, const Scheduler &clock)
    : space_(space), clock_(clock), advanced_at_(clock.now())
{
    space.attach(kTime, kTimeWords, *this);
    for (unsigned block = 0; block < 2 * Phy88e1548::kPorts; ++block) {
        space.attach(block_register(block, kUsage), kHighData - kUsage + 1, *this);
    }
}

std::deque<uint16_t> &Ptp1588Unit::words(const Queue &queue)
{
    const unsigned block = 2 * queue.port + (queue.direction == Direction::kIngress ? 1 : 0);
    // The key is the data register's own address, which read() looks up directly. Port 1 ingress
    // is block 3, so its low queue is at 0x3000 + 3 * 0x400 + 0x8B = 0x3C8B.
    return queues_[block_register(block, queue.priority == Priority::kHigh ? kHighData : kLowData)];
}

void Ptp1588Unit::push(const Queue &queue, const Stamp &stamp)
{
    const auto [seconds, nanoseconds] = stamp.time;
    const auto header =
        static_cast<uint16_t>(stamp.domain << 8 | stamp.transport_specific << 4 | stamp.message_type);
    std::deque<uint16_t> &held = words(queue);
    // A stamp is seven words, and readers get them in this order, with the high half first.
    held.insert(held.end(), {half(nanoseconds, 1), half(nanoseconds, 0), half(seconds, 2), half(seconds, 1),
                             half(seconds, 0), stamp.sequence_id, header});
}

Ptp1588Unit::Time Ptp1588Unit::time_of_day()
{
    advance();
    return stored_time();
}

void Ptp1588Unit::pulse()
{
    advance();
    for (uint16_t i = 0; i < kTimeWords; ++i) {
        // The advance() above makes the captured time current and lets the loaded time run from
        // this moment. The load registers keep their values, so another pulse loads the same time
        // again.
        space_.word(kCapture + i) = std::exchange(space_.word(kTime + i), space_.word(kLoad + i));
    }
}

uint32_t Ptp1588Unit::read(uint16_t address)
{
    if (address < kFirstBlock) {
        advance();
        return space_.word(address);
    }
    if (address % kBlockSize == kUsage) {
        const uint16_t block = address - kUsage;
        // The counts are in words, not stamps: two high stamps and one low stamp read as 14 << 16
        // | 7.
        return static_cast<uint32_t>(queues_[block + kHighData].size() << 16 |
                                     queues_[block + kLowData].size());
    }
    std::deque<uint16_t> &queue = queues_[address];
    if (queue.empty()) return 0;
    const uint16_t word = queue.front();
    queue.pop_front();
    return word;
}

void Ptp1588Unit::write(uint16_t address, uint32_t value)
{
    if (address >= kFirstBlock) return;  // the queue registers are read-only
    // The time until now is settled before the store, or the next advance() would add it to the
    // new value.
    advance();
    space_.word(address) = value;
}

void Ptp1588Unit::reset()
{
    queues_.clear();
    // The plain memory is already zero, so the time restarts from zero at this moment.
    advanced_at_ = clock_.now();
}

Ptp1588Unit::Time Ptp1588Unit::stored_time()
{
    return {uint64_t{half(space_.word(kSecondsHigh), 0)} << 32 | space_.word(kSecondsLow),
            space_.word(kNanoseconds)};
}

void Ptp1588Unit::advance()
{
    const Duration elapsed = clock_.now() - std::exchange(advanced_at_, clock_.now());
    const Time before = stored_time();
    const uint64_t nanoseconds = before.nanoseconds + static_cast<uint64_t>(elapsed.count());
    // Whole seconds carry over: 999,999,999 ns plus 2 ns elapsed adds one second and leaves 1 ns.
    const uint64_t seconds = before.seconds + nanoseconds / kSecond;
    space_.word(kNanoseconds) = static_cast<uint32_t>(nanoseconds % kSecond);
    space_.word(kSecondsLow) = static_cast<uint32_t>(seconds);
    space_.word(kSecondsHigh) = half(seconds, 2);
}

Ptp1588Pair::Ptp1588Pair(Board &board)
    : units{{{board.device<Phy88e1548Pair>().chips[0].link_crypt, board.time},
             {board.device<Phy88e1548Pair>().chips[1].link_crypt, board.time}}}
{}

}  // namespace sim
