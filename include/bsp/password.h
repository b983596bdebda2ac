/** @file
 *  The boot menu's password record and the console's clear marker. The library writes and removes them; the
 *  boot menu and the console login check them. Call these from one thread at a time.
 *
 *  A record is 80 hex digits: an 8-byte salt, then the 32-byte PBKDF2-HMAC-SHA256 key of the hex text of
 *  SHA-256(MD5(password)). */
#ifndef BSP_PASSWORD_H
#define BSP_PASSWORD_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** Stores the record of the build's prefix and the password's first 13 characters, then removes the records
 *  of older formats. @return 0, 1 for NULL or a failed derivation, or the pieces store's code. */
BSP_API uint32_t BSPSMS_ChangeBootPassword(const signed char *pPasswd);

/** The same for the whole password without a prefix; also writes the flag "bootpasswdchangeflag". */
BSP_API uint32_t BSPSMS_BootRoomPasswordChange(const signed char *pPasswd);

/** Remove every record and the flag, or only the records of older formats.
 *  @return 0, or 1 when one of them may still be on flash. */
BSP_API uint32_t BSPSMS_BootRoomPasswordRestore(void);
BSP_API uint32_t MENU_SetDefaultPassword(void);

/** `ClearFlag` 0 SETS the marker that asks the console login to clear its password, and gives 0. Any other
 *  value removes it and gives 1; so does a missing parameter window, with nothing done. */
BSP_API uint32_t MENU_SetConsolePasswordClearFlag(uint32_t ClearFlag);

/** @return 0 while the marker is set, else 1. */
BSP_API uint32_t BSP_GetConsolePasswordClearFlag(void);

/** The derivation's parameters: 8 salt bytes, 20000 iterations, 32 key bytes, 64 bytes of randomness. */
BSP_API uint32_t get_salt_len(void);
BSP_API uint32_t get_it_times(void);
BSP_API uint32_t get_passwd_len(void);
BSP_API uint32_t get_randomness_len(void);

/** Writes a new salt as 16 hex digits and a terminator; after a failure the buffer is unchanged. */
BSP_API void Drv_encypt_pre(uint8_t *ucPasswd);

/** Writes 8 new salt bytes. @return 0 or 1. */
BSP_API uint32_t Drv_creat_salt(uint8_t *pucSalt);

/** Writes `ranlen` / 8 readings of the wall clock: seconds, then nanoseconds, low byte first. @return 0 or 1.
 */
BSP_API uint32_t get_random(uint8_t *random, uint32_t ranlen);

/** Writes bytes of an HMAC_DRBG that is seeded from the first 64 bytes of `entropy_pr`. @return 0 or 1. */
BSP_API uint32_t create_salt(uint8_t *entropy_pr, uint8_t *outbuf, uint32_t out_len);

/** Writes a record and a terminator, 81 bytes, for 16 salt digits. `*cmp_len` becomes 80, or 0 after a
 *  failure. `flag` is not used. */
BSP_API void Drv_encrypt_pbkdf2_password(const char *input, uint32_t len, char *output, uint32_t flag,
                                         const char *salt_input, uint32_t *cmp_len);

/** PBKDF2-HMAC-SHA256, with the parameters above and with any. @return 0 or 1. */
BSP_API uint32_t Drv_pbk_sha256(const uint8_t *pucPasswd, uint32_t ulPasswdLen, const uint8_t *pucSalt,
                                uint8_t *pucKey);
BSP_API uint32_t pbk_sha256(const uint8_t *password, size_t plen, const uint8_t *salt, size_t slat_len,
                            size_t it_cnt, size_t key_len, uint8_t *key);

BSP_END_DECLS

#endif
