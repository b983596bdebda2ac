/*
 * Checks the copper-side calls on a simulated chip: settings, forced and negotiated modes, link
 * queries and power. A setter changes its register bits and, for MDI, energy detection and
 * negotiation, follows with a soft reset, around which the port's MACs are switched off and on.
 * Results are compared with whole register values, so a change to a neighbouring bit fails the
 * test too. Among the error results, 2 is a refused argument, 8 a reset that never ended and 10 a
 * failed transfer.
 */
#include "bsp/phy/88e1548_copper.h"
#include "tests/support/phy1548_test.hpp"

namespace {

using Speed = sim::Phy88e1548::Speed;

class Copper : public Phy1548Test {
protected:
    uint32_t get(uint32_t (*getter)(PHY1548_HANDLE, uint32_t, uint32_t *))
    {
        // Starting from 99 keeps an output that was never written from passing as a real 0 or 1.
        uint32_t value = 99;
        EXPECT_EQ(getter(handle, 0, &value), 0U);
        return value;
    }

    PHY1548_LINKSTATUS_S link()
    {
        PHY1548_LINKSTATUS_S status{};
        EXPECT_EQ(PHY88E1548_COPPER_QryLinkStatus(handle, 0, &status), 0U);
        return status;
    }

    // A reference into the chip model, so it shows the present state of port 0's word after each
    // call.
    uint32_t &wire_mac = chip.link_crypt.word(0x40);
};

TEST_F(Copper, AResetSwitchesTheMacsBackOnOnlyWhenItEnds)
{
    EXPECT_EQ(PHY88E1548_COPPER_ResetPort(handle, 0), 0U);
    EXPECT_EQ(wire_mac, 1U);

    chip.soft_resets_hang = true;
    transfers.clear();
    EXPECT_EQ(PHY88E1548_COPPER_ResetPort(handle, 0), 8U);
    // Bit 15 of 0x9140 is the reset bit still standing. After 101 such reads the wait is given up,
    // and the MACs stay off because they are switched on again only after a finished reset.
    EXPECT_THAT(transfers, Contains(PhyTransfer{false, 16, 0, 0, 0x9140}).Times(101));
    EXPECT_EQ(wire_mac, 0U);
    EXPECT_EQ(object.stStat.ulErr, 0U);
    EXPECT_EQ(console(), "");

    // ResetPort itself neither counts nor prints the timeout; the setter that called it does both
    // and passes the 8 on.
    EXPECT_EQ(PHY88E1548_COPPER_SetMdi(handle, 0, PHY1548_MDI_AUTO), 8U);
    EXPECT_EQ(object.stStat.ulErr, 1U);
    EXPECT_THAT(console(), EndsWith(":PHY88E1548_COPPER_SetMdi failed,the return code is [8]\n"));
}

TEST_F(Copper, SettingsReachTheirBitsAndReadBack)
{
    // The rows depend on their order, since each register keeps what earlier rows left in it.
    // System loopback, for example, gives 0x3600 because the energy detection row before it left
    // 0x3200 and the loop adds bit 10.
    const struct {
        uint32_t (*set)(PHY1548_HANDLE, uint32_t, uint32_t);
        uint32_t (*get)(PHY1548_HANDLE, uint32_t, uint32_t *);
        uint32_t value;
        uint8_t page, reg;
        uint16_t expected;
        unsigned resets;
    } steps[] = {
        {PHY88E1548_COPPER_SetMdi, PHY88E1548_COPPER_GetMdi, PHY1548_MDI_XOVER, 0, 16, 0x3020, 1},
        {PHY88E1548_COPPER_SetMdi, PHY88E1548_COPPER_GetMdi, PHY1548_MDI_AUTO, 0, 16, 0x3060, 1},
        {PHY88E1548_COPPER_SetMdi, PHY88E1548_COPPER_GetMdi, PHY1548_MDI_NORMAL, 0, 16, 0x3000, 1},
        {PHY88E1548_COPPER_SetEnergyDetect, PHY88E1548_COPPER_GetEnergyDetect, 2, 0, 16, 0x3300, 1},
        {PHY88E1548_COPPER_SetEnergyDetect, PHY88E1548_COPPER_GetEnergyDetect, 1, 0, 16, 0x3200, 1},
        {PHY88E1548_COPPER_SetAutoNegEnable, PHY88E1548_COPPER_GetAutoNegEnable, 0, 0, 0, 0x0140, 1},
        {PHY88E1548_COPPER_SetLoop, PHY88E1548_COPPER_GetLoop, PHY1548_LOOP_SYS, 0, 16, 0x3600, 0},
        {PHY88E1548_COPPER_SetLoop, PHY88E1548_COPPER_GetLoop, PHY1548_LOOP_LINE, 2, 21, 0x4000, 0},
        {PHY88E1548_COPPER_SetPower, PHY88E1548_COPPER_GetPower, 0, 0, 0, 0x0940, 0},
        {PHY88E1548_COPPER_SetPower, PHY88E1548_COPPER_GetPower, 1, 0, 16, 0x3200, 0},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(&step - steps);
        const unsigned resets = chip.soft_resets(0, 0);
        EXPECT_EQ(step.set(handle, 0, step.value), 0U);
        EXPECT_EQ(chip.reg(0, step.page, step.reg), step.expected);
        EXPECT_EQ(chip.soft_resets(0, 0) - resets, step.resets);
        EXPECT_EQ(get(step.get), step.value);
        EXPECT_EQ(step.get(handle, 0, nullptr), 2U);
    }
}

TEST_F(Copper, BadValuesAreRefusedWithoutAnAccess)
{
    // Speed 3 is what a link query gives for a port without a link; as a forced setting it is out
    // of range.
    PHY1548_FIXEDCFG_S fixed{1, 0, 3, 0};
    EXPECT_THAT((std::array{PHY88E1548_COPPER_SetPower(handle, 0, 2), PHY88E1548_COPPER_SetMdi(handle, 0, 3),
                            PHY88E1548_COPPER_SetEnergyDetect(handle, 0, 3),
                            PHY88E1548_COPPER_SetStupTest(handle, 0, 2),
                            PHY88E1548_COPPER_SetFixedCfg(handle, 0, &fixed),
                            PHY88E1548_COPPER_SetAutoNegCfg(handle, 0, nullptr)}),
                Each(2U));
    EXPECT_EQ(object.stStat.ulParaErr, 6U);
    EXPECT_THAT(transfers, IsEmpty());
}

TEST_F(Copper, AnAdvertisementChangesOnlyItsFlaggedParts)
{
    // The first three fields flag which parts of the advertisement to apply. In row one 0xEA is
    // shifted left by 5 and cut to bits 5 to 9, which gives 0x0140, and the low bit already there
    // makes 0x0141. Mode 1 sets bit 11 and mode 2 bit 10. In the last row the bad mode 4 also
    // keeps the valid 0x3F from being written.
    const struct {
        PHY1588_CFGAUTONEG_S config;
        uint32_t result;
        uint16_t base, gigabit;
    } steps[] = {
        {{0, 1, 0, {3, 0xEA, {0, 1}}}, 0, 0x0141, 0x0200}, {{1, 0, 0, {1, 0, {}}}, 0, 0x0941, 0x0200},
        {{0, 0, 1, {0, 0, {1, 1}}}, 0, 0x0941, 0x0600},    {{1, 0, 1, {2, 0, {0, 1}}}, 0, 0x0541, 0x1E00},
        {{1, 1, 0, {4, 0x3F, {}}}, 1, 0x0541, 0x1E00},
    };
    for (auto step : steps) {
        EXPECT_EQ(PHY88E1548_COPPER_SetAutoNegCfg(handle, 0, &step.config), step.result);
        EXPECT_EQ(chip.reg(0, 0, 4), step.base);
        EXPECT_EQ(chip.reg(0, 0, 9), step.gigabit);
    }
    EXPECT_EQ(console(), "");

    PHY1588_CFGAUTONEG_S found{1, 1, 1, {9, 9, {9, 9}}};
    EXPECT_EQ(PHY88E1548_COPPER_GetAutoNegCfg(handle, 0, &found), 0U);
    // Reading back takes in bit 10 as well: 0x0541 >> 5 is 0x2A, so that bit shows both there and
    // as mode 2.
    EXPECT_THAT(found.stANCfg, FieldsAre(2U, 0x2AU, FieldsAre(0U, 1U)));
}

TEST_F(Copper, ForcedValuesLeaveNegotiationEnabled)
{
    PHY1548_FIXEDCFG_S fixed{1, 0, PHY1548_SPEED_100, PHY1548_DUPLEX_HALF};
    EXPECT_EQ(PHY88E1548_COPPER_SetFixedCfg(handle, 0, &fixed), 0U);
    // Bit 12, the negotiation enable, is still set beside the forced speed.
    EXPECT_EQ(chip.reg(0, 0, 0), 0x3100);
    EXPECT_EQ(PHY88E1548_COPPER_GetFixedCfg(handle, 0, &fixed), 0U);
    EXPECT_THAT(fixed, FieldsAre(1U, 0U, 1U, 1U));
}

TEST_F(Copper, QueriesFollowTheCable)
{
    EXPECT_THAT(link(), FieldsAre(0U, 3U, 2U, 0U));
    EXPECT_EQ(get(PHY88E1548_COPPER_QryEnergyDetect), 0U);

    chip.plug(0, sim::Phy88e1548::Side::kCopper, {.speed = Speed::k1000, .master = true});
    EXPECT_THAT(link(), FieldsAre(1U, 2U, 1U, 0U));
    EXPECT_EQ(get(PHY88E1548_COPPER_QryMaster), 1U);
    EXPECT_EQ(get(PHY88E1548_COPPER_QryEnergyDetect), 1U);
    // The link bit latches low: the first read reports the loss since the last read, the second
    // the present link.
    EXPECT_EQ(get(PHY88E1548_COPPER_GetHistoryDownStatus), 0U);
    EXPECT_EQ(get(PHY88E1548_COPPER_GetHistoryDownStatus), 1U);

    chip.plug(0, Speed::k100);
    // These two bits, 6 and 9, give the 2 in the link status and the 1 from the MDI query below.
    chip.reg(0, 0, 17) |= 0x0240;
    EXPECT_THAT(link(), FieldsAre(1U, 1U, 1U, 2U));
    EXPECT_EQ(get(PHY88E1548_COPPER_QryMaster), 0U);
    EXPECT_EQ(get(PHY88E1548_COPPER_QryMdi), 1U);
}

TEST_F(Copper, An88E1512IsResetBeforeItPowersDown)
{
    set_model(29);
    EXPECT_EQ(PHY88E1548_COPPER_SetPower(handle, 0, 0), 0U);
    // 0x9140 carries the reset bit 15, 0x1940 the power-down bit 11. The table above expects no
    // reset for this call on the default model.
    EXPECT_THAT(written(0, 0), ElementsAre(0x9140, 0x1940));
    EXPECT_THAT(written(16, 1), IsEmpty());
}

TEST_F(Copper, PoweringReportsAFailureAtAnyTransferAndHoldsNoLock)
{
    object.stLinkCfg.pStPortCfg[0].ulPortHwMode = 7;
    for (const uint16_t model : {28, 29}) {
        set_model(model);
        // One more transfer succeeds in each round until a run meets no fault, so the loop covers
        // the whole sequence whatever its length. A lock left held would spoil the later rounds,
        // hence the ASSERT.
        for (int good = 0;; ++good) {
            mdio_fault.fail_after(good);
            const uint32_t result = PHY88E1548_COPPER_SetPower(handle, 0, 0);
            ASSERT_EQ(board.time.held_locks(), 0);
            EXPECT_EQ(result, mdio_fault.struck() ? 10U : 0U) << "model " << model << ", transfer " << good;
            if (!mdio_fault.struck()) break;
        }
    }
}

}  // namespace
