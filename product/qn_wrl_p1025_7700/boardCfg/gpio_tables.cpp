#include "bsp/board_tables.h"

PPC1025GPIO_Data stGpioFunc0Output = {GPIO_OUT_ACTIVELY, GPIO_LOW, GPIO_OUTPUT, GPIO_FUNC0};
PPC1025GPIO_Data stGpioFunc0OutputH = {GPIO_OUT_ACTIVELY, GPIO_HIGH, GPIO_OUTPUT, GPIO_FUNC0};
PPC1025GPIO_Data stGpioFunc0Input = {GPIO_OUT_ACTIVELY, GPIO_LOW, GPIO_INPUT, GPIO_FUNC0};

// The items are pin numbers; 0xFF is "no pin".
BoardCfgDbItem g_astBspLedGpioMap[] = {
    {0x01000000, reinterpret_cast<void *>(37)},
    {0x01000001, reinterpret_cast<void *>(38)},
    {0xFFFFFFFF, reinterpret_cast<void *>(0xFF)},
};

BoardCfgDbItem g_astBspChipResetGpioMap[] = {
    {0xFFFFFFFF, reinterpret_cast<void *>(0xFF)},
};
