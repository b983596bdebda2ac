// Forwarders: Ethernet, serial ports and buses.
#include "bsp/api/qn/slot.hpp"

using namespace bsp;

void BSP_ApiEthDisable()
{
    Slot{&API_FUNC_S::pFuncEthDisable}();
}

void BSP_ApiEthEnable()
{
    Slot{&API_FUNC_S::pFuncEthEnable}();
}

uint32_t BSP_ApiEthParameterGet(uint32_t ulParaType, uint32_t ulLen, uint8_t *pucValue)
{
    return Slot{&API_FUNC_S::pFuncEthParameterGet}(ulParaType, ulLen, pucValue);
}

uint32_t BSP_ApiEthParameterSet(uint32_t ulParType, uint32_t ulLen, uint8_t *pucValue)
{
    return Slot{&API_FUNC_S::pFuncEthParameterSet}(ulParType, ulLen, pucValue);
}

uint32_t BSP_ApiEthIpGet(uint32_t ulIpType, uint32_t ulLen, uint8_t *pucIpValue)
{
    return Slot{&API_FUNC_S::pFuncEthIpGet}(ulIpType, ulLen, pucIpValue);
}

uint32_t BSP_ApiEthIpSet(uint32_t ulIpType, uint32_t ulLen, uint8_t *pucIpValue)
{
    return Slot{&API_FUNC_S::pFuncEthIpSet}(ulIpType, ulLen, pucIpValue);
}

uint32_t BSP_ApiEthMacGet(uint32_t ulMacType, uint8_t *aucMac)
{
    return Slot{&API_FUNC_S::pFuncEthMacGet}(ulMacType, aucMac);
}

uint32_t BSP_ApiEthMacSet(uint32_t ulMacType, uint8_t *aucMac)
{
    return Slot{&API_FUNC_S::pFuncEthMacSet}(ulMacType, aucMac);
}

uint32_t BSP_ApiEthMacDynamicSet(uint32_t ulUnit, uint8_t *pmac)
{
    return Slot{&API_FUNC_S::pFuncEthMacDynamicSet}(ulUnit, pmac);
}

uint32_t BSP_ApiEthReceive(uint32_t ulModeSelect, uint8_t *pucData, uint32_t ulLen)
{
    return Slot{&API_FUNC_S::pFuncEthReceive}(ulModeSelect, pucData, ulLen);
}

uint32_t BSP_ApiEthSend(uint8_t *pucPacket, uint32_t ulPacketLength)
{
    return Slot{&API_FUNC_S::pFuncEthSend}(pucPacket, ulPacketLength);
}

uint32_t BSP_ApiMsEthReceive(uint32_t ulPtype, uint8_t *pucData, uint32_t ulLen)
{
    return Slot{&API_FUNC_S::pFuncMsEthReceive}(ulPtype, pucData, ulLen);
}

uint32_t BSP_ApiMsEthVbusSend(void *pvMessage)
{
    return Slot{&API_FUNC_S::pFuncMsEthVbusSend}(pvMessage);
}

uint32_t BSP_ApiMsEthIpcSend(void *pvMessage, uint32_t ulLen)
{
    return Slot{&API_FUNC_S::pFuncMsEthIpcSend}(pvMessage, ulLen);
}

uint32_t BSP_ApiMsEthVpSend(void *pvMessage, uint32_t ulLen)
{
    return Slot{&API_FUNC_S::pFuncMsEthVpSend}(pvMessage, ulLen);
}

uint32_t BSP_ApiSerialBaudGet(uint32_t *pulSerialBaud)
{
    return Slot{&API_FUNC_S::pFuncSerialBaudGet}(pulSerialBaud);
}

uint32_t BSP_ApiSerialBaudSet(uint32_t ulSerialBaud)
{
    return Slot{&API_FUNC_S::pFuncSerialBaudSet}(ulSerialBaud);
}

uint32_t BSP_ApiConsoleSend(uint8_t *pucData, uint32_t ulLen)
{
    return Slot{&API_FUNC_S::pFuncConsoleSend}(pucData, ulLen);
}

uint32_t BSP_ApiConsoleRedirectSet(uint32_t ulRedirectFlag)
{
    return Slot{&API_FUNC_S::pFuncConsoleRedirectSet}(ulRedirectFlag);
}

uint32_t BSP_ApiConsoleRedirectGet(uint32_t *pulRedirectFlag)
{
    return Slot{&API_FUNC_S::pFuncConsoleRedirectGet}(pulRedirectFlag);
}

uint32_t BSP_ApiConsoleSwitch(uint8_t ucSwitchMode)
{
    return Slot{&API_FUNC_S::pFuncConsoleSwitch}(ucSwitchMode);
}

uint32_t BSP_ApiEmuSend(void *pvMessage, uint32_t ulLen, uint32_t ulFlag)
{
    return Slot{&API_FUNC_S::pFuncEmuSend}(pvMessage, ulLen, ulFlag);
}

uint32_t BSP_ApiEmuBaudSet(uint32_t ulBaud)
{
    return Slot{&API_FUNC_S::pFuncEmuBaudSet}(ulBaud);
}

uint32_t BSP_ApiPmcSerialSend(uint8_t *pucData, uint32_t ulLen)
{
    return Slot{&API_FUNC_S::pFuncPmcSerialSend}(pucData, ulLen);
}

uint32_t BSP_ApiXmodemDownLoad(uint8_t *pucDstAddr, uint32_t ulMaxLen, uint32_t *pulActLen)
{
    return Slot{&API_FUNC_S::pFuncXmodemDownload}(pucDstAddr, ulMaxLen, pulActLen);
}

uint32_t BSP_ApiIicRead(uint32_t ulDevId, uint32_t ulOffset, uint8_t *pucDstAddr, uint32_t ulLen,
                        uint32_t *pulActLen)
{
    return Slot{&API_FUNC_S::pFuncIicRead}(ulDevId, ulOffset, pucDstAddr, ulLen, pulActLen);
}

uint32_t BSP_ApiIicWrite(uint32_t ulDevId, uint32_t ulOffset, uint8_t *pucSrcAddr, uint32_t ulLen,
                         uint32_t *pulActLen)
{
    return Slot{&API_FUNC_S::pFuncIicWrite}(ulDevId, ulOffset, pucSrcAddr, ulLen, pulActLen);
}

uint32_t BSP_ApiSpiRead(uint32_t ulDevId, uint32_t ulOffset, uint8_t *pucDstAddr, uint32_t ulLen,
                        uint32_t *pulActLen)
{
    return Slot{&API_FUNC_S::pFuncSpiRead}(ulDevId, ulOffset, pucDstAddr, ulLen, pulActLen);
}

uint32_t BSP_ApiSpiWrite(uint32_t ulDevId, uint32_t ulOffset, uint8_t *pucSrcAddr, uint32_t ulLen,
                         uint32_t *pulActLen)
{
    return Slot{&API_FUNC_S::pFuncSpiWrite}(ulDevId, ulOffset, pucSrcAddr, ulLen, pulActLen);
}
