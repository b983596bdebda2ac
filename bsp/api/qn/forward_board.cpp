// Forwarders: the board, its slots and its firmware.
#include "bsp/api/qn/slot.hpp"

using namespace bsp;

uint32_t BSP_ApiIsVirtualInsertValid()
{
    return Slot{&API_FUNC_S::pFuncIsVirtualInsertValid, IfEmpty{.result = 0}}();
}

uint32_t BSP_ApiBoardTypeGet(uint32_t ulSlotId, uint32_t *pulType)
{
    return Slot{&API_FUNC_S::pFuncBoardTypeGet}(ulSlotId, pulType);
}

uint32_t BSP_ApiMabVersionGet(uint32_t ulSlotId, uint8_t *pucVersion)
{
    return Slot{&API_FUNC_S::pFuncMabVersionGet}(ulSlotId, pucVersion);
}

uint32_t BSP_ApiPcbVersionGet(uint32_t ulSlotId, uint8_t *pucVersion)
{
    return Slot{&API_FUNC_S::pFuncPcbVersionGet}(ulSlotId, pucVersion);
}

uint32_t BSP_ApiBackPlanePcbVersionGet(uint8_t *pucVersion)
{
    return Slot{&API_FUNC_S::pFuncBackPlanePcbVersionGet}(pucVersion);
}

uint32_t BSP_ApiBackPlaneMabVersionGet(uint8_t *pucVersion)
{
    return Slot{&API_FUNC_S::pFuncBackPlaneMabVersionGet}(pucVersion);
}

uint32_t BSP_ApiBackPlaneTypeGet(uint8_t *pucType)
{
    return Slot{&API_FUNC_S::pFuncBackPlaneTypeGet}(pucType);
}

uint32_t BSP_ApiSubBoardOnlineStatusGet(uint32_t ulSubBoardId, uint8_t *pucStatus)
{
    return Slot{&API_FUNC_S::pFuncSubBoardOnlineStatusGet}(ulSubBoardId, pucStatus);
}

uint32_t BSP_ApiSubBoardTypeGet(uint32_t ulSubBoardId, uint32_t *pulType)
{
    return Slot{&API_FUNC_S::pFuncSubBoardTypeGet}(ulSubBoardId, pulType);
}

uint32_t BSP_ApiSubBoardLogicVersionGet(uint32_t ulSubBoardId, uint32_t ulChipId, uint8_t *pucVersion)
{
    return Slot{&API_FUNC_S::pFuncSubBoardLogicVersionGet}(ulSubBoardId, ulChipId, pucVersion);
}

uint32_t BSP_ApiSubBoardMabVersionGet(uint32_t ulSubBoardId, uint8_t *pucVersion)
{
    return Slot{&API_FUNC_S::pFuncSubBoardMabVersionGet}(ulSubBoardId, pucVersion);
}

uint32_t BSP_ApiSubBoardPcbVersionGet(uint32_t ulSubBoardId, uint8_t *pucVersion)
{
    return Slot{&API_FUNC_S::pFuncSubBoardPcbVersionGet}(ulSubBoardId, pucVersion);
}

uint32_t BSP_ApiIsAnotherBoardExist()
{
    return Slot{&API_FUNC_S::pFuncIsAnotherBoardExist, IfEmpty{.result = 1}}();
}

uint32_t BSP_ApiIsMasterBoard()
{
    return Slot{&API_FUNC_S::pFuncIsMasterBoard, IfEmpty{.result = 1}}();
}

void BSP_ApiSlaveBoardReset()
{
    Slot{&API_FUNC_S::pFuncSlaveBoardReset}();
}

void BSP_ApiBoardActiveCompete()
{
    Slot{&API_FUNC_S::pFuncActiveCompete}();
}

void BSP_ApiBoardStandbyForce()
{
    Slot{&API_FUNC_S::pFuncStandbyForce}();
}

uint32_t BSP_ApiBoardSlotNumGet(uint8_t *pucSlotId)
{
    return Slot{&API_FUNC_S::pFuncBoardSlotNumGet}(pucSlotId);
}

uint32_t BSP_ApiSlotOnlineStatusGet(uint32_t ulSlotId, uint32_t *pulStatus)
{
    const Slot slot{&API_FUNC_S::pFuncSlotOnlineStatusGet};
    if (slot.empty() && pulStatus != nullptr) *pulStatus = 1;
    return slot(ulSlotId, pulStatus);
}

uint32_t BSP_ApiBoardRebootCauseGet(uint8_t *pucCause)
{
    return Slot{&API_FUNC_S::pFuncBoardRebootCauseGet}(pucCause);
}

uint32_t BSP_ApiBoardInfoShow()
{
    return Slot{&API_FUNC_S::pFuncBoardInfoShow}();
}

uint32_t BSP_ApiBiosVersionStringGet(uint32_t ulBiosType, uint32_t ulArea, char *pcVersion)
{
    return Slot{&API_FUNC_S::pFuncBiosVersionStringGet}(ulBiosType, ulArea, pcVersion);
}

uint32_t BSP_ApiLogicVersionGet(uint32_t ulLogicId, uint8_t *pucVersion)
{
    return Slot{&API_FUNC_S::pFuncLogicVersionGet}(ulLogicId, pucVersion);
}

uint32_t BSP_ApiCpldTest(uint32_t ulCpldId, uint32_t ulPara2, uint32_t ulPara3, uint32_t ulPara4)
{
    return Slot{&API_FUNC_S::pFuncCpldTest}(ulCpldId, ulPara2, ulPara3, ulPara4);
}

uint32_t BSP_ApiLogicLoad(uint32_t ulLogicId, uint8_t *cLoadAddress, uint32_t ulLen)
{
    return Slot{&API_FUNC_S::pFuncLogicLoad}(ulLogicId, cLoadAddress, ulLen);
}

uint32_t BSP_ApiChipResetControl(uint32_t ulChipId, uint32_t ulResetType)
{
    return Slot{&API_FUNC_S::pFuncChipResetControl}(ulChipId, ulResetType);
}

void BSP_ApiBoardReset(uint32_t ulResetCode, const char *cFile, uint32_t ulLine)
{
    Slot{&API_FUNC_S::pFuncBoardReset}(ulResetCode, cFile, ulLine);
}

void BSP_ApiWatchdogClear()
{
    Slot{&API_FUNC_S::pFuncWatchdogClear, kUnrecorded}();
}

void BSP_ApiTimeBaseGet(uint32_t *pulTbH, uint32_t *pulTbL)
{
    Slot{&CPU_FUNC_S::pFuncCpuTimeBaseGet, kUnrecorded}(pulTbH, pulTbL);
}

uint32_t BSP_ApiExtendInit()
{
    return Slot{&API_FUNC_S::pFuncExtInit, kOptional}();
}

uint32_t BSP_ApiMainMsgProc(void *pMsg)
{
    return Slot{&API_FUNC_S::pFuncMainMsgPro, kOptional}(pMsg);
}

uint32_t BSP_ApiSynPro(uint32_t ulenSmoothStatus)
{
    return Slot{&API_FUNC_S::pFuncSynPro, kOptional}(ulenSmoothStatus);
}

uint32_t BSP_ApiIsLastWordFlagOpen()
{
    return Slot{&COMMON_FUNC_S::pFuncCommonIfLastWordOpen, kOptional}();
}

uint32_t BSP_ApiExpand(void *pSrc, void *pDst, uint32_t ulSrcLen, uint32_t *pulDstLen)
{
    return Slot{&COMMON_FUNC_S::pFuncCommonExpand}(pSrc, pDst, ulSrcLen, pulDstLen);
}
