// Selects the board's record and reads it, falling back to the default board's.
#include "bsp/board_config.h"

#include <cstdio>
#include <cstring>

#include "bsp/support/console.hpp"
#include "bsp/support/status.hpp"

QNBoardConfig_p1025 *pBoardConfig = nullptr;
QNBoardConfig_p1025 *pDefaultConfig = nullptr;

namespace {

using Board = QNBoardConfig_p1025;

template <typename T>
T *member_of(const Board *board, T *Board::*member)
{
    return board != nullptr ? board->*member : nullptr;
}

template <typename T>
T *configured(T *Board::*member)
{
    T *own = member_of(pBoardConfig, member);
    return own != nullptr ? own : member_of(pDefaultConfig, member);
}

/// For two lists that refer to each other and so must come from one board.
template <typename First, typename Second>
void store_pair(First *Board::*first, Second *Board::*second, First **first_out, Second **second_out)
{
    if (first_out == nullptr || second_out == nullptr) return;

    const bool has_both =
        member_of(pBoardConfig, first) != nullptr && member_of(pBoardConfig, second) != nullptr;
    const Board *board = has_both ? pBoardConfig : pDefaultConfig;
    *first_out = member_of(board, first);
    *second_out = member_of(board, second);
}

PPC1025GPIO_Data *pin_of(const Board *board, uint32_t pin)
{
    PPC1025GPIO_Data **pins = member_of(board, &Board::pstGpioData);
    return pins != nullptr ? pins[pin] : nullptr;
}

void report_bad_input(const char *function)
{
    printf("\r\n Input para error in func %s!\r\n", function);
}

}  // namespace

void BCDB_InitBoardCfg(uint32_t u32BoardId)
{
    pBoardConfig = static_cast<Board *>(BCDB_GetBoardCfgDB(g_QNBoardCfgList, u32BoardId));
    pDefaultConfig = static_cast<Board *>(g_QNBoardCfgList[0].pItemData);
}

CpldBitMap *BCDB_GetCpldBitMap()
{
    return configured(&Board::pCpldBitMap);
}

CpldLoadConfigList *BCDB_GetCpldJtagConfig()
{
    return configured(&Board::pCpldLoadList);
}

CPLD_CFG_T *BCDB_GetCpldConfig()
{
    return configured(&Board::pCpldCfgData);
}

FlashInfoData *BCDB_GetFlashChipConfig()
{
    return configured(&Board::pFlashData);
}

void *BCDB_GetTsecPortBoardConfig()
{
    return configured(&Board::pTsecPortBoardCfg);
}

NVRAM_INFO *BCDB_GetNvramConfig()
{
    return configured(&Board::pNvramData);
}

BoardCfgDbItem *BCDB_GetGpioLedConfig()
{
    return configured(&Board::pGpioLedConfigData);
}

BoardCfgDbItem *BCDB_GetGpioChipResetConfig()
{
    return configured(&Board::pGpioChipResetConfigData);
}

void *BCDB_GetIna220Config()
{
    return configured(&Board::pIna220Cfg);
}

PllConfig *BCDB_GetPllConfig()
{
    return configured(&Board::pPllConfig);
}

FanConfig *BCDB_GetFanConfig()
{
    return configured(&Board::pFanConfigData);
}

void *BCDB_GetSfpConfig()
{
    return configured(&Board::pSfpConfigData);
}

TELIX_UART_S *BCDB_GetTelixUartConfig()
{
    return configured(&Board::pTelixUart);
}

TK3904_CFG_S *BCDB_GetTK3904Config()
{
    return configured(&Board::pTK3904CfgData);
}

t_dio_cfg *BCDB_GetDioConfig()
{
    return configured(&Board::pstDioCfg);
}

PPC1025GPIO_Data *BCDB_GetGpioConfig(uint32_t u32GpioNum)
{
    if (u32GpioNum >= BCDB_GPIO_COUNT) return nullptr;
    PPC1025GPIO_Data *own = pin_of(pBoardConfig, u32GpioNum);
    return own != nullptr ? own : pin_of(pDefaultConfig, u32GpioNum);
}

void BCDB_GetSMIConfig(SMI_BUS_S **pSmiBusCfg, SMI_DEV_S **pSmiDevCfg)
{
    if (pSmiBusCfg == nullptr || pSmiDevCfg == nullptr) return;
    *pSmiBusCfg = configured(&Board::pSmiBusData);
    *pSmiDevCfg = configured(&Board::pSmiDevData);
}

void BCDB_GetI2CConfig(uint8_t /*ucBackPlanId*/, IIC_BUS_S **pI2cBusCfg, IIC_DEV_S **pI2cDevCfg)
{
    store_pair(&Board::pI2cBusData, &Board::pI2cDevData, pI2cBusCfg, pI2cDevCfg);
}

void BCDB_GetUioConfig(const char ***pUioInfo, UIO_DEV_S **pUioDevCfg)
{
    store_pair(&Board::pUioName, &Board::pUioDevData, pUioInfo, pUioDevCfg);
}

const char *BCDB_GetCpldUioNamebyCpldId(uint32_t u32Num)
{
    const CPLD_CFG_T *cpld = BCDB_GetCpldConfig();
    if (cpld == nullptr) {
        report_bad_input(__func__);
        return nullptr;
    }
    while (cpld->pcCpldUioName != nullptr && cpld->u32CpldNum != u32Num) ++cpld;
    return cpld->pcCpldUioName;
}

uint32_t BCDB_GetCpldPhyAdrsAndSizebyDevName(const char *pucCpldDevName, uint32_t *pu32CpldPhyAdrs,
                                             uint32_t *pu32CpldSize)
{
    if (pucCpldDevName == nullptr || pu32CpldPhyAdrs == nullptr || pu32CpldSize == nullptr) {
        report_bad_input(__func__);
        return bsp::kFailed;
    }

    const char **devices = nullptr;
    UIO_DEV_S *windows = nullptr;
    BCDB_GetUioConfig(&devices, &windows);
    if (windows == nullptr) return bsp::fail_with("\r\n Get Uio config fail in func %s!\r\n", __func__);

    for (const UIO_DEV_S *window = windows; window->pcUioDevName != nullptr; ++window) {
        if (std::strcmp(window->pcUioDevName, pucCpldDevName) != 0) continue;
        *pu32CpldPhyAdrs = window->ulPhyAddr;
        *pu32CpldSize = window->ulSize;
        return bsp::kOk;
    }
    return bsp::kFailed;
}
