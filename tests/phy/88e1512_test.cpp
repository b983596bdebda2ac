#include "bsp/phy/88e1512.h"

#include "bsp/board_tables.h"
#include "sim/devices/phy88e1512.hpp"
#include "tests/phy/phy_test.hpp"

namespace {

using Model = sim::Phy88e1548;

class Phy88e1512 : public PhyTest {
protected:
    Phy88e1512()
    {
        bus.attach(1, phy);
        g_stSmiDevCfg_QN7700[0].pstSMI_DEV_FUN = const_cast<BSP_Phy_Driver *>(&g_stPPCPhy1512Drv);
    }

    sim::Phy88e1512 phy;
};

TEST_F(Phy88e1512, AfterInitSomeSettersActOnTheFiberPage)
{
    EXPECT_EQ(BSPPHY_PhyInit(0, 0), 0U);
    EXPECT_THAT(writes(), ElementsAre(Pair(22, 18), Pair(20, 0x8004), Pair(22, 1), Pair(0, 0x8140)));

    EXPECT_EQ(BSPPHY_SetEnable(0, 0, 0), 0U);
    EXPECT_EQ(BSPPHY_SetDuplex(0, 0, 0), 0U);
    EXPECT_EQ(BSPPHY_SetDuplex(0, 0, 8), 1U);
    EXPECT_EQ(phy.reg(1, 0), 0x0840);
    EXPECT_EQ(PHY88E1512_SetMDICrossoverStatus(0, 0, 1), 0U);
    EXPECT_EQ(phy.reg(1, 16), 0x0020);
    EXPECT_EQ(phy.reg(0, 0), 0x1140);
    EXPECT_EQ(phy.core.soft_resets(0, 0), 1U);
}

TEST_F(Phy88e1512, FieldsAreCheckedAndCutAtBit15)
{
    const uint32_t refused[][4] = {{32, 0, 0, 1}, {0, 19, 0, 1}, {0, 0, 16, 1}, {0, 0, 0, 0}, {0, 0, 0, 17}};
    for (const auto &[reg, page, offset, length] : refused) {
        EXPECT_EQ(PHY88E1512_SetRegField(0, reg, page, offset, length, 0), 1U);
    }
    EXPECT_THAT(bus.log, IsEmpty());

    phy.reg(18, 31) = 0x1234;
    EXPECT_EQ(PHY88E1512_SetRegField(0, 31, 18, 4, 3, 0xFD), 0U);
    EXPECT_EQ(PHY88E1512_SetRegField(0, 31, 18, 12, 16, 0xFFA), 0U);
    EXPECT_EQ(phy.reg(18, 31), 0xA254);

    phy.reg(2, 24) = 0xFFFF;
    EXPECT_EQ(PHY88E1512_SetImpedanceValue(0, 0, 0x13, 0x25), 0U);
    EXPECT_EQ(phy.reg(2, 24), 0xF345);
}

TEST_F(Phy88e1512, FollowsTheNegotiatedLink)
{
    EXPECT_EQ(get(BSPPHY_GetLinkStatus), 0U);
    EXPECT_EQ(get(BSPPHY_GetSpeed), 0U);
    EXPECT_EQ(get(BSPPHY_GetDuplex), 16U);

    phy.core.plug(0, Model::Side::kCopper, {.speed = Model::Speed::k100, .full_duplex = false});
    EXPECT_EQ(get(BSPPHY_GetLinkStatus), 1U);
    EXPECT_EQ(get(BSPPHY_GetLinkChange), 1U);
    EXPECT_EQ(get(BSPPHY_GetLinkChange), 0U);
    EXPECT_EQ(get(BSPPHY_GetSpeed), 2U);
    EXPECT_EQ(get(BSPPHY_GetDuplex), 0U);

    phy.reg(0, 17) = 0x0400;  // up, but not resolved
    EXPECT_EQ(get(BSPPHY_GetSpeed), 0x13U);

    uint32_t speed = 77;
    phy.reg(0, 17) = 0xEC00;  // the reserved speed
    EXPECT_EQ(BSPPHY_GetSpeed(0, 0, &speed), 1U);
    EXPECT_EQ(speed, 0U);
}

TEST_F(Phy88e1512, ANewSpeedDropsTheLinkForOneQuery)
{
    phy.core.plug(0);
    for (const auto &[code, control] :
         {std::pair{0x11U, 0x0100}, {0x03U, 0x0040}, {0x12U, 0x2100}, {0x04U, 0x3000}}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(BSPPHY_SetSpeed(0, 0, code), 0U);
        EXPECT_EQ(phy.reg(0, 0), control);
        EXPECT_EQ(get(BSPPHY_GetSpeed), code == 4 ? 0x13 : code);
        EXPECT_EQ(get(BSPPHY_GetLinkStatus), 0U);
        EXPECT_EQ(get(BSPPHY_GetLinkStatus), 1U);
    }

    EXPECT_EQ(BSPPHY_SetSpeed(0, 0, 0x15), 1U);
    EXPECT_EQ(phy.reg(0, 0), 0x3000);
    phy.core.soft_resets_hang = true;
    EXPECT_EQ(BSPPHY_SetSpeed(0, 0, 1), 1U);
    EXPECT_EQ(g_u32HA_LinkForceDown, 0U);
}

TEST_F(Phy88e1512, AdvertisesAbilitiesAndPause)
{
    EXPECT_EQ(BSPPHY_SetAutoNegAbility(0, 0, 0x26), 0U);
    EXPECT_EQ(get(BSPPHY_GetAutoNegAbility), 0x26U);
    EXPECT_EQ(phy.reg(0, 9), 0x0200);
    EXPECT_EQ(PHY88E1512_SetAutoNegAdvert(0, 3, 16), 1U);

    for (const auto &[type, advertised] :
         {std::pair{1U, 0x04C1}, {3U, 0x0CC1}, {4U, 0x0CC1}, {0U, 0x08C1}, {2U, 0x00C1}}) {
        EXPECT_EQ(PHY88E1512_SetFlowCtrl(0, 0, type), type == 4);
        EXPECT_EQ(phy.reg(0, 4), advertised);
    }
    EXPECT_EQ(phy.core.soft_resets(0, 0), 6U);
}

TEST_F(Phy88e1512, EachLoopbackReplacesTheLast)
{
    for (const uint32_t mode : {1, 2, 3, 0, 1, 4}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(BSPPHY_SetLoopBack(0, 0, mode), mode == 4);
        EXPECT_EQ(get(BSPPHY_GetLoopBack), mode % 4);
        EXPECT_EQ(phy.reg(0, 16), mode == 1 ? 0x3468 : 0x3060);
        EXPECT_EQ(get(BSPPHY_GetLinkStatus), 0U);
        EXPECT_EQ(get(BSPPHY_GetLinkStatus), mode == 1);
    }
}

TEST_F(Phy88e1512, InterfaceAndLedSettingsChangeOnlyTheirOwnBits)
{
    phy.reg(18, 20) = phy.reg(2, 21) = phy.reg(1, 26) = phy.reg(3, 18) = 0x0711;
    EXPECT_EQ(PHY88E1512_SetMedia(0, 6), 0U);
    EXPECT_EQ(PHY88E1512_SetMode(0, 0xC), 0U);
    EXPECT_EQ(PHY88E1512_SetDelay(0, 6), 0U);
    EXPECT_EQ(PHY88E1512_FiberAdjustOutputAmp(0), 0U);
    PHY88E1512_LedInit(0);
    EXPECT_THAT((std::array{phy.reg(18, 20), phy.reg(2, 21), phy.reg(1, 26), phy.reg(3, 16), phy.reg(3, 18)}),
                ElementsAre(0x0724, 0x0721, 0x0717, 0x1040, 0x0211));
}

TEST_F(Phy88e1512, EachSideNegotiatesAndResetsOnItsOwnPage)
{
    EXPECT_EQ(PHY88E1512_CopperSetAutoNego(0, 2), 0U);
    EXPECT_EQ(writes().back(), std::pair(0, 0x0340));
    EXPECT_EQ(get(PHY88E1512_GetAutoNegotiation), 0U);
    EXPECT_EQ(phy.reg(1, 0), 0x1140);
    EXPECT_EQ(PHY88E1512_FiberSetAutoNego(0, 2), 0U);
    EXPECT_EQ(phy.reg(1, 0), 0x0140);

    for (const auto &[reset, page] : {std::pair{&PHY88E1512_CopperSwReset, uint8_t{0}},
                                      {&PHY88E1512_FiberSwReset, 1},
                                      {&PHY88E1512_SwReset, 18}}) {
        EXPECT_EQ(reset(0), 0U);
        EXPECT_EQ(phy.core.soft_resets(0, page), 1U) << +page;
    }
}

TEST_F(Phy88e1512, TellsCopperByItsLinkBitsOrItsMode)
{
    const uint16_t cases[][3] = {{0x0000, 0, 1}, {0x0400, 4, 0}, {0x0008, 4, 1}, {0x0408, 0, 0}};
    for (const auto &[status, mode, copper] : cases) {
        phy.reg(0, 17) = status;
        EXPECT_EQ(PHY88E1512_SetMode(0, mode), 0U);
        EXPECT_EQ(PHY88E1512_IsCopper(0), copper) << status;
    }
}

TEST_F(Phy88e1512, AFailedTransferIsReportedAndHarmsNoOtherBit)
{
    phy.core.plug(0);
    uint32_t value = 0;
    const std::function<uint32_t()> operations[] = {
        [&] { return BSPPHY_GetSpeed(0, 0, &value); },
        [&] { return BSPPHY_GetAutoNegAbility(0, 0, &value); },
        [] { return BSPPHY_SetEnable(0, 0, 1); },
        [] { return BSPPHY_SetSpeed(0, 0, 0x12); },
        [] { return BSPPHY_SetAutoNegAbility(0, 0, 0x3F); },
        [] { return BSPPHY_SetLoopBack(0, 0, 1); },
        [] { return PHY88E1512_SetFlowCtrl(0, 0, 1); },
        [] { return PHY88E1512_SetRegField(0, 21, 2, 4, 2, 3); },
    };
    const std::array changed{&phy.reg(0, 0),  &phy.reg(0, 4),  &phy.reg(0, 9),
                             &phy.reg(0, 16), &phy.reg(2, 21), &phy.reg(6, 18)};
    for (uint16_t *reg : changed) *reg |= 1;  // no operation changes bit 0

    for (const auto &operation : operations) expect_every_failure_reported(operation);
    for (const uint16_t *reg : changed) EXPECT_EQ(*reg & 1, 1);
}

}  // namespace
