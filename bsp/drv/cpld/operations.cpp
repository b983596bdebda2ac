// The operations table and the wrappers that call it.
#include "bsp/cpld.h"
#include "bsp/drv/cpld/access.hpp"

BSP_CPLD_T g_strBspCpldTbl;

namespace {

constexpr uint32_t kJtagPins = 0x1B;

template <typename... Parameters>
void call(void (*slot)(Parameters...), Parameters... arguments)
{
    if (slot != nullptr) slot(arguments...);
}

template <int kWhenEmpty, typename Result, typename... Parameters>
Result call_or(Result (*slot)(Parameters...), Parameters... arguments)
{
    return slot != nullptr ? slot(arguments...) : Result{kWhenEmpty};
}

void drive_jtag_pin(uint32_t pin, bool high)
{
    if (g_strBspCpldTbl.regRead == nullptr || g_strBspCpldTbl.regWrite == nullptr) return;
    bsp::cpld::via_table.set({kJtagPins, pin}, high);
}

}  // namespace

void CPLD_RegWrite(uint32_t ulNum, uint32_t ulRegOffset, uint8_t ucData)
{
    call(g_strBspCpldTbl.regWrite, ulNum, ulRegOffset, ucData);
}

void CPLD_RegRead(uint32_t ulNum, uint32_t ulRegOffset, uint8_t *pucOut)
{
    call(g_strBspCpldTbl.regRead, ulNum, ulRegOffset, pucOut);
}

uint32_t CPLD_DisableInt(uint32_t ulInt)
{
    return call_or<1>(g_strBspCpldTbl.disableInt, ulInt);
}

uint32_t CPLD_EnableInt(uint32_t ulInt)
{
    return call_or<1>(g_strBspCpldTbl.enableInt, ulInt);
}

uint32_t CPLD_IntConnect(uint32_t ulVector, FuncCpldIntIsr pHandler, uint32_t ulParam)
{
    return call_or<1>(g_strBspCpldTbl.intConnect, ulVector, pHandler, ulParam);
}

uint32_t CPLD_ResetChip(uint32_t u32ChipId)
{
    return call_or<1>(g_strBspCpldTbl.resetChip, u32ChipId);
}

uint32_t CPLD_GetBackBoardInfo(uint8_t *pucBackPlanVer)
{
    return call_or<1>(g_strBspCpldTbl.getBackBoardInfo, pucBackPlanVer);
}

uint32_t CPLD_GetBackBoardId(uint8_t *pucBackPlanId)
{
    return call_or<1>(g_strBspCpldTbl.getBackBoardId, pucBackPlanId);
}

uint32_t CPLD_CtrlLed(uint32_t u32LedNum, uint32_t u32Light)
{
    return call_or<1>(g_strBspCpldTbl.ctrlLed, u32LedNum, u32Light);
}

void CPLD_SetActLEDAuto(uint32_t u32LedNum, uint32_t u32ActLEDAuto)
{
    call(g_strBspCpldTbl.setActLEDAuto, u32LedNum, u32ActLEDAuto);
}

uint64_t CPLD_GetCPLDVersion(uint32_t u32ChipId)
{
    return call_or<1>(g_strBspCpldTbl.getCPLDVersion, u32ChipId);
}

uint32_t CPLD_GetCPLDFormalVersion(uint32_t u32ChipId)
{
    return call_or<1>(g_strBspCpldTbl.getCPLDFormalVersion, u32ChipId);
}

uint32_t CPLD_SelfTest(void)
{
    return call_or<1>(g_strBspCpldTbl.selfTest);
}

uint32_t CPLD_GetCardOnline(void)
{
    return call_or<0>(g_strBspCpldTbl.getCardOnline);
}

void CPLD_SetResetType(void)
{
    call(g_strBspCpldTbl.setResetType);
}

uint32_t CPLD_GetResetTypeReg(void)
{
    return call_or<0>(g_strBspCpldTbl.getResetTypeReg);
}

uint32_t CPLD_TestClk(uint32_t ulClkNum, uint32_t ulType)
{
    return call_or<1>(g_strBspCpldTbl.getClkDetect, ulClkNum, ulType);
}

uint32_t CPLD_SelectPllClk(uint32_t ulClk)
{
    return call_or<1>(g_strBspCpldTbl.selectPllClk, ulClk);
}

uint32_t CPLD_SelectBackplanClk(uint32_t ulBpClk)
{
    return call_or<1>(g_strBspCpldTbl.selectBackplanClk, ulBpClk);
}

uint8_t CPLD_GetPllLocked(void)
{
    return call_or<0>(g_strBspCpldTbl.getPllLocked);
}

uint32_t CPLD_GetPowerCheck(uint16_t *pu16CheckVal)
{
    return call_or<0>(g_strBspCpldTbl.getPowerCheck, pu16CheckVal);
}

uint32_t CPLD_SetBoardMastEnalbe(uint32_t ulEnable)
{
    return call_or<0>(g_strBspCpldTbl.SetBoardMasterEn, ulEnable);
}

uint32_t CPLD_SetBoardMast(uint32_t ulIsMaster)
{
    return call_or<0>(g_strBspCpldTbl.SetBoardMaster, ulIsMaster);
}

uint32_t CPLD_IsPowerGood(uint32_t ulPowerIndex)
{
    return call_or<1>(g_strBspCpldTbl.GetPowerState, ulPowerIndex);
}

uint32_t CPLD_IsPoePowerIn(void)
{
    return call_or<1>(g_strBspCpldTbl.GetPoePowerState);
}

uint32_t CPLD_GetBoardMaster(void)
{
    return call_or<0>(g_strBspCpldTbl.GetBoardMaster);
}

uint32_t CPLD_GetPeerBoardMaster(void)
{
    return call_or<1>(g_strBspCpldTbl.GetPeerBoardMaster);
}

uint32_t CPLD_SetSlotID(uint32_t ulSlotID)
{
    return call_or<1>(g_strBspCpldTbl.SetSlotID, ulSlotID);
}

void CPLD_HiJtagGpio(uint32_t u32Gpio)
{
    drive_jtag_pin(u32Gpio, true);
}

void CPLD_LowJtagGpio(uint32_t u32Gpio)
{
    drive_jtag_pin(u32Gpio, false);
}

uint32_t CPLD_GetJtagGpio(uint32_t u32Gpio)
{
    return g_strBspCpldTbl.regRead == nullptr || bsp::cpld::via_table.test({kJtagPins, u32Gpio});
}
