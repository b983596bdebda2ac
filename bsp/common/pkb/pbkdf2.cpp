// The salt, the key and the record made of them.
#include <mbedtls/hmac_drbg.h>
#include <mbedtls/md.h>
#include <mbedtls/pkcs5.h>

#include "bsp/common/pkb/blocks.hpp"
#include "bsp/common/pkb/secret.hpp"
#include "bsp/digest.h"
#include "bsp/os/platform/platform.hpp"
#include "bsp/password.h"
#include "bsp/support/console.hpp"
#include "bsp/support/scope_exit.hpp"

using namespace bsp;

namespace {

constexpr uint8_t kSaltBytes = 8;
constexpr uint8_t kKeyBytes = 32;
constexpr uint32_t kRecordDigits = 2 * (kSaltBytes + kKeyBytes);
constexpr uint32_t kIterations = 20000;
constexpr uint32_t kEntropyWindowBytes = 64;

uint32_t seed_offset = 0;

const mbedtls_md_info_t *sha256()
{
    return mbedtls_md_info_from_type(MBEDTLS_MD_SHA256);
}

int hmac_drbg_self_test_entropy(void *data, uint8_t *buf, size_t len)
{
    if (len > kEntropyWindowBytes) return kFailed;
    if (seed_offset + len >= kEntropyWindowBytes) seed_offset = 0;
    return memcpy_s(buf, len, static_cast<const uint8_t *>(data) + seed_offset++, len) == 0 ? kOk : kFailed;
}

}  // namespace

uint32_t get_salt_len()
{
    return kSaltBytes;
}

uint32_t get_it_times()
{
    return kIterations;
}

uint32_t get_passwd_len()
{
    return kKeyBytes;
}

uint32_t get_randomness_len()
{
    return kEntropyWindowBytes;
}

uint32_t get_random(uint8_t *random, uint32_t ranlen)
{
    if (random == nullptr) return kFailed;

    for (uint32_t sample = 0; sample < ranlen / 8; ++sample) {
        timespec now{};
        if (!platform::real_time(now)) return kFailed;
        digest::store_word<std::endian::little>(random + 8 * sample, static_cast<uint32_t>(now.tv_sec));
        digest::store_word<std::endian::little>(random + 8 * sample + 4, static_cast<uint32_t>(now.tv_nsec));
    }
    return kOk;
}

uint32_t create_salt(uint8_t *entropy_pr, uint8_t *outbuf, uint32_t out_len)
{
    if (entropy_pr == nullptr || outbuf == nullptr) return kFailed;

    mbedtls_hmac_drbg_context generator;
    mbedtls_hmac_drbg_init(&generator);
    const ScopeExit release([&] { mbedtls_hmac_drbg_free(&generator); });

    seed_offset = 0;
    if (mbedtls_hmac_drbg_seed(&generator, sha256(), hmac_drbg_self_test_entropy, entropy_pr, nullptr, 0) !=
        0) {
        return fail_with_line("failed");
    }
    mbedtls_hmac_drbg_set_prediction_resistance(&generator, MBEDTLS_HMAC_DRBG_PR_ON);
    return mbedtls_hmac_drbg_random(&generator, outbuf, out_len) == 0 ? kOk : fail_with_line("failed");
}

uint32_t Drv_creat_salt(uint8_t *pucSalt)
{
    uint8_t randomness[128] = {};
    if (pucSalt == nullptr || get_random(randomness, sizeof randomness) != kOk) return kFailed;
    return create_salt(randomness, pucSalt, kSaltBytes);
}

void Drv_encypt_pre(uint8_t *ucPasswd)
{
    uint8_t salt[kSaltBytes] = {};
    if (Drv_creat_salt(salt) != kOk) {
        puts("\nDrv_creat_salt fail");
        return;
    }

    uint8_t digits[2 * kSaltBytes];
    Drv_DataCovertChar(salt, kSaltBytes, digits);
    if (ucPasswd != nullptr && memcpy_s(ucPasswd, kRecordDigits, digits, sizeof digits) == 0) {
        ucPasswd[sizeof digits] = '\0';
    }
}

uint32_t pbk_sha256(const uint8_t *password, size_t plen, const uint8_t *salt, size_t slat_len, size_t it_cnt,
                    size_t key_len, uint8_t *key)
{
    if (password == nullptr || salt == nullptr || key == nullptr) return kFailed;

    mbedtls_md_context_t hmac;
    mbedtls_md_init(&hmac);
    const ScopeExit release([&] { mbedtls_md_free(&hmac); });

    if (mbedtls_md_setup(&hmac, sha256(), 1) != 0) return fail_with_line("set up err");
    const int error =
        mbedtls_pkcs5_pbkdf2_hmac(&hmac, password, plen, salt, slat_len, static_cast<unsigned>(it_cnt),
                                  static_cast<uint32_t>(key_len), key);
    return error == 0 ? kOk : fail_with_line("encrypt failed");
}

uint32_t Drv_pbk_sha256(const uint8_t *pucPasswd, uint32_t ulPasswdLen, const uint8_t *pucSalt,
                        uint8_t *pucKey)
{
    return pbk_sha256(pucPasswd, ulPasswdLen, pucSalt, kSaltBytes, kIterations, kKeyBytes, pucKey);
}

void Drv_encrypt_pbkdf2_password(const char *input, uint32_t len, char *output, uint32_t /*flag*/,
                                 const char *salt_input, uint32_t *cmp_len)
{
    if (cmp_len == nullptr || input == nullptr || output == nullptr || salt_input == nullptr) return;
    *cmp_len = 0;

    uint8_t salt_digits[2 * kSaltBytes];
    if (memcpy_s(salt_digits, sizeof salt_digits, salt_input, sizeof salt_digits) != 0) return;
    uint8_t salt[kSaltBytes];
    Drv_CharCovertData(salt_digits, sizeof salt_digits, salt);

    Secret<uint8_t[kKeyBytes]> key;
    if (Drv_pbk_sha256(reinterpret_cast<const uint8_t *>(input), len, salt, key.value) != kOk) return;

    Secret<uint8_t[2 * kKeyBytes]> key_digits;
    Drv_DataCovertChar(key.value, kKeyBytes, key_digits.value);
    if (memcpy_s(output, kRecordDigits + 1, salt_digits, sizeof salt_digits) != 0 ||
        memcpy_s(output + sizeof salt_digits, sizeof key_digits.value + 1, key_digits.value,
                 sizeof key_digits.value) != 0) {
        return;
    }
    output[kRecordDigits] = '\0';
    *cmp_len = kRecordDigits;
}
