// The library's platform layer on the virtual board.
#include "bsp/os/platform/platform.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <malloc.h>

#include "sim/core/board.hpp"
#include "sim/devices/serial.hpp"
#include "sim/devices/uio.hpp"

namespace bsp::platform {
namespace {

sim::Board &board()
{
    return sim::Board::current();
}

/// Looked up once, because start-up makes millions of window accesses.
sim::Uio &uio()
{
    static sim::Uio &device = board().device<sim::Uio>();
    return device;
}

template <typename Result>
Result with_errno(Result result)
{
    if (result >= 0) return result;
    errno = static_cast<int>(-result);
    return -1;
}

/// Sets errno when the descriptor is not a serial port's.
sim::SerialPort *serial_port(int descriptor)
{
    sim::Node *node = board().files.node_of(descriptor);
    auto *port = dynamic_cast<sim::SerialPort *>(node);
    if (port == nullptr) errno = node == nullptr ? EBADF : ENOTTY;
    return port;
}

template <typename Action>
int with_settings(int descriptor, Action action)
{
    sim::SerialPort *port = serial_port(descriptor);
    if (port == nullptr) return -1;
    if (port->settings_fault.strikes()) return with_errno(-EIO);
    action(port->settings);
    return 0;
}

uint32_t offset_in(const sim::Window &window, const void *address)
{
    return static_cast<uint32_t>(static_cast<const uint8_t *>(address) - window.bytes().data());
}

template <typename Word>
Word load(const void *address)
{
    sim::Window *window = uio().window_at(address);
    return static_cast<Word>(window != nullptr ? window->load(offset_in(*window, address), sizeof(Word))
                                               : sim::load_plain(address, sizeof(Word)));
}

template <typename Word>
void store(void *address, Word value)
{
    if (sim::Window *window = uio().window_at(address)) {
        window->store(offset_in(*window, address), sizeof(Word), value);
    } else {
        sim::store_plain(address, sizeof(Word), value);
    }
}

constexpr uint64_t kNsPerSecond = 1'000'000'000;

/// value x numerator / denominator, for factors whose product with each other fits 64 bits.
uint64_t scaled(uint64_t value, uint64_t numerator, uint64_t denominator)
{
    return value / denominator * numerator + value % denominator * numerator / denominator;
}

}  // namespace

int open(const char *path, int flags)
{
    return with_errno(path == nullptr ? -EFAULT : board().files.open(path, flags));
}

int close(int descriptor)
{
    return with_errno(board().files.close(descriptor));
}

int32_t read(int descriptor, void *bytes, size_t count)
{
    return with_errno(board().files.read(descriptor, {static_cast<uint8_t *>(bytes), count}));
}

int32_t write(int descriptor, const void *bytes, size_t count)
{
    return with_errno(board().files.write(descriptor, {static_cast<const uint8_t *>(bytes), count}));
}

int32_t read_yielding(int descriptor, void *bytes, size_t count)
{
    sleep_us(0);
    return read(descriptor, bytes, count);
}

int32_t write_yielding(int descriptor, const void *bytes, size_t count)
{
    sleep_us(0);
    return write(descriptor, bytes, count);
}

int64_t seek(int descriptor, int64_t offset)
{
    return with_errno(board().files.seek(descriptor, offset));
}

int ioctl(int descriptor, uint32_t request, void *argument)
{
    return with_errno(board().files.request(descriptor, request, argument));
}

int64_t file_size(const char *path)
{
    return with_errno(path == nullptr ? int64_t{-EFAULT} : board().files.size(path));
}

void sync()
{
    board().files.sync();
}

int get_terminal(int descriptor, termios &settings)
{
    return with_settings(descriptor, [&](const termios &current) { settings = current; });
}

int set_terminal(int descriptor, const termios &settings)
{
    return with_settings(descriptor, [&](termios &current) { current = settings; });
}

int flush_terminal(int descriptor, int queues)
{
    sim::SerialPort *port = serial_port(descriptor);
    if (port == nullptr) return -1;
    port->flush(queues);
    return 0;
}

bool wait_for_input(std::span<Watch> watches)
{
    constexpr uint64_t kPollPeriodUs = 1000;  // whoever plays the far ends runs meanwhile
    for (bool any = false; !any;) {
        sleep_us(kPollPeriodUs);
        for (Watch &watch : watches) {
            sim::SerialPort *port = serial_port(watch.descriptor);
            if (port == nullptr) return false;
            watch.readable = port->readable();
            watch.exception = port->exception;
            any |= watch.readable || watch.exception;
        }
    }
    return true;
}

void *map_read_only(int descriptor, size_t size)
{
    return board().files.map(descriptor, 0, size);
}

void unmap(void * /*address*/, size_t /*size*/) {}  // a map is the file's own storage

void *map(int descriptor, size_t size, int64_t offset)
{
    return board().files.map(descriptor, static_cast<uint64_t>(offset), size);
}

uint8_t load8(const void *address)
{
    return load<uint8_t>(address);
}

uint16_t load16(const void *address)
{
    return load<uint16_t>(address);
}

uint32_t load32(const void *address)
{
    return load<uint32_t>(address);
}

void store8(void *address, uint8_t value)
{
    store(address, value);
}

void store16(void *address, uint16_t value)
{
    store(address, value);
}

void store32(void *address, uint32_t value)
{
    store(address, value);
}

uint64_t time_base()
{
    return scaled(board().time.now().count(), uio().core_clock_hz(), kNsPerSecond);
}

bool real_time(timespec &now)
{
    if (board().wall_clock_fault.strikes()) return false;

    const uint64_t elapsed_ns = board().time.now().count();
    now.tv_sec = board().wall_clock_at_power_on + static_cast<time_t>(elapsed_ns / kNsPerSecond);
    now.tv_nsec = static_cast<int32_t>(elapsed_ns % kNsPerSecond);
    return true;
}

void sleep_us(uint64_t microseconds)
{
    board().time.sleep(std::chrono::microseconds(microseconds));
}

void spin_cycles(uint64_t cycles)
{
    board().time.spin(sim::Duration(scaled(cycles, kNsPerSecond, uio().core_clock_hz())));
}

void spin_us(uint64_t microseconds)
{
    board().time.spin(std::chrono::microseconds(microseconds));
}

void spin_passes(uint32_t passes)
{
    board().time.spin(sim::Duration(passes));  // a pass is about one cycle
}

bool start_detached_thread(pthread_t &thread, size_t stack_bytes, void *(*routine)(void *), void *argument)
{
    return board().time.start_task(thread, stack_bytes, [=] { routine(argument); });
}

bool name_this_thread(const char *name)
{
    constexpr size_t kLongestName = 15;
    board().time.name_this_thread(std::string(name).substr(0, kLongestName));
    return true;
}

int lock(pthread_mutex_t &mutex)
{
    return board().time.lock(mutex, std::nullopt);
}

int lock_within(pthread_mutex_t &mutex, uint32_t seconds)
{
    return board().time.lock(mutex, std::chrono::seconds(seconds));
}

int unlock(pthread_mutex_t &mutex)
{
    return board().time.unlock(mutex);
}

void end_process(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);  // the board must not be taken apart under its sleeping threads
}

void *allocate(size_t bytes)
{
    return board().allocations.strikes() ? nullptr : std::malloc(bytes);
}

void release(void *memory)
{
    if (memory != nullptr) board().freed_memory.freed(memory, malloc_usable_size(memory));
    std::free(memory);
}

}  // namespace bsp::platform
