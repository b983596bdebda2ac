#include "bsp/board_tables.h"

namespace {

constexpr uint32_t kNone = 0xFFFFFFFF;

}  // namespace

// One line for each register, from bit 0 to bit 7.
// clang-format off
uint32_t g_aulCPLDRstMap_QN7700[16] = {
    0x1D,  0x54,  0x55,  0x56,  0x57,  0x1F,  0x59,  0x35,
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
};

uint32_t g_astCPLDIntMap_QN7700[56] = {
    0x3D,  0x3E,  0x3F,  0x12,  0x40,  0x42,  0x43,  0x44,
    0x45,  0x46,  0x47,  0x48,  0x52,  0xCC,  kNone, kNone,
    0x49,  0x4A,  0x4B,  0x4C,  kNone, kNone, kNone, kNone,
    0x65,  0x66,  0x67,  0x68,  0x4D,  0x4F,  kNone, kNone,
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
    0x50,  0x51,  0x08,  0x09,  0x0A,  0x0B,  kNone, kNone,
    0,     0,     0,     0,     0,     0,     0,     0,
};

uint32_t g_aulCPLDLedMap_QN7700[32] = {
    0x00,  0x01,  0x06,  0x07,  0x28,  0x29,  0x26,  0x27,
    0x2B,  0x2C,  0x25,  kNone, kNone, kNone, kNone, kNone,
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
    0,     0,     0,     0,     0,     0,     0,     0,
};

uint32_t g_aulCPLDSlotMap_QN7700[32] = {
    1,     2,     3,     4,     0xD2,  0xD3,  kNone, kNone,
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
};
// clang-format on

CpldSolMap g_astCPLDSolMap_7700[] = {{1, 0x01}, {2, 0x01}, {3, 0x02}, {4, 0x02}, {kNone, 0xFF}};

CpldBitMap stCpldBitMap_QN7700 = {
    .pResetMap = g_aulCPLDRstMap_QN7700,
    .pIntMap = g_astCPLDIntMap_QN7700,
    .pLedMap = g_aulCPLDLedMap_QN7700,
    .pSlotMap = g_aulCPLDSlotMap_QN7700,
    .pClkMap = nullptr,
    .u32SlotNum = 4,
    .pSolMap = g_astCPLDSolMap_7700,
    .pucBackPlanName = nullptr,
    .pSelfTest = reinterpret_cast<void *>(CPLDDRV_SelfTest),
    .pI2cUnlockMap = nullptr,
};

CpldLoadConfigList stCpldLoadList_QN7700 = {.u32CpldNum = 1, .u32CpldJtagNum = 1, .pCpldFileList = nullptr};

CPLD_CFG_T stCpldCfgData_QN_7700[] = {
    {
        .u32CpldNum = 0,
        .pcCpldUioName = "cpld0",
        .u32UioOffset = 0,
        .u32AddrSize = 0,
        .u32CpldIrqNum = 2,
        .u32CpldIoremapAdrs = nullptr,
        .pFuncCpldWriteReg = CPLD_WriteReg8Bit,
        .pFuncCpldReadReg = CPLD_ReadReg8Bit,
        .pFuncCpldWrRegInKernel = nullptr,
        .pFuncCpldRdRegInKernel = nullptr,
    },
    {},
};

constinit t_dio_cfg g_stDioCfgQN7704 = [] {
    t_dio_cfg dio{};
    dio.u32Count = 1;
    dio.u32DirectionAttr[0] = 2;
    dio.eType = e_DIO_TYPE_CPLD;
    dio.Cfg.stCpld.astPin[0] = {
        .u32Bits = 3,
        .u32DirectionRegAddress = 0,
        .u32DirectionRegMask = 0,
        .u32RegAddress = {0x1C1, 0x23, 0x22, 0},
        .u32RegMask = {0, 4, 4, 0},
        .u32PullHighValue = {1, 2, 0, 0},
    };
    dio.Cfg.stCpld.p_cpld_ReadReg = CPLD_RegRead;
    dio.Cfg.stCpld.p_cpld_WriteReg = CPLD_RegWrite;
    return dio;
}();
