// The board records and the list that selects one by board type.
#include "bsp/board_tables.h"

#include <array>

namespace {

constinit std::array<PPC1025GPIO_Data *, BCDB_GPIO_COUNT> gpio_pins = [] {
    std::array<PPC1025GPIO_Data *, BCDB_GPIO_COUNT> pins{};
    for (const size_t pin : {36U, 37U, 43U, 63U, 64U}) pins[pin] = &stGpioFunc0Output;
    pins[38] = &stGpioFunc0OutputH;
    pins[39] = &stGpioFunc0Input;
    pins[40] = &stGpioFunc0Input;
    return pins;
}();

constexpr QNBoardConfig_p1025 board_with(TK3904_CFG_S *clock_chip)
{
    return {
        .pstGpioData = gpio_pins.data(),
        .pSmiBusData = g_stSmiBusCfg_P1025,
        .pSmiDevData = g_stSmiDevCfg_QN7700,
        .pI2cBusData = stI2cBusCfg_QN7700,
        .pI2cDevData = stI2cDevCfg_QN7700,
        .pCpldBitMap = &stCpldBitMap_QN7700,
        .pCpldLoadList = &stCpldLoadList_QN7700,
        .pCpldCfgData = stCpldCfgData_QN_7700,
        .pFlashData = g_stFlashCfg_QN7700,
        .pTsecPortBoardCfg = &g_stTsecPortBoardCfg_QN7700,
        .pNvramData = nullptr,
        .pGpioLedConfigData = g_astBspLedGpioMap,
        .pGpioChipResetConfigData = g_astBspChipResetGpioMap,
        .pIna220Cfg = &stIna220Config_7700,
        .pPllConfig = &stPllConfig_6640L,
        .pFanConfigData = nullptr,
        .pSfpConfigData = g_astSfpConfig_7700,
        .prootFsName = nullptr,
        .pUioName = g_pUioName,
        .pUioDevData = g_stUioDevDefaultCfg_QN7700,
        .pTelixUart = nullptr,
        .pTK3904CfgData = clock_chip,
        .pstDioCfg = &g_stDioCfgQN7704,
    };
}

}  // namespace

constinit QNBoardConfig_p1025 g_QN7700Cfg = board_with(stTK3904CfgData_QN_7700);
constinit QNBoardConfig_p1025 g_QN7704KMCfg = board_with(nullptr);

BoardCfgDbItem g_QNBoardCfgList[] = {
    {0, &g_QN7700Cfg},  // the default
    {825, &g_QN7700Cfg}, {551, &g_QN7700Cfg}, {201, &g_QN7704KMCfg}, {0, nullptr},
};
