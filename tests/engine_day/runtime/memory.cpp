// The memory functions that the compilers call, the wipe of the library's buffers and the engine's bounded
// copy. Byte loops: the engine moves little memory, and its speed is not what this program measures.
#include <cerrno>
#include <cstddef>
#include <cstdint>

#include "bsp/host.h"

namespace {

bool overlap(const void *first, const void *second, size_t count)
{
    const auto a = reinterpret_cast<uintptr_t>(first);
    const auto b = reinterpret_cast<uintptr_t>(second);
    return (a < b ? b - a : a - b) < count;
}

}  // namespace

extern "C" {

void *memcpy(void *destination, const void *source, size_t count)
{
    auto *to = static_cast<unsigned char *>(destination);
    const auto *from = static_cast<const unsigned char *>(source);
    while (count-- != 0) *to++ = *from++;
    return destination;
}

void *memmove(void *destination, const void *source, size_t count)
{
    auto *to = static_cast<unsigned char *>(destination);
    const auto *from = static_cast<const unsigned char *>(source);
    if (reinterpret_cast<uintptr_t>(to) - reinterpret_cast<uintptr_t>(from) >= count)
        return memcpy(to, from, count);
    // The destination starts inside the source: copy from the end.
    while (count-- != 0) to[count] = from[count];
    return destination;
}

void *memset(void *destination, int value, size_t count)
{
    auto *to = static_cast<unsigned char *>(destination);
    while (count-- != 0) *to++ = static_cast<unsigned char>(value);
    return destination;
}

void explicit_bzero(void *destination, size_t count)
{
    memset(destination, 0, count);
}

int memcpy_s(void *destination, size_t capacity, const void *source, size_t count)
{
    if (destination == nullptr || source == nullptr) return EINVAL;
    if (count > capacity) return ERANGE;
    if (overlap(destination, source, count)) return EINVAL;
    memcpy(destination, source, count);
    return 0;
}

}  // extern "C"
