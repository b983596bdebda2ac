#include <set>

#include "bsp/board_tables.h"
#include "tests/support/board_test.hpp"
#include "tests/support/start.hpp"

namespace {

using BoardConfig = BoardTest;

TEST_F(BoardConfig, BoardTypeSelectsTheRecord)
{
    for (const uint32_t type : {825U, 551U, 67U, 0xFFFFFFFFU}) {
        BCDB_InitBoardCfg(type);
        EXPECT_EQ(pBoardConfig, &g_QN7700Cfg) << type;
    }
    BCDB_InitBoardCfg(201);
    EXPECT_EQ(pBoardConfig, &g_QN7704KMCfg);
    EXPECT_EQ(g_QN7704KMCfg.pTK3904CfgData, nullptr);
    EXPECT_EQ(BCDB_GetTK3904Config(), stTK3904CfgData_QN_7700);
    EXPECT_EQ(BCDB_GetNvramConfig(), nullptr);
}

TEST_F(BoardConfig, NewerVersionTakesTheHighestAndOlderMustMatch)
{
    char items[] = "dABx";
    const BoardCfgDbItem list[] = {
        {0, &items[0]}, {0x1227, &items[1]}, {0x3227, &items[2]}, {0, nullptr}, {0x9227, &items[3]}};
    const std::pair<uint32_t, char> cases[] = {
        {0x1227, 'A'}, {0x3227, 'B'}, {0x9227, 'B'}, {0xFFFFF227, 'B'},
        {0x2227, 'd'}, {0x0227, 'd'}, {0x3228, 'd'},
    };
    for (const auto &[key, item] : cases) {
        EXPECT_EQ(*static_cast<char *>(BCDB_GetBoardCfgDB(list, key)), item) << std::hex << key;
    }
    EXPECT_EQ(BCDB_GetBoardCfgDB(nullptr, 0), nullptr);
}

TEST_F(BoardConfig, UnlistedKeyGivesTheEndRowsItem)
{
    BCDB_InitBoardCfg(825);
    for (const auto &[led, pin] : {std::pair{0x01000001U, 38U}, {0x01000002U, 0xFFU}, {0xFFFFFFFFU, 0xFFU}}) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(BCDB_GetBoardCfgDBEndByKey(BCDB_GetGpioLedConfig(), led)), pin);
    }
    EXPECT_EQ(BCDB_GetBoardCfgDBEndByKey(nullptr, 0), nullptr);
}

TEST_F(BoardConfig, MdioListsFallBackSinglyButI2cListsAsAPair)
{
    SMI_BUS_S own_smi_buses[1] = {};
    IIC_BUS_S own_i2c_buses[1] = {};
    g_QN7704KMCfg = {.pSmiBusData = own_smi_buses, .pI2cBusData = own_i2c_buses};
    BCDB_InitBoardCfg(201);

    SMI_BUS_S *smi_buses = nullptr;
    SMI_DEV_S *smi_devices = nullptr;
    BCDB_GetSMIConfig(&smi_buses, &smi_devices);
    EXPECT_EQ(smi_buses, own_smi_buses);
    EXPECT_EQ(smi_devices, g_stSmiDevCfg_QN7700);

    IIC_BUS_S *i2c_buses = nullptr;
    IIC_DEV_S *i2c_devices = nullptr;
    BCDB_GetI2CConfig(0, &i2c_buses, nullptr);
    EXPECT_EQ(i2c_buses, nullptr);
    BCDB_GetI2CConfig(0, &i2c_buses, &i2c_devices);
    EXPECT_EQ(i2c_buses, stI2cBusCfg_QN7700);
    EXPECT_EQ(i2c_devices, stI2cDevCfg_QN7700);

    EXPECT_EQ(BCDB_GetGpioConfig(37), &stGpioFunc0Output);
    EXPECT_EQ(BCDB_GetGpioConfig(95), nullptr);
    EXPECT_EQ(BCDB_GetGpioConfig(96), nullptr);
}

TEST_F(BoardConfig, FindsACpldsWindowAndReportsMissingLists)
{
    uint32_t address = 0;
    uint32_t size = 0;
    EXPECT_EQ(BCDB_GetCpldUioNamebyCpldId(0), nullptr);
    EXPECT_EQ(BCDB_GetCpldPhyAdrsAndSizebyDevName("cpld0", &address, &size), 1U);
    EXPECT_EQ(BCDB_GetCpldPhyAdrsAndSizebyDevName("cpld0", &address, nullptr), 1U);
    EXPECT_EQ(console(),
              "\r\n Input para error in func BCDB_GetCpldUioNamebyCpldId!\r\n"
              "\r\n Get Uio config fail in func BCDB_GetCpldPhyAdrsAndSizebyDevName!\r\n"
              "\r\n Input para error in func BCDB_GetCpldPhyAdrsAndSizebyDevName!\r\n");

    BCDB_InitBoardCfg(825);
    EXPECT_EQ(BCDB_GetCpldPhyAdrsAndSizebyDevName(BCDB_GetCpldUioNamebyCpldId(0), &address, &size), 0U);
    EXPECT_EQ(address, 0xFC200000U);
    EXPECT_EQ(size, 0x100000U);
    EXPECT_EQ(BCDB_GetCpldUioNamebyCpldId(1), nullptr);
    EXPECT_EQ(BCDB_GetCpldPhyAdrsAndSizebyDevName("cpld1", &address, &size), 1U);
    EXPECT_EQ(console(), "");
}

TEST_F(BoardConfig, TablesAgreeWithEachOtherAndWithTheBoard)
{
    start_buses();
    EXPECT_EQ(console(), "\r\nCPLD userspace init ok\r\n");
    EXPECT_EQ(g_u32SmiBusNumber, 6U);
    EXPECT_EQ(SMUBUS_GetDevNum(), 14U);
    EXPECT_EQ(g_u32IicBusNumber, 13U);

    std::set<std::pair<uint32_t, uint32_t>> i2c_places;
    for (const IIC_DEV_S &device : std::span(g_stIicDevList, g_u32IicDevNumber)) {
        i2c_places.emplace(device.u32IicBusId, device.u32IicDevAddr);
    }
    EXPECT_EQ(i2c_places.size(), 36U);

    for (const TSECPORT_CfgData *port = g_stTsecPortData_QN7700; port->pPortName != nullptr; ++port) {
        uint32_t id = 0;
        EXPECT_EQ(SMIBUS_FindDeviceIdByName(port->pPhyName, &id), 0U) << port->pPortName;
    }

    uint64_t end = 0;
    for (const FlashPartitions *partition = flash_partitions; partition->u64Size != 0; ++partition) {
        EXPECT_EQ(partition->u64Offset, end);
        end += partition->u64Size;
    }
    EXPECT_EQ(end, BCDB_GetFlashChipConfig()->u64FlashSize);
}

}  // namespace
