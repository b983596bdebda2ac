/** @file
 *  The clock chip's record in the board configuration. */
#ifndef BSP_TK3904_CONFIG_H
#define BSP_TK3904_CONFIG_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** One clock chip. A list ends with an all-zero row. Every function returns 0 on success. */
typedef struct {
    uint32_t u32TK3904Type;
    const char *pcTK3904UioName;
    const char *pcTK3904DevName;
    int TK3904Fd;
    uint32_t *u32TK3904IoremapAdrs; /**< register base */
    uint8_t *u8TK3904ImemAdrs;      /**< the DSP's program image */
    uint8_t *u8TK3904DmemAdrs;      /**< the DSP's data image */
    uint32_t u32IFileLen;
    uint32_t u32DFileLen;
    uint32_t (*pFuncTK3904WriteReg)(uint32_t u32RegOffset, uint16_t u16RegData, uint32_t u323904Type);
    uint32_t (*pFuncTK3904ReadReg)(uint32_t u32RegOffset, uint16_t *pu16RegData, uint32_t u323904Type);
    uint32_t (*pFuncTK3904WrRegInKernel)(uint32_t u32RegOffset, uint16_t u16RegData, uint32_t u323904Type);
    uint32_t (*pFuncTK3904RdRegInKernel)(uint32_t u32RegOffset, uint16_t *pu16RegData, uint32_t u323904Type);
    uint32_t (*pFuncTK3904Init)(uint32_t u323904Type);
    uint32_t (*pFuncTK3904SelfTest)(uint16_t u16TestData);
    uint32_t (*pFuncTK3904GetId)(uint16_t *pID);
} TK3904_CFG_S;

BSP_END_DECLS

#endif
