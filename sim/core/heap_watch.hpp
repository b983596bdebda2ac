#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace sim {

/// Looks into each heap block that the library frees for bytes that it must have wiped first.
class HeapWatch {
public:
    /// Counts, from now on, the freed blocks that still hold `secret`.
    void look_for(std::vector<uint8_t> secret)
    {
        secret_ = std::move(secret);
        found_ = 0;
    }

    /// The blocks freed with the secret in them since look_for().
    [[nodiscard]] uint64_t blocks_found() const { return found_; }

    void freed(const void *memory, size_t bytes)
    {
        if (secret_.empty() || memory == nullptr) return;
        const auto *first = static_cast<const uint8_t *>(memory);
        if (std::search(first, first + bytes, secret_.begin(), secret_.end()) != first + bytes) ++found_;
    }

private:
    std::vector<uint8_t> secret_;
    uint64_t found_ = 0;
};

}  // namespace sim
