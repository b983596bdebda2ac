// The library's digests beside mbedTLS's, and a password change beside a bare PBKDF2. Each benchmark takes
// turns between the two and reports the ratio of their times.
#include <mbedtls/md5.h>
#include <mbedtls/pkcs5.h>
#include <mbedtls/sha256.h>

#include <vector>

#include "bench/ratio.hpp"
#include "bsp/digest.h"
#include "bsp/password.h"

namespace {

const std::vector<uint8_t> kMessage(0x10000, 'a');
uint8_t digest[32];

void Md5AgainstMbedTls(benchmark::State &state)
{
    report_time_ratio(
        state, [] { MD5Calc(digest, kMessage.data(), kMessage.size()); },
        [] { mbedtls_md5_ret(kMessage.data(), kMessage.size(), digest); });
}
BENCHMARK(Md5AgainstMbedTls);

void Sha256AgainstMbedTls(benchmark::State &state)
{
    const auto ours = [] {
        Drv_sha256_context context;
        Drv_sha256_starts(&context);
        Drv_sha256_update(&context, kMessage.data(), kMessage.size());
        Drv_sha256_finish(&context, digest);
    };
    report_time_ratio(state, ours, [] { mbedtls_sha256_ret(kMessage.data(), kMessage.size(), digest, 0); });
}
BENCHMARK(Sha256AgainstMbedTls);

/// Runs before any benchmark starts the pieces store, so the change ends where it would reach flash.
void PasswordChangeAgainstBarePbkdf2(benchmark::State &state)
{
    const auto bare = [] {
        mbedtls_md_context_t hmac;
        mbedtls_md_init(&hmac);
        mbedtls_md_setup(&hmac, mbedtls_md_info_from_type(MBEDTLS_MD_SHA256), 1);
        mbedtls_pkcs5_pbkdf2_hmac(&hmac, kMessage.data(), 64, kMessage.data(), 8, 20000, sizeof digest,
                                  digest);
        mbedtls_md_free(&hmac);
    };
    report_time_ratio(
        state, [] { BSPSMS_ChangeBootPassword(reinterpret_cast<const signed char *>("password")); }, bare);
}
BENCHMARK(PasswordChangeAgainstBarePbkdf2)->Unit(benchmark::kMillisecond);

}  // namespace
