// The operation tables of copper ports and of fiber and SGMII ports.
#include "bsp/drv/phy/88e1548/port.hpp"
#include "bsp/phy/88e1548_access.h"
#include "bsp/phy/88e1548_copper.h"
#include "bsp/phy/88e1548_features.h"
#include "bsp/phy/88e1548_fiber.h"
#include "bsp/phy/88e1548_object.h"
#include "bsp/phy/88e1548_port.h"

using namespace bsp;
using namespace bsp::phy1548;

namespace {

void load_common(PHY1548_FUNC_S &table, uint16_t model)
{
    table.PHY1548_Init = PHY88E1548_PortInit;
    table.PHY1548_WritePortPageReg = PHY88E1548_WritePortPageReg;
    table.PHY1548_ReadPortPageReg = PHY88E1548_ReadPortPageReg;
    table.PHY1548_ChipSelfTest = PHY88E1548_PortSelfTest;
    table.PHY1548_GetAlarm = PHY88E1548_GetAlarm;
    table.PHY1548_SetLED = PHY88E1548_SetLED;
    table.PHY1548_SyncSetOutRclk = PHY88E1548_SyncSetOutRclk;
    table.PHY1548_SyncGetOutRclk = PHY88E1548_SyncGetOutRclk;
    table.PHY1548_SetReferenceClk = PHY88E1548_SetReferenceClk;
    table.PHY1548_GetReferenceClk = PHY88E1548_GetReferenceClk;
    table.PHY1548_PrintRegInPort = PHY88E1548_PrintRegInPort;
    table.PHY1548_SetInterfmode = PHY88E1548_SetInterfmode;
    table.PHY1548_GetInterfmode = PHY88E1548_GetInterfmode;
    table.PHY1548_ChangeMideaMode = PHY88E1548_ChangeMideaMode;
    table.PHY1548_1588FunctionEnable = model == kModel1548P ? PHY88E1548_1588FunctionEnable : nullptr;
}

void load_copper(PHY1548_FUNC_S &table)
{
    table.PHY1548_ResetPort = PHY88E1548_COPPER_ResetPort;
    table.PHY1548_SetAutoNegEnable = PHY88E1548_COPPER_SetAutoNegEnable;
    table.PHY1548_SetAutoNegCfg = PHY88E1548_COPPER_SetAutoNegCfg;
    table.PHY1548_SetFixedCfg = PHY88E1548_COPPER_SetFixedCfg;
    table.PHY1548_SetMdi = PHY88E1548_COPPER_SetMdi;
    table.PHY1548_SetPower = PHY88E1548_COPPER_SetPower;
    table.PHY1548_GetAutoNegEnable = PHY88E1548_COPPER_GetAutoNegEnable;
    table.PHY1548_GetAutoNegCfg = PHY88E1548_COPPER_GetAutoNegCfg;
    table.PHY1548_GetFixedCfg = PHY88E1548_COPPER_GetFixedCfg;
    table.PHY1548_SetLoop = PHY88E1548_COPPER_SetLoop;
    table.PHY1548_GetMdi = PHY88E1548_COPPER_GetMdi;
    table.PHY1548_QryMdi = PHY88E1548_COPPER_QryMdi;
    table.PHY1548_QryLinkStatus = PHY88E1548_COPPER_QryLinkStatus;
    table.PHY1548_GetHistoryDownStatus = PHY88E1548_COPPER_GetHistoryDownStatus;
    table.PHY1548_GetPower = PHY88E1548_COPPER_GetPower;
    table.PHY1548_SetEnergyDetect = PHY88E1548_COPPER_SetEnergyDetect;
    table.PHY1548_GetEnergyDetect = PHY88E1548_COPPER_GetEnergyDetect;
    table.PHY1548_QryEnergyDetect = PHY88E1548_COPPER_QryEnergyDetect;
    table.PHY1548_QryMaster = PHY88E1548_COPPER_QryMaster;
    table.PHY1548_GetLoop = PHY88E1548_COPPER_GetLoop;
    table.PHY1548_SetStupTest = PHY88E1548_COPPER_SetStupTest;
    table.PHY1548_SetNoiseFilt = PHY88E1548_COPPER_SetNoiseFilt;
}

void load_fiber(PHY1548_FUNC_S &table)
{
    table.PHY1548_ResetPort = PHY88E1548_FIBER_ResetPort;
    table.PHY1548_SetAutoNegEnable = PHY88E1548_FIBER_SetAutoNegEnable;
    table.PHY1548_SetAutoNegCfg = PHY88E1548_FIBER_SetAutoNegCfg;
    table.PHY1548_SetFixedCfg = PHY88E1548_FIBER_SetFixedCfg;
    table.PHY1548_SetMdi = PHY88E1548_FIBER_SetMdi;
    table.PHY1548_SetPower = PHY88E1548_FIBER_SetPower;
    table.PHY1548_GetAutoNegEnable = PHY88E1548_FIBER_GetAutoNegEnable;
    table.PHY1548_GetAutoNegCfg = PHY88E1548_FIBER_GetAutoNegCfg;
    table.PHY1548_GetFixedCfg = PHY88E1548_FIBER_GetFixedCfg;
    table.PHY1548_SetLoop = PHY88E1548_FIBER_SetLoop;
    table.PHY1548_GetMdi = PHY88E1548_FIBER_GetMdi;
    table.PHY1548_QryMdi = PHY88E1548_FIBER_QryMdi;
    table.PHY1548_QryLinkStatus = PHY88E1548_FIBER_QryLinkStatus;
    table.PHY1548_GetHistoryDownStatus = PHY88E1548_FIBER_GetHistoryDownStatus;
    table.PHY1548_GetPower = PHY88E1548_FIBER_GetPower;
    table.PHY1548_SetEnergyDetect = PHY88E1548_FIBER_SetEnergyDetect;
    table.PHY1548_GetEnergyDetect = PHY88E1548_FIBER_GetEnergyDetect;
    table.PHY1548_QryEnergyDetect = PHY88E1548_FIBER_QryEnergyDetect;
    table.PHY1548_QryMaster = PHY88E1548_FIBER_QryMaster;
    table.PHY1548_GetLoop = PHY88E1548_FIBER_GetLoop;
    table.PHY1548_SetStupTest = PHY88E1548_FIBER_SetStupTest;
    table.PHY1548_SetNoiseFilt = PHY88E1548_FIBER_SetNoiseFilt;
}

bool has_table(PHY1548_LINK_SDKCFG_E mode)
{
    return mode == PHY1548_LINK_SDKCFG_LINE_COPPER || mode == PHY1548_LINK_SDKCFG_LINE_FIBER ||
           mode == PHY1548_LINK_SDKCFG_SYSTEM_SGMII;
}

PHY1548_FUNC_S *table_for(const PHY1548_S &chip, PHY1548_LINK_SDKCFG_E mode)
{
    return mode == PHY1548_LINK_SDKCFG_LINE_COPPER ? chip.stCopPortFun : chip.stSGMIIPortFun;
}

}  // namespace

uint32_t PHY88E1548_LoadFunc(PHY1548_HANDLE hdMvlPhy, PHY1548_LINK_SDKCFG_E enMode)
{
    if (!has_table(enMode)) return kFailed;
    PHY1548_FUNC_S *table = hdMvlPhy != 0 ? table_for(chip_of(hdMvlPhy), enMode) : nullptr;
    if (table == nullptr) return PHY1548_RET_PARANULL;

    load_common(*table, chip_of(hdMvlPhy).stLinkCfg.ulDevId);
    if (enMode == PHY1548_LINK_SDKCFG_LINE_COPPER) {
        load_copper(*table);
    } else {
        load_fiber(*table);
    }
    return kOk;
}

uint32_t PHY88E1548_GetFuncTbl(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex, PHY1548_FUNC_S **pstFun)
{
    const Port port(hdMvlPhy, ulPortIndex);
    if (hdMvlPhy == 0 || pstFun == nullptr || !port.exists()) return PHY1548_RET_NOINIT;
    const PHY1548_LINK_SDKCFG_E mode = port.config().ulPortMode;
    if (!has_table(mode)) return PHY1548_RET_PARAERR;
    *pstFun = table_for(port.chip(), mode);
    return kOk;
}
