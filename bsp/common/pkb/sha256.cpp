#include "bsp/common/pkb/blocks.hpp"
#include "bsp/common/pkb/secret.hpp"
#include "bsp/digest.h"
#include "bsp/support/buffer.hpp"

using namespace bsp;
using namespace bsp::digest;

static_assert(sizeof(Drv_sha256_context) == 104);

namespace {

constexpr uint8_t kDigestBytes = 32;

/// The fractions of the cube roots of the first 64 primes.
constexpr uint32_t kCubeRoots[64] = {
    0x428A2F98, 0x71374491, 0xB5C0FBCF, 0xE9B5DBA5, 0x3956C25B, 0x59F111F1, 0x923F82A4, 0xAB1C5ED5,
    0xD807AA98, 0x12835B01, 0x243185BE, 0x550C7DC3, 0x72BE5D74, 0x80DEB1FE, 0x9BDC06A7, 0xC19BF174,
    0xE49B69C1, 0xEFBE4786, 0x0FC19DC6, 0x240CA1CC, 0x2DE92C6F, 0x4A7484AA, 0x5CB0A9DC, 0x76F988DA,
    0x983E5152, 0xA831C66D, 0xB00327C8, 0xBF597FC7, 0xC6E00BF3, 0xD5A79147, 0x06CA6351, 0x14292967,
    0x27B70A85, 0x2E1B2138, 0x4D2C6DFC, 0x53380D13, 0x650A7354, 0x766A0ABB, 0x81C2C92E, 0x92722C85,
    0xA2BFE8A1, 0xA81A664B, 0xC24B8B70, 0xC76C51A3, 0xD192E819, 0xD6990624, 0xF40E3585, 0x106AA070,
    0x19A4C116, 0x1E376C08, 0x2748774C, 0x34B0BCB5, 0x391C0CB3, 0x4ED8AA4A, 0x5B9CCA4F, 0x682E6FF3,
    0x748F82EE, 0x78A5636F, 0x84C87814, 0x8CC70208, 0x90BEFFFA, 0xA4506CEB, 0xBEF9A3F7, 0xC67178F2,
};

constexpr uint32_t big_sigma(uint32_t x, int first, int second, int third)
{
    return std::rotr(x, first) ^ std::rotr(x, second) ^ std::rotr(x, third);
}

constexpr uint32_t small_sigma(uint32_t x, int first, int second, int shift)
{
    return std::rotr(x, first) ^ std::rotr(x, second) ^ x >> shift;
}

}  // namespace

void Drv_sha256_process(Drv_sha256_context *ctx, const uint8_t *data)
{
    if (ctx == nullptr || data == nullptr) return;

    Secret<uint32_t[16]> schedule;  // the latest 16 words
    auto &w = schedule.value;
    auto [a, b, c, d, e, f, g, h] = ctx->state;
#pragma GCC unroll 64
    for (uint32_t t = 0; t < 64; ++t) {
        uint32_t &word = w[t % 16];
        if (t < 16) {
            word = load_word<std::endian::big>(data + 4 * t);
        } else {
            word += small_sigma(w[(t - 2) % 16], 17, 19, 10) + w[(t - 7) % 16] +
                    small_sigma(w[(t - 15) % 16], 7, 18, 3);
        }

        const uint32_t t1 = h + big_sigma(e, 6, 11, 25) + (g ^ (e & (f ^ g))) + kCubeRoots[t] + word;
        const uint32_t t2 = big_sigma(a, 2, 13, 22) + ((a & b) | (c & (a | b)));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }

    uint32_t *state = ctx->state;
    for (const uint32_t value : {a, b, c, d, e, f, g, h}) *state++ += value;
}

void Drv_sha256_starts(Drv_sha256_context *ctx)
{
    if (ctx == nullptr) return;
    *ctx = {.state = {0x6A09E667, 0xBB67AE85, 0x3C6EF372, 0xA54FF53A, 0x510E527F, 0x9B05688C, 0x1F83D9AB,
                      0x5BE0CD19}};
}

void Drv_sha256_update(Drv_sha256_context *ctx, const uint8_t *input, uint32_t length)
{
    if (ctx == nullptr || input == nullptr) return;

    absorb(ctx->buffer, count_of(ctx->total), {input, length},
           [&](const uint8_t *block) { Drv_sha256_process(ctx, block); });
    add_to_count(ctx->total, length);
}

void Drv_sha256_finish(Drv_sha256_context *ctx, uint8_t *digest)
{
    if (ctx == nullptr || digest == nullptr) return;

    uint8_t bits[sizeof(uint64_t)];
    store_word<std::endian::big>(bits, count_of(ctx->total) * 8);
    Drv_sha256_update(ctx, PADDING, padding_bytes(count_of(ctx->total)));
    Drv_sha256_update(ctx, bits, sizeof bits);
    for (size_t i = 0; i < std::size(ctx->state); ++i)
        store_word<std::endian::big>(digest + 4 * i, ctx->state[i]);
}

void Drv_encrypt_Password(const char *input, uint32_t len, char *output, uint32_t /*flag*/)
{
    if (input == nullptr && len != 0) return;
    const Buffer<Drv_sha256_context> context(1);
    const Buffer digest(kDigestBytes);
    if (!context || !digest) return;

    Drv_sha256_starts(context.data());
    Drv_sha256_update(context.data(), reinterpret_cast<const uint8_t *>(input), len);
    Drv_sha256_finish(context.data(), digest.data());
    Drv_DataCovertChar(digest.data(), kDigestBytes, reinterpret_cast<uint8_t *>(output));
    explicit_bzero(context.data(), sizeof context[0]);
    explicit_bzero(digest.data(), digest.size());
}
