// Forwarders: memories and stores.
#include "bsp/api/qn/slot.hpp"

using namespace bsp;

uint32_t BSP_ApiE2promRead(uint32_t ulE2promId, uint32_t ulOffset, uint8_t *pucDstAddr, uint32_t ulLen,
                           uint32_t *pulActLen)
{
    return Slot{&API_FUNC_S::pFuncE2promRead}(ulE2promId, ulOffset, pucDstAddr, ulLen, pulActLen);
}

uint32_t BSP_ApiE2promWrite(uint32_t ulE2promId, uint32_t ulOffset, const uint8_t *pucSrcAddr, uint32_t ulLen,
                            uint32_t *pulActLen)
{
    return Slot{&API_FUNC_S::pFuncE2promWrite}(ulE2promId, ulOffset, pucSrcAddr, ulLen, pulActLen);
}

uint32_t BSP_ApiFlashRead(uint8_t *pucDst, const uint8_t *pucSrc, uint32_t ulLen)
{
    return Slot{&API_FUNC_S::pFuncFlashRead}(pucDst, pucSrc, ulLen);
}

uint32_t BSP_ApiFlashWrite(uint8_t *pucDst, const uint8_t *pucSrc, uint32_t ulLen)
{
    return Slot{&API_FUNC_S::pFuncFlashWrite}(pucDst, pucSrc, ulLen);
}

uint32_t BSP_ApiFlashWriteDirect(uint8_t *pucDst, const uint8_t *pucSrc, uint32_t ulLen)
{
    return Slot{&API_FUNC_S::pFuncFlashWriteDirect}(pucDst, pucSrc, ulLen);
}

uint32_t BSP_ApiFlashErase(uint8_t *pucDst, uint32_t ulLen)
{
    return Slot{&API_FUNC_S::pFuncFlashErase}(pucDst, ulLen);
}

uint32_t BSP_ApiFlashFeatureGet(uint32_t ulFeatureType, uint32_t *pulValue)
{
    return Slot{&API_FUNC_S::pFuncFlashFeatureGet}(ulFeatureType, pulValue);
}

uint32_t BSP_ApiRomPiecesRead(const char *pcPieceName, uint32_t ulOffset, uint8_t *pucRamBuff, uint32_t ulLen,
                              uint32_t *pulActLen)
{
    return Slot{&API_FUNC_S::pFuncPiecesRead}(pcPieceName, ulOffset, pucRamBuff, ulLen, pulActLen);
}

uint32_t BSP_ApiRomPiecesWrite(const char *pcPieceName, uint32_t ulOffset, const uint8_t *pucRamBuff,
                               uint32_t ulLen, uint32_t *pulActLen)
{
    return Slot{&API_FUNC_S::pFuncPiecesWrite}(pcPieceName, ulOffset, pucRamBuff, ulLen, pulActLen);
}

uint32_t BSP_ApiRomPiecesDelete(const char *pcPieceName)
{
    constexpr uint32_t kDeleteFromFlash = 1;
    return Slot{&API_FUNC_S::pFuncPiecesDelete}(pcPieceName, kDeleteFromFlash);
}

uint32_t BSP_ApiMemSizeGet(uint32_t ulMemType, uint32_t *pulMemSize)
{
    return Slot{&API_FUNC_S::pFuncMemSizeGet}(ulMemType, pulMemSize);
}

uint32_t BSP_ApiMemAddrGet(uint32_t ulMemType, uint32_t *pulMemAddr)
{
    return Slot{&API_FUNC_S::pFuncMemAddrGet}(ulMemType, pulMemAddr);
}

uint32_t BSP_ApiSramAddrGet(uint32_t ulItem, uint32_t *pulAddr)
{
    return Slot{&API_FUNC_S::pFuncSramAddrGet}(ulItem, pulAddr);
}

uint32_t BSP_ApiSramRead(uint8_t *pucSdramAddr, uint32_t ulSramOffset, uint32_t ulSize)
{
    return Slot{&API_FUNC_S::pFuncSramRead, kUnrecorded}(pucSdramAddr, ulSramOffset, ulSize);
}

uint32_t BSP_ApiSramWrite(uint32_t ulSramOffset, uint8_t *pucSdramAddr, uint32_t ulSize)
{
    return Slot{&API_FUNC_S::pFuncSramWrite, kUnrecorded}(ulSramOffset, pucSdramAddr, ulSize);
}

uint32_t BSP_ApiVfsWrite(uint32_t ulFileId, uint32_t ulArea, uint32_t ulOffset, uint8_t *pucRamBuffAddr,
                         uint32_t ulRamBuffLen, uint32_t *pulActualLen)
{
    return Slot{&API_FUNC_S::pFuncVfsWrite}(ulFileId, ulArea, ulOffset, pucRamBuffAddr, ulRamBuffLen,
                                            pulActualLen);
}

uint32_t BSP_ApiVfsRead(uint32_t ulFileId, uint32_t ulArea, uint32_t ulOffset, uint8_t *pucRamBuffAddr,
                        uint32_t ulRamBuffLen, uint32_t *pulActualLen)
{
    return Slot{&API_FUNC_S::pFuncVfsRead}(ulFileId, ulArea, ulOffset, pucRamBuffAddr, ulRamBuffLen,
                                           pulActualLen);
}

uint32_t BSP_ApiVfsDelete(uint32_t ulFileId, uint32_t ulArea)
{
    return Slot{&API_FUNC_S::pFuncVfsDelete}(ulFileId, ulArea);
}

uint32_t BSP_ApiBiosSave(uint32_t ulBiosType, uint32_t ulArea, uint8_t *pucRamBuff, uint32_t ulLen)
{
    return Slot{&API_FUNC_S::pFuncBiosSave}(ulBiosType, ulArea, pucRamBuff, ulLen);
}

uint32_t BSP_ApiBiosRead(uint32_t ulBiosType, uint32_t ulArea, uint8_t *pucRamBuff, uint32_t ulLen,
                         uint32_t *pulActLen)
{
    return Slot{&API_FUNC_S::pFuncBiosRead}(ulBiosType, ulArea, pucRamBuff, ulLen, pulActLen);
}
