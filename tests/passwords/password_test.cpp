#include "bsp/password.h"

#include <mbedtls/md.h>
#include <mbedtls/md5.h>
#include <mbedtls/sha256.h>

#include "bsp/uio.h"
#include "build_settings.hpp"
#include "sim/devices/uio.hpp"
#include "tests/support/storage_test.hpp"

namespace {

template <size_t kSize>
std::string hex(const uint8_t (&bytes)[kSize])
{
    std::string text;
    for (const uint8_t byte : bytes) text += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
    return text;
}

/// The record as the boot menu would derive it, with PBKDF2 spelt out from RFC 8018.
std::string derive(const std::string &password, const std::string &salt_digits)
{
    uint8_t md5[16];
    uint8_t block[32];
    mbedtls_md5_ret(reinterpret_cast<const uint8_t *>(password.data()), password.size(), md5);
    mbedtls_sha256_ret(md5, sizeof md5, block, 0);
    const std::string secret = hex(block);

    Bytes input;
    for (size_t i = 0; i < 16; i += 2) input.push_back(std::stoi(salt_digits.substr(i, 2), nullptr, 16));
    for (const uint8_t byte : stored_words({1})) input.push_back(byte);

    uint8_t key[32] = {};
    for (int round = 0; round < 20000; ++round) {
        mbedtls_md_hmac(mbedtls_md_info_from_type(MBEDTLS_MD_SHA256),
                        reinterpret_cast<const uint8_t *>(secret.data()), secret.size(), input.data(),
                        input.size(), block);
        input.assign(std::begin(block), std::end(block));
        for (size_t i = 0; i < sizeof key; ++i) key[i] ^= block[i];
    }
    return salt_digits + hex(key);
}

class Password : public StorageTest {
protected:
    Password()
    {
        EXPECT_EQ(start_pieces(), 0U);
        EXPECT_EQ(write_piece("menuenpwd", {1}), 0U);
        console();
    }

    static std::string record()
    {
        const Bytes bytes = read_piece("menupbkdf2pwd", 80).value_or(Bytes{});
        return {bytes.begin(), bytes.end()};
    }

