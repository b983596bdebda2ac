// What MD5 and SHA-256 share: both consume a message in blocks of 64 bytes and pad it alike.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

#include "bsp/support/byte_order.hpp"

namespace bsp::digest {

constexpr uint32_t kBlockBytes = 64;
constexpr uint8_t PADDING[kBlockBytes] = {0x80};

/// The padding that leaves just room for the 8-byte length.
constexpr uint32_t padding_bytes(uint64_t message_bytes)
{
    return kBlockBytes - static_cast<uint32_t>((message_bytes + 8) % kBlockBytes);
}

inline uint64_t count_of(const uint32_t (&words)[2])
{
    return uint64_t{words[1]} << 32 | words[0];
}

inline void add_to_count(uint32_t (&words)[2], uint64_t amount)
{
    const uint64_t sum = count_of(words) + amount;
    words[0] = static_cast<uint32_t>(sum);
    words[1] = static_cast<uint32_t>(sum >> 32);
}

template <std::endian kOrder>
uint32_t load_word(const uint8_t *bytes)
{
    uint32_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return reordered<kOrder>(word);
}

template <std::endian kOrder, typename Word>
void store_word(uint8_t *bytes, Word word)
{
    word = reordered<kOrder>(word);
    std::memcpy(bytes, &word, sizeof word);
}

/// Hands each block that `input` completes to `process`; `pending` keeps the rest.
template <typename Process>
void absorb(uint8_t (&pending)[kBlockBytes], uint64_t bytes_before, std::span<const uint8_t> input,
            Process process)
{
    if (const auto used = static_cast<size_t>(bytes_before % kBlockBytes); used != 0) {
        const size_t taken = std::min(input.size(), kBlockBytes - used);
        std::ranges::copy(input.first(taken), &pending[used]);
        if (used + taken < kBlockBytes) return;
        process(pending);
        input = input.subspan(taken);
    }
    for (; input.size() >= kBlockBytes; input = input.subspan(kBlockBytes)) process(input.data());
    std::ranges::copy(input, pending);
}

}  // namespace bsp::digest
