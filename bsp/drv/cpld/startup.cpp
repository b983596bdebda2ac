// Connects the CPLD driver to the board's description.
#include <cstdio>

#include "bsp/board_config.h"
#include "bsp/chip_reset.h"
#include "bsp/cpld.h"
#include "bsp/support/status.hpp"

using namespace bsp;

namespace {

constexpr BSP_CPLD_T kOperations = {
    .regWrite = CPLDRW_WriteReg,
    .regRead = CPLDRW_ReadReg,
    .writeReg = CPLDRW_WriteReg,
    .readReg = CPLDRW_ReadReg,
    .disableInt = nullptr,
    .enableInt = nullptr,
    .intConnect = nullptr,
    .resetChip = CPLDRST_ResetChip,
    .getBackBoardInfo = CPLDDRV_GetBackBoardInfo,
    .getBackBoardId = CPLDDRV_GetBackBoardId,
    .ctrlLed = CPLDLED_CtrlLed,
    .setActLEDAuto = CPLDLED_SetActLEDAuto,
    .getCPLDVersion = CPLDDRV_GetCPLDVersion,
    .selfTest = CPLDDRV_SelfTest,
    .getCardOnline = CPLDDRV_GetCardOnline,
    .setResetType = CPLDDRV_SaveRstReason,
    .getCPLDFormalVersion = CPLDDRV_GetCPLDFormalVersion,
    .getResetTypeReg = CPLDDRV_GetRstReason,
    .getClkDetect = CPLDCLK_TestClk,
    .selectPllClk = CPLDDRV_SelectPllClk,
    .selectBackplanClk = CPLDDRV_SelectBackplanClk,
    .getPllLocked = CPLDDRV_GetPllLocked,
    .getPowerCheck = CPLDDRV_GetPowerCheck,
    .SetBoardMasterEn = CPLDDRV_SetBoardMastEnalbe,
    .SetBoardMaster = CPLDDRV_SetBoardMaster,
    .GetPowerState = CPLDDRV_GetPowerState,
    .GetPoePowerState = CPLDDRV_GetPoePowerState,
    .GetBoardMaster = CPLDDRV_GetBoardMaster,
    .SetSlotID = CPLDDRV_SetSlotID,
    .GetPeerBoardMaster = CPLDDRV_GetPeerBoardMasterState,
};
static_assert(sizeof(BSP_CPLD_T) == 30 * sizeof(void (*)()));

}  // namespace

uint32_t CPLDCFG_GetCpldRWFuncInUsr(uint32_t u32Num, pFuncCpldReadReg *pFuncpldReadRegInUsr,
                                    pFuncCpldWriteReg *pFuncpldWriteRegInUsr)
{
    if (pFuncpldReadRegInUsr == nullptr || pFuncpldWriteRegInUsr == nullptr) return kFailed;
    const CPLD_CFG_T *row = CPLD_GetCpldCfg(u32Num);
    if (row == nullptr) return kFailed;

    *pFuncpldReadRegInUsr = row->pFuncCpldReadReg;
    *pFuncpldWriteRegInUsr = row->pFuncCpldWriteReg;
    return kOk;
}

void CPLDCFG_UsrInit(BSP_CPLD_T *pstBspCpldTbl)
{
    if (pstBspCpldTbl == nullptr) return;

    CPLD_RWUsrInit();
    pFuncCpldReadReg read = nullptr;
    pFuncCpldWriteReg write = nullptr;
    CPLDCFG_GetCpldRWFuncInUsr(0, &read, &write);
    CPLDRW_Cfg(read, write);

    *pstBspCpldTbl = {};
    const CpldBitMap *bits = BCDB_GetCpldBitMap();
    if (bits == nullptr) return;

    CPLDRST_Cfg(bits->pResetMap);
    CPLDLED_Cfg(bits->pLedMap);
    CPLDCLK_Cfg(bits->pClkMap);
    *pstBspCpldTbl = kOperations;
    puts("\r\nCPLD userspace init ok\r");
}
