/*
 * Starts the buses in a fixed order from the board configuration, and lets a test extend the I2C
 * device list, after which only I2C is started again.
 */
#include "tests/support/start.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "bsp/board_config.h"
#include "bsp/board_info.h"

namespace {

void start_smi()
{
    SMI_BUS_S *buses = nullptr;
    SMI_DEV_S *devices = nullptr;
    BCDB_GetSMIConfig(&buses, &devices);
    EXPECT_EQ(SMIBUS_Init(buses, devices), 0U);
}

void start_i2c()
{
    IIC_BUS_S *buses = nullptr;
    IIC_DEV_S *devices = nullptr;
    BCDB_GetI2CConfig(0, &buses, &devices);
    EXPECT_EQ(I2CBUS_Init(buses, devices), 0U);
}

}  // namespace

void start_buses()
{
    BCDB_InitBoardCfg(BDIF_GetBoardType());
    UIO_UsrInit();
    start_smi();
    CPLDCFG_UsrInit(&g_strBspCpldTbl);
    start_i2c();
    GPIO_AddrGet();
}

uint32_t add_i2c_device(const IIC_DEV_S &row)
{
    // Static, because the board configuration keeps pointing into it after the return.
    static std::vector<IIC_DEV_S> list;

    const uint32_t id = g_u32IicDevNumber;
    // Copies the rows before replacing `list`, which the source may already be. With 5 devices,
    // the new row lands at index 5, its id.
    list = std::vector<IIC_DEV_S>(g_stIicDevList, g_stIicDevList + id);
    list.push_back(row);
    list.push_back({});
    pBoardConfig->pI2cDevData = list.data();
    start_i2c();
    return id;
}

uint32_t add_i2c_device(const char *name, uint32_t bus_row, uint32_t address)
{
    IIC_DEV_S row{};
    row.pcIicDevName = name;
    row.u32IicBusId = bus_row;
    row.u32IicDevAddr = address;
    row.u32IicDevAddrWidth = 1;
    return add_i2c_device(row);
}
