#include "bsp/board_tables.h"
#include "bsp/tk3904/bringup.h"
#include "bsp/zl30321.h"

Zl30321Config stZl30321Config_6640L = {
    .u32Freq_0 = 16,
    .u32Freq_1 = 16,
    .u32Div_0 = 2,
    .u32Div_1 = 2,
    .u32Fp0Value = 0x583,
    .u32Fp1Value = 0x511,
    .u32Mode = 0,
    .u32DefaultRef = 0,
};

PllDevice stZl30321Dev_6640L = {.pCfg = &stZl30321Config_6640L, .pFuncInit = ZL30321_Init};

PllConfig stPllConfig_6640L = {.pDevice = &stZl30321Dev_6640L, .pFuncSelectRef = ZL30321_SelectRef};

TK3904_CFG_S stTK3904CfgData_QN_7700[] = {
    {
        .u32TK3904Type = 0,
        .pcTK3904UioName = "tk3904",
        .pcTK3904DevName = "/dev/tk3904",
        .TK3904Fd = 0,
        .u32TK3904IoremapAdrs = nullptr,
        .u8TK3904ImemAdrs = nullptr,
        .u8TK3904DmemAdrs = nullptr,
        .u32IFileLen = 0,
        .u32DFileLen = 0,
        .pFuncTK3904WriteReg = TK3904_WriteReg,
        .pFuncTK3904ReadReg = TK3904_ReadReg,
        .pFuncTK3904WrRegInKernel = nullptr,
        .pFuncTK3904RdRegInKernel = nullptr,
        .pFuncTK3904Init = TK3904_Init_OneStep,
        .pFuncTK3904SelfTest = TK3904_SelfTest,
        .pFuncTK3904GetId = TK3904_GetId,
    },
    {},
};
