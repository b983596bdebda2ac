#include "bsp/common/pkb/blocks.hpp"
#include "bsp/common/pkb/secret.hpp"
#include "bsp/digest.h"

using namespace bsp;
using namespace bsp::digest;

static_assert(sizeof(MD5_CTX) == 88);

namespace {

/// 2^32 x |sin(i + 1)|.
constexpr uint32_t kSines[64] = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391,
};

/// Each round of 16 steps has its rotations and its own stride through the block's words.
constexpr struct {
    int rotations[4];
    uint32_t first_word;
    uint32_t stride;
} kRounds[] = {
    {{7, 12, 17, 22}, 0, 1}, {{5, 9, 14, 20}, 1, 5}, {{4, 11, 16, 23}, 5, 3}, {{6, 10, 15, 21}, 0, 7}};

constexpr uint32_t mix(uint32_t round, uint32_t b, uint32_t c, uint32_t d)
{
    switch (round) {
        case 0: return d ^ (b & (c ^ d));
        case 1: return c ^ (d & (b ^ c));
        case 2: return b ^ c ^ d;
        default: return c ^ (b | ~d);
    }
}

}  // namespace

void MD5Transform(uint32_t *state, const uint8_t *block)
{
    if (state == nullptr || block == nullptr) return;

    uint32_t a = state[0];
    uint32_t b = state[1];
    uint32_t c = state[2];
    uint32_t d = state[3];
#pragma GCC unroll 64
    for (uint32_t step = 0; step < 64; ++step) {
        const auto &round = kRounds[step / 16];
        const uint32_t word =
            load_word<std::endian::little>(block + (round.first_word + step * round.stride) % 16 * 4);
        const uint32_t sum = a + kSines[step] + word + mix(step / 16, b, c, d);
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, round.rotations[step % 4]);
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void MD5Init(MD5_CTX *context)
{
    if (context != nullptr) *context = {.state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476}};
}

void MD5Update(MD5_CTX *context, const uint8_t *input, uint32_t inputLen)
{
    if (context == nullptr || input == nullptr) return;

    absorb(context->buffer, count_of(context->count) / 8, {input, inputLen},
           [&](const uint8_t *block) { MD5Transform(context->state, block); });
    add_to_count(context->count, uint64_t{inputLen} * 8);
}

void MD5Final(uint8_t *digest, MD5_CTX *context)
{
    if (digest == nullptr || context == nullptr) return;

    uint8_t length[sizeof context->count];
    Encode(length, context->count, sizeof length);
    MD5Update(context, PADDING, padding_bytes(count_of(context->count) / 8));
    MD5Update(context, length, sizeof length);
    Encode(digest, context->state, sizeof context->state);
    explicit_bzero(context, sizeof *context);
}

void MD5Calc(uint8_t *output, const uint8_t *input, uint32_t inlen)
{
    if (input == nullptr && inlen != 0) return;

    Secret<MD5_CTX> context;
    MD5Init(&context.value);
    MD5Update(&context.value, input, inlen);
    MD5Final(output, &context.value);
}

void Encode(uint8_t *output, const uint32_t *input, uint32_t len)
{
    if (output == nullptr || input == nullptr) return;
    for (uint32_t i = 0; i < len / 4; ++i) store_word<std::endian::little>(output + 4 * i, input[i]);
}

void Decode(uint32_t *output, const uint8_t *input, uint32_t len)
{
    if (output == nullptr || input == nullptr) return;
    for (uint32_t i = 0; i < len / 4; ++i) output[i] = load_word<std::endian::little>(input + 4 * i);
}

void MD5_memcpy(uint8_t *output, const uint8_t *input, uint32_t len)
{
    if (output != nullptr && input != nullptr) std::copy_n(input, len, output);
}

void MD5_memset(uint8_t *output, int32_t value, uint32_t len)
{
    if (output != nullptr) std::fill_n(output, len, static_cast<uint8_t>(value));
}
