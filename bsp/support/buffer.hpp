#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

#include "bsp/os/platform/platform.hpp"

namespace bsp {

/// Wipes and frees an array that Buffer::release() handed out, in a way that the compiler may not drop;
/// nothing for an empty one.
template <typename T>
void free_wiped(std::span<T> items)
{
    if (items.empty()) return;
    explicit_bzero(items.data(), items.size_bytes());
    platform::release(items.data());
}

/// A cleared heap array that is wiped and freed at the end of its scope: buffers carry flash contents, the
/// password records among them. False for a count of 0 and when memory ran out. Memory that outlives the
/// call is kept in a plain pointer, from release(): a global with a destructor would run code at load.
template <typename T = uint8_t>
class Buffer {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    explicit Buffer(size_t count)
    {
        if (count == 0 || count > PTRDIFF_MAX / sizeof(T)) return;
        void *memory = platform::allocate(count * sizeof(T));
        if (memory != nullptr) items_ = {static_cast<T *>(std::memset(memory, 0, count * sizeof(T))), count};
    }

    Buffer(Buffer &&other) noexcept : items_(std::exchange(other.items_, {})) {}
    Buffer &operator=(Buffer &&) = delete;
    ~Buffer() { free_wiped(items_); }

    explicit operator bool() const { return !items_.empty(); }
    T &operator[](size_t index) const { return items_[index]; }
    [[nodiscard]] T *data() const { return items_.data(); }
    [[nodiscard]] size_t size() const { return items_.size(); }
    [[nodiscard]] std::span<T> span() const { return items_; }

    /// Hands the memory to the caller, who frees it with BSP_free(), or with free_wiped() if it may hold a
    /// secret.
    [[nodiscard]] T *release() { return std::exchange(items_, {}).data(); }

private:
    std::span<T> items_;
};

}  // namespace bsp
