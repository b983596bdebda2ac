#pragma once

#include <cstdint>

namespace sim {

/// Decides which of a series of operations fail. A model asks strikes() once for each operation.
class Fault {
public:
    /// Lets `good` operations pass, counted from now, and fails the next `count`.
    void fail_after(uint64_t good, uint64_t count = 1)
    {
        first_ = operations_ + good;
        count_ = count;
        struck_ = false;
    }
    void fail_next(uint64_t count = 1) { fail_after(0, count); }
    void fail_always() { fail_after(0, UINT64_MAX); }
    void clear() { fail_after(0, 0); }

    /// Whether an operation has failed since the fault was last set.
    [[nodiscard]] bool struck() const { return struck_; }

    /// All operations so far, failed or not.
    [[nodiscard]] uint64_t operations() const { return operations_; }

    bool strikes()
    {
        const bool fails = operations_ >= first_ && operations_ - first_ < count_;
        ++operations_;
        struck_ |= fails;
        return fails;
    }

private:
    uint64_t operations_ = 0;
    uint64_t first_ = 0;
    uint64_t count_ = 0;
    bool struck_ = false;
};

}  // namespace sim
