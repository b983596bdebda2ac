/*
 * Checks how the BSPPHY_ calls find a device by number and pass the request to the driver in its
 * configuration entry. Some tests replace that driver pointer in g_stSmiDevCfg_QN7700, others give
 * BSPPHY_Init a list of their own, and the last one drives a simulated TBI PHY and reads its
 * registers.
 */
#include "bsp/board_tables.h"
#include "sim/devices/tbi.hpp"
#include "tests/phy/phy_test.hpp"

namespace {

constexpr uint32_t kWithoutDriver = 1;
constexpr uint32_t kTbiPhy1 = 2;
constexpr uint32_t kDevices = 14;

using PhyFramework = PhyTest;

TEST_F(PhyFramework, RefusesUnknownDevicesAndThoseWithoutADriver)
{
    uint32_t value = 77;
    for (const uint32_t id : {kWithoutDriver, kDevices}) {
        EXPECT_EQ(BSPPHY_PhyInit(id, 0), 1U);
        EXPECT_EQ(BSPPHY_Restart(id), 1U);
        EXPECT_EQ(BSPPHY_GetPortType(id, 0, &value), 1U);
    }
    EXPECT_EQ(value, 77U);

    // Over both debug levels one line is printed, for device 14; device 1 is refused silently.
    for (const uint32_t level : {1, 2}) {
        g_ulBspPhyDrvDebug = level;
        BSPPHY_PhyInit(kWithoutDriver, 0);
        BSPPHY_PhyInit(kDevices, 0);
    }
    EXPECT_EQ(console(), "Devicd 14 get SMI bus and device FAIL\r\n");
}

TEST_F(PhyFramework, AMissingOperationSucceedsExceptForInit)
{
    BSP_Phy_Driver empty{};
    g_stSmiDevCfg_QN7700[0].pstSMI_DEV_FUN = &empty;

    EXPECT_EQ(BSPPHY_PhyInit(0, 0), 1U);
    EXPECT_EQ(BSPPHY_Restart(0), 0U);
    // get() starts from 0xBAD, so this result means success without an output, whereas the two
    // getters below write 5.
    EXPECT_EQ(get(BSPPHY_GetLinkChange), 0xBADU);
    for (const auto getter : {BSPPHY_GetPortType, BSPPHY_GetPortMode}) {
        EXPECT_EQ(get(getter), 5U);
        EXPECT_EQ(getter(0, 0, nullptr), 1U);
    }
}

TEST_F(PhyFramework, PassesAnOutputsWholeAddressToTheMediumQuery)
{
    static_assert(sizeof(BSP_Phy_Driver) == 46 * sizeof(void *));
    BSP_Phy_Driver driver{};
    // Writing through the integer would miss `value` if the address were cut to 32 bits. Device 4,
    // port 3 gives 10 * 4 + 3 = 43.
    driver.bsppd_medium_config_get = [](uint32_t id, uint32_t port, uintptr_t output) {
        *reinterpret_cast<uint32_t *>(output) = 10 * id + port;
        return 9U;
    };
    g_stSmiDevCfg_QN7700[4].pstSMI_DEV_FUN = &driver;

    uint32_t value = 0;
    EXPECT_EQ(BSPPHY_GetPortMode(4, 3, &value), 9U);
    EXPECT_EQ(value, 43U);
}

TEST_F(PhyFramework, PublishesPortRecordsOnlyOnSuccess)
{
    SMI_DEV_S list[3] = {};
    list[0].pName = list[1].pName = "phy";
    EXPECT_EQ(BSPPHY_Init(nullptr), 1U);
    EXPECT_EQ(BSPPHY_Init(list), 1U);
    board.allocations.fail_next();
    EXPECT_EQ(BSPPHY_Init(g_stSmiDevCfg_QN7700), 1U);
    EXPECT_EQ(BSPPHY_GetCfgData(1, 0), nullptr);

    list[1].ucPortNum = 3;
    ASSERT_EQ(BSPPHY_Init(list), 0U);
    // Records are spaced by the largest port count, here 3, even for device 0 with none: 1 * 3 + 2
    // = 5.
    EXPECT_EQ(BSPPHY_GetCfgData(1, 2), g_pstBspPhyCfg + 5);

    ASSERT_EQ(BSPPHY_Init(g_stSmiDevCfg_QN7700), 0U);
    EXPECT_THAT(BSPPHY_GetCfgData(13, 0), Pointee(FieldsAre(0, 0)));
    EXPECT_EQ(BSPPHY_GetCfgData(14, 0), nullptr);
    EXPECT_EQ(BSPPHY_GetCfgData(0, 1), nullptr);
}

TEST_F(PhyFramework, ATbiPhyIsOnlyEverInitialised)
{
    sim::MdioBus &tbi_bus = board.device<sim::Smi>().processor[2].bus;
    const auto &registers = board.device<sim::TbiPhys>().to_switch.registers;

    tbi_bus.fault.fail_next();
    EXPECT_EQ(BSPPHY_PhyInit(kTbiPhy1, 0), 1U);
    // The call reported the failed first transfer, yet both registers already hold their values.
    EXPECT_EQ(registers[0x11], 0x30);
    EXPECT_EQ(registers[4], 0x20);
    EXPECT_EQ(BSPPHY_PhyInit(kTbiPhy1, 0), 0U);

    uint32_t link = 77;
    EXPECT_EQ(BSPPHY_SetSpeed(kTbiPhy1, 0, 1), 0U);
    EXPECT_EQ(BSPPHY_GetLinkStatus(kTbiPhy1, 0, &link), 0U);
    EXPECT_EQ(link, 77U);
    EXPECT_EQ(registers[0], 0x0140);
}

}  // namespace
