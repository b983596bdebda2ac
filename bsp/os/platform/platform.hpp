// The only door to the kernel and the hardware. The implementation is chosen at link time.
#pragma once

#include <pthread.h>
#include <termios.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <span>

namespace bsp::platform {

// Files. These behave like the system calls of the same names: failure is -1, with errno set.

int open(const char *path, int flags);
int close(int descriptor);
int32_t read(int descriptor, void *bytes, size_t count);
int32_t write(int descriptor, const void *bytes, size_t count);
/// Like read() and write(), but other threads may run meanwhile. For slow devices such as flash.
int32_t read_yielding(int descriptor, void *bytes, size_t count);
int32_t write_yielding(int descriptor, const void *bytes, size_t count);
/// Moves to `offset` bytes from the start and returns that offset.
int64_t seek(int descriptor, int64_t offset);
int ioctl(int descriptor, uint32_t request, void *argument);
int64_t file_size(const char *path);
void sync();
/// Maps the start of a file shared and read-only, until unmap(). Returns nullptr on failure.
void *map_read_only(int descriptor, size_t size);
void unmap(void *address, size_t size);

// Serial ports. The first three are tcgetattr(), tcsetattr() with immediate effect, and tcflush().

int get_terminal(int descriptor, termios &settings);
int set_terminal(int descriptor, const termios &settings);
int flush_terminal(int descriptor, int queues);

struct Watch {
    int descriptor;
    bool readable = false;
    bool exception = false;
};

/// Waits without limit until a descriptor is readable or has an exception, and marks all that are. Other
/// threads run meanwhile.
bool wait_for_input(std::span<Watch> watches);

// Register windows. Each access is a single bus cycle that moves the bytes as they lie in the window.

/// Maps a device shared, readable and writable. Returns nullptr on failure.
void *map(int descriptor, size_t size, int64_t offset);
uint8_t load8(const void *address);
uint16_t load16(const void *address);
uint32_t load32(const void *address);
void store8(void *address, uint8_t value);
void store16(void *address, uint16_t value);
void store32(void *address, uint32_t value);

// Time.

/// Core-clock cycles since an arbitrary start.
uint64_t time_base();
/// Reads the wall clock.
bool real_time(timespec &now);
/// Lets other threads run.
void sleep_us(uint64_t microseconds);
/// These keep the processor: by the time base, by the monotonic clock, and by an uncalibrated empty loop.
void spin_cycles(uint64_t cycles);
void spin_us(uint64_t microseconds);
void spin_passes(uint32_t passes);

// Threads and mutexes. The mutex calls return 0 or an error number; other threads run while they wait.

bool start_detached_thread(pthread_t &thread, size_t stack_bytes, void *(*routine)(void *), void *argument);
bool name_this_thread(const char *name);
int lock(pthread_mutex_t &mutex);
int lock_within(pthread_mutex_t &mutex, uint32_t seconds);
int unlock(pthread_mutex_t &mutex);

/// Flushes the standard streams and exits.
[[noreturn]] void end_process(int status);

// The heap. What allocate() returns may also be given to free().

void *allocate(size_t bytes);
void release(void *memory);

}  // namespace bsp::platform
