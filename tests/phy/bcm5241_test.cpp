#include "sim/devices/bcm5241.hpp"

#include "tests/phy/phy_test.hpp"

namespace {

class Bcm5241 : public PhyTest {
protected:
    sim::Bcm5241 &phy = board.device<sim::Bcm5241>();
    std::array<uint16_t, 32> &reg = phy.registers;
    PHY_VCT_RESULT cable{{9, 9, 9, 9}, {9, 9, 9, 9}, {9, 9, 9, 9}};
};

TEST_F(Bcm5241, InitWaitsForTheResetButNotForEver)
{
    reg[0] = 0x0100;
    EXPECT_EQ(BSPPHY_PhyInit(0, 0), 0U);
    EXPECT_THAT(writes(), ElementsAre(Pair(0, 0x8100)));

    bus.log.clear();
    phy.reset_hangs = true;
    EXPECT_EQ(BSPPHY_Restart(0), 1U);
    EXPECT_THAT(bus.log, SizeIs(2 + 16384));
}

TEST_F(Bcm5241, ReportsTheNegotiatedLink)
{
    const auto start = board.time.now();
    EXPECT_EQ(get(BSPPHY_GetLinkStatus), 0U);
    EXPECT_EQ(board.time.now() - start, 30ms);
    EXPECT_EQ(get(BSPPHY_GetSpeed), 2U);
    EXPECT_EQ(get(BSPPHY_GetDuplex), 16U);

    for (const bool fast : {false, true}) {
        phy.link = {.fast = fast, .full_duplex = !fast};
        EXPECT_EQ(get(BSPPHY_GetLinkStatus), 1U);
        EXPECT_EQ(get(BSPPHY_GetSpeed), fast ? 2U : 1U);
        EXPECT_EQ(get(BSPPHY_GetDuplex), fast ? 0U : 16U);
    }

    uint32_t link = 77;
    bus.fault.fail_next();
    EXPECT_EQ(BSPPHY_GetLinkStatus(0, 0, &link), 1U);
    EXPECT_EQ(link, 77U);

    console();
    g_ulBspPhyDrvDebug = 2;
    EXPECT_EQ(BSPPHY_GetLinkStatus(0, 0, nullptr), 1U);
    EXPECT_EQ(console(), "ERROR, pu32Status IS NULL!");
}

TEST_F(Bcm5241, SpeedCodesSetTheDuplexEvenWhenRefused)
{
    const struct {
        uint32_t code, result, control, speed, duplex;
    } steps[] = {{0x11, 0, 0x0100, 1, 16},
                 {0x02, 0, 0x2000, 2, 0},
                 {0x13, 1, 0x2100, 2, 16},
                 {0x04, 0, 0x3000, 2, 16}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.code);
        EXPECT_EQ(BSPPHY_SetSpeed(0, 0, step.code), step.result);
        EXPECT_EQ(reg[0], step.control);
        EXPECT_EQ(get(BSPPHY_GetSpeed), step.speed);
        EXPECT_EQ(get(BSPPHY_GetDuplex), step.duplex);
    }
}

TEST_F(Bcm5241, NewAbilitiesPowerCycleOnlyAnEnabledPort)
{
    const auto start = board.time.now();
    EXPECT_EQ(BSPPHY_SetAutoNegAbility(0, 0, 0x35), 0U);
    EXPECT_THAT(writes(),
                ElementsAre(Pair(4, 0x00A1),                                                               //
                            Pair(0x1F, 0x80), Pair(0x1A, 8), Pair(0x1F, 0), Pair(0x1D, 8), Pair(0x1E, 8),  //
                            Pair(0x1E, 0), Pair(0x1F, 0x80), Pair(0x1A, 0), Pair(0x1F, 0), Pair(0x1D, 0)));
    EXPECT_EQ(get(BSPPHY_GetAutoNegAbility), 5U);

    EXPECT_EQ(BSPPHY_SetEnable(0, 0, 2), 0U);
    EXPECT_EQ(BSPPHY_SetAutoNegAbility(0, 0, 8), 0U);
    EXPECT_EQ(get(BSPPHY_GetEnable), 0U);
    EXPECT_EQ(board.time.now() - start, 1s);
}

