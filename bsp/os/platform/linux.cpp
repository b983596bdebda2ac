// The platform layer on Linux.
#include <fcntl.h>
#include <npth.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "bsp/os/platform/platform.hpp"

namespace bsp::platform {
namespace {

uint64_t monotonic_ns()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1'000'000'000 + static_cast<uint64_t>(now.tv_nsec);
}

void spin_until(uint64_t (*clock)(), uint64_t end)
{
    while (clock() < end) {
    }
}

#ifdef __powerpc__
constexpr int kAlternateTimeBaseLower = 526;
constexpr int kAlternateTimeBaseUpper = 527;

template <int kNumber>
uint32_t special_register()
{
    uint32_t value = 0;
    asm volatile("mfspr %0, %1" : "=r"(value) : "n"(kNumber));
    return value;
}
#endif

}  // namespace

int open(const char *path, int flags)
{
    return ::open(path, flags);
}

int close(int descriptor)
{
    return ::close(descriptor);
}

int32_t read(int descriptor, void *bytes, size_t count)
{
    return static_cast<int32_t>(::read(descriptor, bytes, count));
}

int32_t write(int descriptor, const void *bytes, size_t count)
{
    return static_cast<int32_t>(::write(descriptor, bytes, count));
}

int32_t read_yielding(int descriptor, void *bytes, size_t count)
{
    return static_cast<int32_t>(npth_read(descriptor, bytes, count));
}

int32_t write_yielding(int descriptor, const void *bytes, size_t count)
{
    return static_cast<int32_t>(npth_write(descriptor, bytes, count));
}

int64_t seek(int descriptor, int64_t offset)
{
    return ::lseek(descriptor, offset, SEEK_SET);
}

int ioctl(int descriptor, uint32_t request, void *argument)
{
    return ::ioctl(descriptor, request, argument);
}

int64_t file_size(const char *path)
{
    struct stat status {};
    return ::stat(path, &status) == 0 ? status.st_size : -1;
}

void sync()
{
    ::sync();
}

int get_terminal(int descriptor, termios &settings)
{
    return tcgetattr(descriptor, &settings);
}

int set_terminal(int descriptor, const termios &settings)
{
    return tcsetattr(descriptor, TCSANOW, &settings);
}

int flush_terminal(int descriptor, int queues)
{
    return tcflush(descriptor, queues);
}

bool wait_for_input(std::span<Watch> watches)
{
    fd_set readable;
    FD_ZERO(&readable);
    int highest = -1;
    for (const Watch &watch : watches) {
        if (watch.descriptor < 0 || watch.descriptor >= FD_SETSIZE) return false;
        FD_SET(watch.descriptor, &readable);
        highest = std::max(highest, watch.descriptor);
    }
    fd_set exceptions = readable;
    npth_unprotect();
    const int ready = select(highest + 1, &readable, nullptr, &exceptions, nullptr);
    npth_protect();
    if (ready < 0) return false;

    for (Watch &watch : watches) {
        watch.readable = FD_ISSET(watch.descriptor, &readable);
        watch.exception = FD_ISSET(watch.descriptor, &exceptions);
    }
    return true;
}

void *map_read_only(int descriptor, size_t size)
{
    void *address = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, descriptor, 0);
    return address == MAP_FAILED ? nullptr : address;
}

void unmap(void *address, size_t size)
{
    ::munmap(address, size);
}

void *map(int descriptor, size_t size, int64_t offset)
{
    void *address = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, offset);
    return address == MAP_FAILED ? nullptr : address;
}

uint8_t load8(const void *address)
{
    return *static_cast<const volatile uint8_t *>(address);
}

uint16_t load16(const void *address)
{
    return *static_cast<const volatile uint16_t *>(address);
}

uint32_t load32(const void *address)
{
    return *static_cast<const volatile uint32_t *>(address);
}

void store8(void *address, uint8_t value)
{
    *static_cast<volatile uint8_t *>(address) = value;
}

void store16(void *address, uint16_t value)
{
    *static_cast<volatile uint16_t *>(address) = value;
}

void store32(void *address, uint32_t value)
{
    *static_cast<volatile uint32_t *>(address) = value;
}

uint64_t time_base()
{
#ifdef __powerpc__
    const uint32_t lower_before = special_register<kAlternateTimeBaseLower>();
    uint32_t upper = special_register<kAlternateTimeBaseUpper>();
    asm volatile("isync");
    const uint32_t lower = special_register<kAlternateTimeBaseLower>();
    if (lower < lower_before) upper = special_register<kAlternateTimeBaseUpper>();
    return uint64_t{upper} << 32 | lower;
#else
    return monotonic_ns();  // as if the core ran at the board's 1 GHz
#endif
}

bool real_time(timespec &now)
{
    return clock_gettime(CLOCK_REALTIME, &now) == 0;
}

void sleep_us(uint64_t microseconds)
{
    constexpr uint64_t kLongestSleepUs = 3'600'000'000;  // nPth takes 32 bits
    do {
        const uint64_t step = std::min(microseconds, kLongestSleepUs);
        npth_usleep(static_cast<unsigned>(step));
        microseconds -= step;
    } while (microseconds != 0);
}

void spin_cycles(uint64_t cycles)
{
    spin_until(time_base, time_base() + cycles);
}

void spin_us(uint64_t microseconds)
{
    spin_until(monotonic_ns, monotonic_ns() + microseconds * 1000);
}

void spin_passes(uint32_t passes)
{
    for (uint32_t pass = 0; pass < passes; ++pass) asm volatile("");
}

bool start_detached_thread(pthread_t &thread, size_t stack_bytes, void *(*routine)(void *), void *argument)
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_attr_setscope(&attributes, PTHREAD_SCOPE_SYSTEM);
    pthread_attr_setstacksize(&attributes, stack_bytes);
    const int error = npth_create(&thread, &attributes, routine, argument);
    pthread_attr_destroy(&attributes);
    return error == 0;
}

bool name_this_thread(const char *name)
{
    return prctl(PR_SET_NAME, name, 0, 0, 0) == 0;
}

int lock(pthread_mutex_t &mutex)
{
    return npth_mutex_lock(&mutex);
}

int lock_within(pthread_mutex_t &mutex, uint32_t seconds)
{
    timespec deadline{};
    if (!real_time(deadline)) return errno;
    if (__builtin_add_overflow(deadline.tv_sec, seconds, &deadline.tv_sec)) return lock(mutex);
    return npth_mutex_timedlock(&mutex, &deadline);
}

int unlock(pthread_mutex_t &mutex)
{
    return pthread_mutex_unlock(&mutex);
}

void end_process(int status)
{
    std::exit(status);
}

void *allocate(size_t bytes)
{
    return std::malloc(bytes);
}

void release(void *memory)
{
    std::free(memory);
}

}  // namespace bsp::platform
