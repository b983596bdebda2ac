// Histories whose length is known from their type. Element 0 is the newest. These forms cannot fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "bsp/support/wrapping.hpp"

namespace bsp::clk {

/// Pushes a sample at the front of a history that is not empty, and drops the oldest.
template <typename T>
void push_front(std::span<T> history, std::type_identity_t<T> sample)
{
    std::memmove(history.data() + 1, history.data(), history.size_bytes() - sizeof(T));
    history[0] = sample;
}

template <typename T, size_t kLength>
void push_front(T (&history)[kLength], std::type_identity_t<T> sample)
{
    push_front(std::span<T>(history), sample);
}

/// Drops the first element of an array that is not empty. The last one then stands in the last two places.
inline void drop_front(std::span<int32_t> history)
{
    std::memmove(history.data(), history.data() + 1, history.size_bytes() - sizeof(int32_t));
}

/// Subtracts with wrap-around.
inline void subtract_from_all(std::span<int32_t> values, int32_t amount)
{
    for (int32_t &value : values) value = wrap_sub(value, amount);
}

}  // namespace bsp::clk