    const signed char *const password = reinterpret_cast<const signed char *>("twenty-characters-\xE9!");
};

TEST_F(Password, EachChangeStoresARecordThatTheBootMenuCanVerify)
{
    ASSERT_EQ(BSPSMS_ChangeBootPassword(password), 0U);
    const std::string first = record();
    EXPECT_EQ(first,
              derive(bsp::settings::kPasswordPrefix + std::string("twenty-charac"), first.substr(0, 16)));
    EXPECT_EQ(read_piece("menuenpwd", 1), std::nullopt);
    EXPECT_EQ(read_piece("bootpasswdchangeflag", 4), std::nullopt);

    ASSERT_EQ(BSPSMS_BootRoomPasswordChange(password), 0U);
    const std::string second = record();
    EXPECT_EQ(second, derive("twenty-characters-\xE9!", second.substr(0, 16)));
    EXPECT_NE(second.substr(0, 16), first.substr(0, 16));
    EXPECT_EQ(read_piece("bootpasswdchangeflag", 4), (Bytes{0x55, 0xAA, 0x55, 0xAA}));
    EXPECT_EQ(console(), "");

    EXPECT_EQ(MENU_SetDefaultPassword(), 0U);
    EXPECT_EQ(record(), second);
    EXPECT_EQ(BSPSMS_BootRoomPasswordRestore(), 0U);
    EXPECT_EQ(record(), "");
    EXPECT_EQ(read_piece("bootpasswdchangeflag", 4), std::nullopt);
}

TEST_F(Password, ARestoreLeavesNoDigitOfTheRecordOnEitherCopy)
{
    constexpr uint32_t kCopies[] = {0x300000, 0x380000};
    constexpr uint32_t kCopySize = 0x80000;
    constexpr size_t kPart = 16;  // a run of random digits this long appears by chance in neither copy
    for (const auto change : {BSPSMS_ChangeBootPassword, BSPSMS_BootRoomPasswordChange}) {
        ASSERT_EQ(change(password), 0U);
        const std::string stored = record();
        ASSERT_EQ(stored.size(), 80U);
        ASSERT_EQ(BSPSMS_BootRoomPasswordRestore(), 0U);
        for (const uint32_t copy : kCopies) {
            const Bytes image = misc.peek(copy, kCopySize);
            const std::string text(image.begin(), image.end());
            for (size_t at = 0; at < stored.size(); at += kPart) {
                EXPECT_EQ(text.find(stored.substr(at, kPart)), std::string::npos)
                    << "digits " << at << " to " << at + kPart - 1 << " at 0x" << std::hex << copy;
            }
        }
    }
}

TEST_F(Password, AFailedChangeKeepsTheOlderRecordAndWritesNoFlag)
{
    EXPECT_EQ(BSPSMS_ChangeBootPassword(nullptr), 1U);
    for (sim::Fault *fault : {&board.wall_clock_fault, &board.allocations, &misc.fault}) {
        fault->fail_next();
        EXPECT_EQ(BSPSMS_BootRoomPasswordChange(password), 1U);
        EXPECT_EQ(read_piece("menuenpwd", 1), Bytes{1});
        EXPECT_EQ(read_piece("bootpasswdchangeflag", 4), std::nullopt);
    }
    EXPECT_THAT(console(), StartsWith("\nDrv_creat_salt fail\n"));
}

TEST_F(Password, ARemovalThatMissesFlashIsReportedAndTheOthersStillRun)
{
    ASSERT_EQ(write_piece("menupbkdf2pwd", Bytes(80, 'a')), 0U);
    misc.fault.fail_next();
    EXPECT_EQ(BSPSMS_BootRoomPasswordRestore(), 1U);
    EXPECT_EQ(record(), "");
}

TEST_F(Password, AnEmptyRecordBeforeAnotherFileIsReplaced)
{
    ASSERT_EQ(write_empty_piece("menupbkdf2pwd"), 0U);
    ASSERT_EQ(write_piece("other", {2}), 0U);
    ASSERT_EQ(BSPSMS_ChangeBootPassword(password), 0U);
    const std::string stored = record();
    EXPECT_EQ(stored,
              derive(bsp::settings::kPasswordPrefix + std::string("twenty-charac"), stored.substr(0, 16)));
    EXPECT_EQ(read_piece("other", 1), Bytes{2});
}

TEST_F(Password, RandomnessIsTheClockLowByteFirst)
{
    board.wall_clock_at_power_on = 0x01020304;
    board.time.spin(1s - board.time.now() + 0x0506ns);
    Bytes bytes(11, 0x77);
    EXPECT_EQ(get_random(bytes.data(), 11), 0U);
    EXPECT_EQ(bytes, (Bytes{5, 3, 2, 1, 6, 5, 0, 0, 0x77, 0x77, 0x77}));
}

TEST_F(Password, TheClearMarkerIsSetByZeroAndNeedsItsWindow)
{
    EXPECT_EQ(MENU_SetConsolePasswordClearFlag(0), 1U);
    EXPECT_EQ(BSP_GetConsolePasswordClearFlag(), 1U);

    UIO_UsrInit();
    sim::Window &window = board.device<sim::Uio>().bsp_para;
    EXPECT_EQ(MENU_SetConsolePasswordClearFlag(0), 0U);
    EXPECT_EQ(window.load_be32(0x94F4), bsp::settings::kConsoleClearMarker);
    EXPECT_EQ(BSP_GetConsolePasswordClearFlag(), 0U);
    EXPECT_EQ(MENU_SetConsolePasswordClearFlag(5), 1U);
    EXPECT_EQ(BSP_GetConsolePasswordClearFlag(), 1U);
    EXPECT_EQ(console(), "\r\nClear the console login password Succeed!\r\n");
}

}  // namespace
