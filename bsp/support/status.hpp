// The results that most operations share.
#pragma once

#include <cstdint>

namespace bsp {

constexpr uint32_t kOk = 0;
constexpr uint32_t kFailed = 1;

/// What a getter returns for a value that cannot be read.
constexpr uint32_t kUnreadable = 0xFFFFFFFF;

constexpr uint32_t status_of(bool succeeded)
{
    return succeeded ? kOk : kFailed;
}

/// Stores a getter's answer. Fails for a NULL output.
template <typename Output, typename Value>
constexpr uint32_t deliver(Output *output, Value value)
{
    if (output == nullptr) return kFailed;
    *output = static_cast<Output>(value);
    return kOk;
}

}  // namespace bsp
