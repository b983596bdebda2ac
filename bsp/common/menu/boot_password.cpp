// The boot menu's password files.
#include <initializer_list>

#include "bsp/common/pkb/secret.hpp"
#include "bsp/digest.h"
#include "bsp/host.h"
#include "bsp/password.h"
#include "bsp/pieces.h"
#include "bsp/support/byte_order.hpp"
#include "bsp/support/mutex_guard.hpp"
#include "bsp/support/status.hpp"
#include "build_settings.hpp"

using namespace bsp;

namespace {

constexpr const char *kRecordFile = "menupbkdf2pwd";
constexpr const char *kChangeFlagFile = "bootpasswdchangeflag";

uint32_t write_file(const char *name, const void *bytes, uint32_t length)
{
    uint32_t written = 0;
    return BSP_VfsPiecesFileWrite(name, 0, static_cast<const uint8_t *>(bytes), length, &written);
}

/// The delete answers 1 both for a missing file and for a flash error, hence the look-up.
bool remove_file(const char *name)
{
    constexpr uint32_t kNotFound = 1;
    const MutexGuard lock(g_ulSemPiece);
    uint32_t index = 0;
    return lock && (BSP_VfsPiecesFileLookUp(name, &index) == kNotFound ||
                    BSP_VfsPiecesFileDelete_Unlock(name, 1) == kOk);
}

uint32_t remove_files(std::initializer_list<const char *> names)
{
    bool all_gone = true;
    for (const char *name : names) all_gone &= remove_file(name);
    return status_of(all_gone);
}

uint32_t remove_older_records()
{
    return remove_files({"menupasswd", "menuenpwd", "menushapwd"});
}

uint32_t store_record(const char *password)
{
    constexpr uint32_t kRecordDigits = 80;

    Secret<char[16]> md5;
    MD5Calc(reinterpret_cast<uint8_t *>(md5.value), reinterpret_cast<const uint8_t *>(password),
            static_cast<uint32_t>(std::strlen(password)));
    Secret<char[64]> sha256_digits;
    Drv_encrypt_Password(md5.value, sizeof md5.value, sha256_digits.value, 1);
    char salt_digits[kRecordDigits] = {};
    Drv_encypt_pre(reinterpret_cast<uint8_t *>(salt_digits));
    if (sha256_digits.value[0] == '\0' || salt_digits[0] == '\0') return kFailed;

    Secret<char[kRecordDigits + 1]> record;
    uint32_t length = 0;
    Drv_encrypt_pbkdf2_password(sha256_digits.value, sizeof sha256_digits.value, record.value, 1, salt_digits,
                                &length);
    if (length != kRecordDigits) return kFailed;

    // Until the new record is safe, an older one may be all that protects the board.
    const uint32_t result = write_file(kRecordFile, record.value, length);
    if (result == kOk) remove_older_records();
    return result;
}

}  // namespace

uint32_t BSPSMS_ChangeBootPassword(const signed char *pPasswd)
{
    constexpr size_t kUsedCharacters = 13;
    static_assert(sizeof settings::kPasswordPrefix == 6 + 1, "BSP_PASSWORD_PREFIX has six characters");
    if (pPasswd == nullptr) return kFailed;

    Secret<char[sizeof settings::kPasswordPrefix + kUsedCharacters]> text;
    std::memcpy(text.value, settings::kPasswordPrefix, sizeof settings::kPasswordPrefix);
    if (strncat_s(text.value, sizeof text.value, reinterpret_cast<const char *>(pPasswd), kUsedCharacters) !=
        0) {
        return kFailed;
    }
    return store_record(text.value);
}

uint32_t BSPSMS_BootRoomPasswordChange(const signed char *pPasswd)
{
    constexpr BigEndian<uint32_t> kChanged = 0x55AA55AA;
    if (pPasswd == nullptr) return kFailed;

    const uint32_t result = store_record(reinterpret_cast<const char *>(pPasswd));
    return result != kOk ? result : write_file(kChangeFlagFile, &kChanged, sizeof kChanged);
}

uint32_t BSPSMS_BootRoomPasswordRestore()
{
    const uint32_t older = remove_older_records();
    return older | remove_files({kRecordFile, kChangeFlagFile});
}

uint32_t MENU_SetDefaultPassword()
{
    return remove_older_records();
}
