/** @file
 *  Check values. The tables are zero until BSP_CrcInit(), which the start-up roots call first. */
#ifndef BSP_CRC_H
#define BSP_CRC_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

BSP_API extern uint16_t crc_tab[256];
BSP_API extern uint32_t crc32_tab[256];

/** Build both tables, the 16-bit table, and the 32-bit table. */
BSP_API void BSP_CrcInit(void);
BSP_API void init_crc_tabl(void);
BSP_API void init_crc32_tabl(void);

/** @return the CRC-16/XMODEM of `ulLen` bytes, which must be readable. */
BSP_API uint16_t BSP_Crc16Cal(const void *pData, uint32_t ulLen);

/** Continues the CRC-16 at `checksum` over `length` more bytes. */
BSP_API void make_crc_checksume(const uint8_t *buffer, uint32_t length, uint16_t *checksum);

/** @return a 32-bit check value, or 0 for NULL. It is not the CRC-32 of Ethernet: "123456789" gives
 *  0x4D3A139E, and the last four bytes enter it unmixed. */
BSP_API uint32_t BSP_Crc32Cal(const void *pData, uint32_t ulLen);

/** Stores the low `dwDataWidth` bits of `dwReflect` in reversed order. */
BSP_API void data_reflect(uint32_t dwReflect, uint32_t dwDataWidth, uint32_t *pdwReflect);

BSP_END_DECLS

#endif
