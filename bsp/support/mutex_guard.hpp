#pragma once

#include <pthread.h>

#include "bsp/os/platform/platform.hpp"

namespace bsp {

/// Holds a mutex until the end of its scope, waiting for it without limit. False when it was not taken.
class MutexGuard {
public:
    explicit MutexGuard(pthread_mutex_t &mutex) : held_(platform::lock(mutex) == 0 ? &mutex : nullptr) {}

    /// For a handle from BSP_semBInit(). A NULL handle is never taken.
    explicit MutexGuard(void *handle) : held_(static_cast<pthread_mutex_t *>(handle))
    {
        if (held_ != nullptr && platform::lock(*held_) != 0) held_ = nullptr;
    }

    MutexGuard(const MutexGuard &) = delete;
    MutexGuard &operator=(const MutexGuard &) = delete;

    ~MutexGuard()
    {
        if (held_ != nullptr) platform::unlock(*held_);
    }

    explicit operator bool() const { return held_ != nullptr; }

private:
    pthread_mutex_t *held_;
};

}  // namespace bsp
