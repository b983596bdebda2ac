/*
 * Provides linkable bodies that touch no hardware: they ignore their arguments and, where they
 * return a number, it is a constant. Output pointers are left unwritten, so callers must give
 * their variables a value beforehand.
 */
#include "bsp/placeholders.h"

#include "bsp/support/status.hpp"

ADT7481Cfg g_stADT7481Config_Stub[2] = {};

// Hands out the static array, so the result is never null and a null test does not reveal that the
// records are empty.
ADT7481Cfg *BCDB_GetADT7481Cfg()
{
    return g_stADT7481Config_Stub;
}

// The 0 is the function's result, not a chip number; that would go through the pointer.
uint32_t POE_5965Drv_GetChipID(uint8_t /*ucChipAddr*/, uint8_t * /*pucChipId*/)
{
    return 0;
}

uint32_t POE_5952Drv_GetChipID(uint8_t /*ucChipAddr*/, uint8_t * /*pucChipId*/)
{
    return 0;
}

uint32_t POE_SN8045Drv_GetChipID(uint8_t /*ucChipAddr*/, uint8_t * /*pucChipId*/)
{
    return 0;
}

uint8_t POE_DRV_GetDIMM1ExitStatus()
{
    return 0;
}

uint32_t POE_DRV_Init()
{
    return 0;
}

void POE_DRV_IntDisable() {}

void POE_DRV_IntEnable() {}

void POE_DRV_IntInit() {}

// The handler is dropped rather than stored, so nothing here will ever call it.
uint32_t POE_DRV_IntRegister(POEVOIDFUNCPTR /*POEIntHandler*/)
{
    return 0;
}

uint32_t POE_DRV_ReadI2C(uint8_t /*ucChipAddr*/, uint8_t /*ucInternalReg*/, uint8_t * /*pData*/,
                         uint8_t /*uiLen*/)
{
    return 0;
}

uint32_t POE_DRV_ReadI2C_IA(uint8_t /*ucChipAddr*/, uint8_t /*ucInternalReg*/, uint8_t * /*pData*/)
{
    return 0;
}

uint32_t POE_DRV_WriteI2C(uint8_t /*ucChipAddr*/, uint8_t /*ucInternalReg*/, uint8_t * /*pData*/,
                          uint8_t /*uiLen*/)
{
    return 0;
}

// Here 0 is itself the answer, the same at each call.
uint32_t POE_DRV_PowerState()
{
    return 0;
}

uint32_t BSPSMS_SetFanSpeed(uint32_t /*ulFanIndex*/, uint32_t /*ulSpeed*/)
{
    return 0;
}

uint32_t BSPSMS_GetFanSpeed(uint32_t /*ulFanIndex*/, uint32_t * /*pulSpeed*/)
{
    return 0;
}

uint32_t BSPSMS_GetFanSpeedPercent(uint32_t /*ulFanIndex*/, uint32_t * /*pulSpeedPercent*/)
{
    return 0;
}

uint8_t BSPSMS_GetDspDimType(uint32_t /*ulDspNum*/)
{
    return 0;
}

uint8_t BSPSMS_GetDspDimPcbVer(uint32_t /*ulDspNum*/)
{
    return 0;
}

uint32_t BSPSMS_SetDimmE2promWriteProtect(uint32_t /*ulDimmSlot*/, uint32_t /*ulWPEnable*/)
{
    return 0;
}

uint32_t DRV_RegCmdPro()
{
    return 0;
}

// Discards the message, though the caller still evaluates every argument, so their side effects
// remain.
void elog_user(uint32_t /*module_id*/, uint32_t /*level*/, uint32_t /*print_flag*/, const char * /*file*/,
               const char * /*func*/, int32_t /*line*/, const char * /*format*/, ...)
{}

// Differs from its neighbours by returning kUnreadable, so that a caller that checks the result
// does not take the untouched buffer for a time.
uint32_t PT7C4338_GetTime(void * /*pTime*/)
{
    return bsp::kUnreadable;
}
