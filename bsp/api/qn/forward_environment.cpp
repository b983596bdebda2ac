// Forwarders: clock, sensors, optics and power.
#include "bsp/api/qn/slot.hpp"

using namespace bsp;

uint32_t BSP_ApiRtcDateGet(uint8_t *pucYear, uint8_t *pucMonth, uint8_t *pucDate, uint8_t *pucDay)
{
    return Slot{&API_FUNC_S::pFuncRtcDateGet}(pucYear, pucMonth, pucDate, pucDay);
}

uint32_t BSP_ApiRtcDateSet(uint8_t ucYear, uint8_t ucMonth, uint8_t ucDate, uint8_t ucDay)
{
    return Slot{&API_FUNC_S::pFuncRtcDateSet}(ucYear, ucMonth, ucDate, ucDay);
}

uint32_t BSP_ApiRtcTimeGet(uint8_t *pucHour, uint8_t *pucMinute, uint8_t *pucSecond)
{
    return Slot{&API_FUNC_S::pFuncRtcTimeGet}(pucHour, pucMinute, pucSecond);
}

uint32_t BSP_ApiRtcTimeSet(uint8_t ucHour, uint8_t ucMinute, uint8_t ucSecond)
{
    return Slot{&API_FUNC_S::pFuncRtcTimeSet}(ucHour, ucMinute, ucSecond);
}

uint32_t BSP_ApiOpticRead(uint32_t ulOpticId, uint32_t ulDevAddr, uint32_t ulOffset, uint8_t *pucDstAddr,
                          uint32_t ulLen, uint32_t *pulActLen)
{
    return Slot{&API_FUNC_S::pFuncOpticRead}(ulOpticId, ulDevAddr, ulOffset, pucDstAddr, ulLen, pulActLen);
}

uint32_t BSP_ApiOpticalBasicInfoGet(uint32_t ulOtrId, uint8_t *pucInfo)
{
    return Slot{&API_FUNC_S::pFuncOpticalBasicInfoGet}(ulOtrId, pucInfo);
}

uint32_t BSP_ApiOpticalStatusGet(uint32_t ulOtrId, uint32_t *pulStatus)
{
    return Slot{&API_FUNC_S::pFuncOpticalStatusGet}(ulOtrId, pulStatus);
}

uint32_t BSP_ApiOpticStatusGet(uint32_t ulOpticId, uint32_t ulType, uint32_t *pulStatus)
{
    return Slot{&API_FUNC_S::pFuncOpticStatusGet}(ulOpticId, ulType, pulStatus);
}

uint32_t BSP_ApiOpticTxEnableControl(uint32_t ulOpticId, uint32_t ulEnableFlag)
{
    return Slot{&API_FUNC_S::pFuncOpticTxEnableControl}(ulOpticId, ulEnableFlag);
}

uint32_t BSP_ApiOpticTxPowerControl(uint32_t ulOpticId, uint32_t ulPowerControl)
{
    return Slot{&API_FUNC_S::pFuncOpticTxPowerControl}(ulOpticId, ulPowerControl);
}

uint32_t BSP_ApiTemperatureGet(uint32_t ulChipId, int32_t *plValue)
{
    return Slot{&API_FUNC_S::pFuncTemperatureGet}(ulChipId, plValue);
}

uint32_t BSP_ApiTemperatureStringGet(uint32_t ulChipId, char *pcValueString, uint32_t ulLen)
{
    return Slot{&API_FUNC_S::pFuncTemperatureStringGet}(ulChipId, pcValueString, ulLen);
}

uint32_t BSP_ApiVoltageGet(uint32_t ulPositionId, float *pfValue)
{
    return Slot{&API_FUNC_S::pFuncVoltageGet}(ulPositionId, pfValue);
}

uint32_t BSP_ApiVoltageStringGet(uint32_t ulPositionId, char *pcValueString, uint32_t ulLen)
{
    return Slot{&API_FUNC_S::pFuncVoltageStringGet}(ulPositionId, pcValueString, ulLen);
}

uint32_t BSP_ApiPowerGet(uint32_t ulChipId, uint32_t *pulValue)
{
    return Slot{&API_FUNC_S::pFuncPowerGet}(ulChipId, pulValue);
}

uint32_t BSP_ApiFanSpeedSet(uint32_t ulFanId, uint32_t ulFanSpeed)
{
    return Slot{&API_FUNC_S::pFuncFanSpeedSet}(ulFanId, ulFanSpeed);
}

uint32_t BSP_ApiFanSpeedGet(uint32_t ulFanId, uint32_t *pulFanSpeed)
{
    return Slot{&API_FUNC_S::pFuncFanSpeedGet}(ulFanId, pulFanSpeed);
}

uint32_t BSP_ApiSlotBoardPowerControl(uint32_t ulSlotId, uint32_t ulSwitch)
{
    return Slot{&API_FUNC_S::pFuncBoardPowerControl}(ulSlotId, ulSwitch);
}

uint32_t BSP_ApiPowerTypeGet(uint32_t *pulPowerType)
{
    return Slot{&API_FUNC_S::pFuncPowerTypeGet}(pulPowerType);
}

uint32_t BSP_ApiPowerStatusGet(uint32_t ulPowerType, uint32_t *pulPowerStatus)
{
    return Slot{&API_FUNC_S::pFuncPowerStatusGet}(ulPowerType, pulPowerStatus);
}

uint32_t BSP_ApiLedControl(uint32_t ulLedType, uint32_t ulColor, uint32_t ulMode)
{
    return Slot{&API_FUNC_S::pFuncLedRegister}(ulLedType, ulColor, ulMode);
}

uint32_t BSP_ApiClkSelectSet(uint32_t ulClockDst, uint32_t ulClockSrc)
{
    return Slot{&API_FUNC_S::pFuncClkSelectSet}(ulClockDst, ulClockSrc);
}

uint32_t BSP_ApiDigitalIdStatusSet(uint32_t ulDigitalId, uint32_t ulStatus)
{
    return Slot{&API_FUNC_S::pFuncDigitalIdStatusSet}(ulDigitalId, ulStatus);
}

uint32_t BSP_ApiDigitalIdStatusGet(uint32_t ulDigitalId, uint32_t *pulStatus)
{
    return Slot{&API_FUNC_S::pFuncDigitalIdStatusGet}(ulDigitalId, pulStatus);
}

uint32_t BSP_ApiAlarmStatusGet(uint32_t ulAlarmType, uint32_t ulAlarmId, uint32_t *pulStatus)
{
    return Slot{&API_FUNC_S::pFuncAlarmStatusGet}(ulAlarmType, ulAlarmId, pulStatus);
}
