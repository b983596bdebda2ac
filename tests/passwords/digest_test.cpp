#include "bsp/digest.h"

#include <mbedtls/md5.h>
#include <mbedtls/sha256.h>

#include "tests/support/storage_test.hpp"

namespace {

using Digest = BoardTest;

std::string hex(const Bytes &bytes)
{
    Bytes text(2 * bytes.size());
    Drv_DataCovertChar(bytes.data(), bytes.size(), text.data());
    return {text.begin(), text.end()};
}

TEST_F(Digest, MatchesThePublishedVectors)
{
    const std::array<std::string, 3> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {std::string(1'000'000, 'a'), "7707d6ae4e027c70eea2a935c2296f21",
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto &[message, md5, sha256] : vectors) {
        Bytes digest(16);
        MD5Calc(digest.data(), reinterpret_cast<const uint8_t *>(message.data()), message.size());
        EXPECT_EQ(hex(digest), md5);

        std::string text(65, '!');
        Drv_encrypt_Password(message.data(), message.size(), text.data(), 0);
        EXPECT_EQ(text, sha256 + "!");
    }
}

TEST_F(Digest, AnyLengthInAnyPiecesAgreesWithAnotherImplementation)
{
    for (const size_t length : {55, 56, 63, 64, 119, 120, 300}) {
        const Bytes message = pattern(length, 1);
        Bytes md5(16);
        Bytes sha256(32);
        mbedtls_md5_ret(message.data(), length, md5.data());
        mbedtls_sha256_ret(message.data(), length, sha256.data(), 0);

        for (const size_t piece : {1, 63, 64, 65}) {
            MD5_CTX first;
            Drv_sha256_context second;
            MD5Init(&first);
            Drv_sha256_starts(&second);
            for (size_t at = 0; at < length; at += piece) {
                MD5Update(&first, &message[at], std::min(piece, length - at));
                Drv_sha256_update(&second, &message[at], std::min(piece, length - at));
            }

            Bytes digest(16);
            MD5Final(digest.data(), &first);
            EXPECT_EQ(digest, md5) << length << " by " << piece;
            EXPECT_THAT(first.buffer, Each(0));
            digest.resize(32);
            Drv_sha256_finish(&second, digest.data());
            EXPECT_EQ(digest, sha256) << length << " by " << piece;
        }
    }
}

TEST_F(Digest, OnlyLowerCaseHexDecodes)
{
    Bytes bytes(5, 0x77);
    Drv_CharCovertData(reinterpret_cast<const uint8_t *>("009fa09F"), 8, bytes.data());
    EXPECT_EQ(bytes, (Bytes{0x00, 0x9F, 0xA0, 0x7F, 0x77}));
}

}  // namespace
