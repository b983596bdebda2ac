#include "bsp/board_tables.h"
#include "bsp/phy/bcm5241.h"
#include "bsp/phy/tbi.h"
#include "bsp/smi_backends.h"

namespace {

constexpr SMI_BUS_S bus(uint32_t id, uint32_t master, SMI_BUS_FUNC_S &backend, uint32_t clock,
                        const char *path)
{
    SMI_BUS_S row{};
    row.u32BusId = id;
    row.u32PhyBusId = master;
    row.pFunc = &backend;
    row.u32BusFreq = clock;
    row.pSmiBusName = path;
    return row;
}

constexpr SMI_DEV_S device(const char *name, uint32_t bus_row, uint16_t address, uint8_t ports,
                           const BSP_Phy_Driver *driver, uint8_t channel)
{
    SMI_DEV_S row{};
    row.pName = name;
    row.u32BusId = bus_row;
    row.u16Addr = address;
    row.ucPortNum = ports;
    row.pstSMI_DEV_FUN = const_cast<BSP_Phy_Driver *>(driver);  // only ever read
    row.ucChann = channel;
    return row;
}

}  // namespace

constinit SMI_BUS_S g_stSmiBusCfg_P1025[] = {
    bus(0, 0, g_stSmiFunc, 6000, "/dev/smi_device0"),
    bus(1, 0, g_stSmiFunc, 6000, "/dev/smi_device1"),
    bus(2, 0, g_stSmiFunc, 6000, "/dev/smi_device2"),
    bus(3, 0, g_stCpldSmiFunc, 0, "/dev/cpldsmi_device0"),
    bus(4, 1, g_stCpldSmiFunc, 0, "/dev/cpldsmi_device1"),
    bus(5, 2, g_stCpldSmiFunc, 0, "/dev/cpldsmi_device2"),
    {},
};

constinit SMI_DEV_S g_stSmiDevCfg_QN7700[] = {
    // name, bus row, address, ports, driver, CPLD channel
    device("BCM5241", 0, 1, 1, &g_stBCM5241Drv, 0),
    device("phy6185", 0, 1, 0, nullptr, 0),
    device("TbiPhy1", 2, 2, 1, &g_stPPCTbiPhyDrv, 0),
    device("TbiPhy2", 1, 3, 1, &g_stPPCTbiPhyDrv, 0),
    device("BCM8727_0", 4, 2, 0, nullptr, 4),
    device("BCM8727_1", 4, 3, 0, nullptr, 4),
    device("phy1548P0_0", 4, 0x10, 0, nullptr, 1),
    device("phy1548P0_1", 4, 0x11, 0, nullptr, 1),
    device("phy1548P0_2", 4, 0x12, 0, nullptr, 1),
    device("phy1548P0_3", 4, 0x13, 0, nullptr, 1),
    device("phy1548P1_0", 4, 0x1C, 0, nullptr, 2),
    device("phy1548P1_1", 4, 0x1D, 0, nullptr, 2),
    device("phy1548P1_2", 4, 0x1E, 0, nullptr, 2),
    device("phy1548P1_3", 4, 0x1F, 0, nullptr, 2),
    {},
};

TSECPORT_CfgData g_stTsecPortData_QN7700[] = {
    // name, flags, port, speed code, PHY id, PHY name, PHY port, mode
    {"PortWanFE", 0x4B, 0, 0x04, 1, "BCM5241", 0, 1},
    {"PortDSP", 0x21, 1, 0x13, 3, "TbiPhy2", 0, 4},
    {"PortLSW", 0x21, 2, 0x13, 2, "TbiPhy1", 0, 4},
    {},
};

TSECPORT_BoardCfgData g_stTsecPortBoardCfg_QN7700 = {
    .u32InterfaceNum = 1,
    .u32PortMaxPerInter = 3,
    .pTsecPortCfg = g_stTsecPortData_QN7700,
};
