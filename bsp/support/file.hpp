#pragma once

#include <fcntl.h>

#include <cstddef>
#include <cstdint>
#include <utility>

#include "bsp/os/platform/platform.hpp"

namespace bsp {

/// An open file that is closed at the end of its scope. Transfers return the byte count, or -1.
class File {
public:
    [[nodiscard]] static File open(const char *path, int flags) { return File(platform::open(path, flags)); }

    /// A file that is not open.
    [[nodiscard]] static File none() { return File(-1); }

    File(File &&other) noexcept : descriptor_(other.release()) {}
    File &operator=(File &&) = delete;
    ~File() { close(); }

    explicit operator bool() const { return descriptor_ >= 0; }

    /// Negative when the file could not be opened.
    [[nodiscard]] int descriptor() const { return descriptor_; }

    /// Hands the descriptor to the caller, who keeps it open.
    [[nodiscard]] int release() { return std::exchange(descriptor_, -1); }

    void close()
    {
        if (*this) platform::close(release());
    }

    [[nodiscard]] bool seek(int64_t offset) const { return platform::seek(descriptor_, offset) >= 0; }
    int32_t read(void *bytes, size_t count) const { return platform::read(descriptor_, bytes, count); }
    int32_t write(const void *bytes, size_t count) const
    {
        return platform::write(descriptor_, bytes, count);
    }
    int ioctl(uint32_t request, void *argument) const
    {
        return platform::ioctl(descriptor_, request, argument);
    }

    /// Other threads may run during these two.
    int32_t read_yielding(void *bytes, size_t count) const
    {
        return platform::read_yielding(descriptor_, bytes, count);
    }
    int32_t write_yielding(const void *bytes, size_t count) const
    {
        return platform::write_yielding(descriptor_, bytes, count);
    }

private:
    explicit File(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

}  // namespace bsp