TEST_F(Bcm5241, LoopbackAndLedMode1ForceTheLink)
{
    for (const uint32_t mode : {1, 2}) {
        EXPECT_EQ(BSPPHY_SetLoopBack(0, 0, mode), 0U);
        EXPECT_EQ(get(BSPPHY_GetLoopBack), mode == 1);
        EXPECT_EQ(get(BSPPHY_GetLinkStatus), mode == 1);
        EXPECT_EQ(reg[0x10], mode == 1 ? 0x2000 : 0);
    }

    reg[0x1D] = 0x19;
    bus.log.clear();
    for (const uint32_t mode : {1, 3, 2}) EXPECT_EQ(BSPPHY_SetLedStatus(0, 0, mode), 0U);
    EXPECT_THAT(writes(), ElementsAre(Pair(0x1D, 1), Pair(0x1B, 0x20), Pair(0x18, 0x4000),  //
                                      Pair(0x1D, 9), Pair(0x1B, 0), Pair(0x18, 0)));
}

TEST_F(Bcm5241, CrossoverUsesBothBanks)
{
    reg[0x1C] = 0x2000;
    for (const auto &[mode, setting] : {std::pair{7U, 0x3800}, {2U, 0x2000}, {0U, 0x2800}}) {
        EXPECT_EQ(BSPPHY_SetPortMdix(0, 0, mode), 0U);
        EXPECT_EQ(reg[0x1C], setting);
        EXPECT_EQ(phy.shadow[0x10], mode == 2 ? 0x4000 : 0);
    }
    EXPECT_EQ(get(BSPPHY_GetPortActMdix), 1U);
    EXPECT_EQ(BSPPHY_GetPortMdix(0, 0, nullptr), 1U);
}

TEST_F(Bcm5241, CableTestDecodesTheFindingAndRestoresThePort)
{
    for (const auto &[finding, status] : {std::pair<uint8_t, uint32_t>{0, 0}, {1, 2}, {2, 1}, {3, 2}}) {
        const uint32_t enabled = finding % 2;
        BSPPHY_SetEnable(0, 0, enabled);
        phy.cable = {.finding = finding, .counts = {11, 255}};

        EXPECT_EQ(BSPPHY_GetCableTest(0, 0, &cable), 0U);
        EXPECT_THAT(cable, FieldsAre(ElementsAre(status, 2, 4, 4), Each(0), ElementsAre(8, 204, 0, 0)));
        EXPECT_EQ(get(BSPPHY_GetEnable), enabled);
        EXPECT_EQ(reg[0x1F], 0);
    }
    EXPECT_EQ(BSPPHY_GetCableTest(0, 0, nullptr), 1U);
}

TEST_F(Bcm5241, ACableTestThatNeverCompletesIsNoError)
{
    phy.cable.test_completes = false;
    EXPECT_EQ(BSPPHY_GetCableTest(0, 0, &cable), 0U);
    EXPECT_THAT(cable.MDI_Status, ElementsAre(3, 9, 9, 9));
    EXPECT_EQ(get(BSPPHY_GetEnable), 1U);
    EXPECT_EQ(reg[0x1F], 0);
}

TEST_F(Bcm5241, AFailedTransferIsReportedAndHarmsNoOtherBitOrBank)
{
    const std::function<uint32_t()> operations[] = {
        [] { return BSPPHY_SetEnable(0, 0, 0); },          [] { return BSPPHY_SetSpeed(0, 0, 0x12); },
        [] { return BSPPHY_SetPortMdix(0, 0, 2); },        [] { return BSPPHY_SetLedStatus(0, 0, 1); },
        [&] { return BSPPHY_GetCableTest(0, 0, &cable); },
    };
    for (const auto &operation : operations) {
        expect_every_failure_reported([&] {
            reg.fill(1);  // no operation changes bit 0
            const uint32_t result = operation();
            EXPECT_THAT(reg, Each(Truly([](uint16_t value) { return value % 2 == 1; })));
            for (const size_t shadowed : {0x10, 0x13, 0x14, 0x1A}) EXPECT_EQ(reg[shadowed], 1);
            return result;
        });
    }
}

}  // namespace
