#include "bsp/sms/slot_map.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "bsp/support/status.hpp"

BSP_SLOT_MAP astBspSlotMap[] = {
    {1, 1}, {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 7},   {8, 8},
    {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}, {15, 15}, {16, 16},
};

uint32_t g_ulSmsMaxSlotNum = 0;

namespace {

BSP_SLOT_MAP *find_row(uint32_t BSP_SLOT_MAP::*column, uint32_t number)
{
    BSP_SLOT_MAP *row = std::ranges::find(astBspSlotMap, number, column);
    return row == std::end(astBspSlotMap) ? nullptr : row;
}

}  // namespace

uint32_t BSPSMS_GetPhySlotNum(uint32_t ulLogicNum)
{
    const BSP_SLOT_MAP *row = find_row(&BSP_SLOT_MAP::ulLogicNum, ulLogicNum);
    return row == nullptr ? ulLogicNum : row->ulPhyNum;
}

uint32_t BSPSMS_GetLogicSlotNum(uint32_t ulPhyNum)
{
    const BSP_SLOT_MAP *row = find_row(&BSP_SLOT_MAP::ulPhyNum, ulPhyNum);
    return row == nullptr ? ulPhyNum : row->ulLogicNum;
}

uint32_t BSPSMS_SetSlotNum(uint32_t ulPhyNum, uint32_t ulLogicNum)
{
    if (BSP_SLOT_MAP *row = find_row(&BSP_SLOT_MAP::ulPhyNum, ulPhyNum)) row->ulLogicNum = ulLogicNum;
    return bsp::kOk;
}

uint32_t BSPSMS_GetMaxSlotNum()
{
    return g_ulSmsMaxSlotNum;
}

void BSPSMS_PrintSlotNum()
{
    for (const BSP_SLOT_MAP &row : astBspSlotMap) {
        printf("physlot:%u logicslot:%u\r\n", row.ulPhyNum, row.ulLogicNum);
    }
}
