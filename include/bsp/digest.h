/** @file
 *  MD5 (RFC 1321), SHA-256 (FIPS 180-4) and hex text, as the password records use them.
 *  A NULL pointer makes a call do nothing. */
#ifndef BSP_DIGEST_H
#define BSP_DIGEST_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

typedef struct {
    uint32_t state[4];
    uint32_t count[2]; /**< bits so far, low word first */
    uint8_t buffer[64];
} MD5_CTX;

/** Start a digest, add bytes, and write its 16 bytes. The last clears the context. */
BSP_API void MD5Init(MD5_CTX *context);
BSP_API void MD5Update(MD5_CTX *context, const uint8_t *input, uint32_t inputLen);
BSP_API void MD5Final(uint8_t *digest, MD5_CTX *context);

/** Writes the 16-byte digest of a whole message. */
BSP_API void MD5Calc(uint8_t *output, const uint8_t *input, uint32_t inlen);

/** Mixes one block of 64 bytes into the four state words. */
BSP_API void MD5Transform(uint32_t *state, const uint8_t *block);

/** Convert words to little-endian bytes and back. `len` counts bytes. */
BSP_API void Encode(uint8_t *output, const uint32_t *input, uint32_t len);
BSP_API void Decode(uint32_t *output, const uint8_t *input, uint32_t len);

/** Copy and fill `len` bytes. */
BSP_API void MD5_memcpy(uint8_t *output, const uint8_t *input, uint32_t len);
BSP_API void MD5_memset(uint8_t *output, int32_t value, uint32_t len);

typedef struct {
    uint32_t total[2]; /**< bytes so far, low word first */
    uint32_t state[8];
    uint8_t buffer[64];
} Drv_sha256_context;

/** Start a digest, add bytes, and write its 32 bytes. The context is not cleared. */
BSP_API void Drv_sha256_starts(Drv_sha256_context *ctx);
BSP_API void Drv_sha256_update(Drv_sha256_context *ctx, const uint8_t *input, uint32_t length);
BSP_API void Drv_sha256_finish(Drv_sha256_context *ctx, uint8_t *digest);

/** Mixes one block of 64 bytes into the state. */
BSP_API void Drv_sha256_process(Drv_sha256_context *ctx, const uint8_t *data);

/** Writes a message's SHA-256 as 64 lower-case hex digits, without a terminator; nothing when memory runs
 *  out. `flag` is not used. */
BSP_API void Drv_encrypt_Password(const char *input, uint32_t len, char *output, uint32_t flag);

/** Writes two lower-case hex digits for each byte, without a terminator. */
BSP_API void Drv_DataCovertChar(const uint8_t *pucInput, uint8_t ucInputLen, uint8_t *pucOutput);

/** Decodes lower-case hex digits; upper-case ones give wrong bytes. `ucOutLen` counts the DIGITS. */
BSP_API void Drv_CharCovertData(const uint8_t *pucInput, uint8_t ucOutLen, uint8_t *pucOutput);

BSP_END_DECLS

#endif
