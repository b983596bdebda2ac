/*
 * Checks the fiber-side calls and the port mode on a simulated chip. The fiber registers are on
 * page 1 and the mode is in register 20 of page 18, so setting a speed or enabling negotiation can
 * change both pages. The tests follow the register values, the number of soft resets and the error
 * counters, and they show which failures leave a setting half made.
 */
#include "bsp/phy/88e1548_fiber.h"
#include "bsp/phy/88e1548_port.h"
#include "tests/support/phy1548_test.hpp"

namespace {

using Fiber = Phy1548Test;

TEST_F(Fiber, SettingsReachTheirBitsAndReadBack)
{
    // The rows run in order on port 1 and build on each other: powering down gives 0x3800 because
    // the duplex row left 0x3000 and bit 11 is added. Enabling negotiation passes through four
    // soft resets.
    const struct {
        uint32_t (*set)(PHY1548_HANDLE, uint32_t, uint32_t);
        uint32_t (*get)(PHY1548_HANDLE, uint32_t, uint32_t *);
        uint32_t value, bad_value;
        uint8_t page, reg;
        uint16_t expected;
        unsigned resets;
    } steps[] = {
        {PHY88E1548_FIBER_SetSpeed, PHY88E1548_FIBER_GetSpeed, PHY1548_SPEED_100, 0, 18, 20, 3, 1},
        {PHY88E1548_FIBER_SetAutoNegEnable, PHY88E1548_FIBER_GetAutoNegEnable, 0, 2, 1, 0, 0x2100, 1},
        {PHY88E1548_FIBER_SetAutoNegEnable, PHY88E1548_FIBER_GetAutoNegEnable, 1, 2, 18, 20, 2, 4},
        {PHY88E1548_FIBER_SetDuplex, PHY88E1548_FIBER_GetDuplex, 0, 2, 1, 0, 0x3000, 1},
        {PHY88E1548_FIBER_SetLoop, PHY88E1548_FIBER_GetLoop, PHY1548_LOOP_SYS, 3, 1, 16, 0x0508, 1},
        {PHY88E1548_FIBER_SetLoop, PHY88E1548_FIBER_GetLoop, PHY1548_LOOP_LINE, 3, 1, 16, 0x1000, 1},
        {PHY88E1548_FIBER_SetPower, PHY88E1548_FIBER_GetPower, 0, 2, 1, 0, 0x3800, 1},
        {PHY88E1548_FIBER_SetPower, PHY88E1548_FIBER_GetPower, 1, 2, 0, 16, 0x3060, 0},
        {PHY88E1548_FIBER_SetBypass, nullptr, 1, 2, 1, 26, 0x0040, 1},
        {PHY88E1548_FIBER_SetNoiseFilt, nullptr, 1, 2, 1, 26, 0x6040, 0},
        {PHY88E1548_SetInterfmode, nullptr, 8, 9, 18, 20, 2, 0},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(&step - steps);
        transfers.clear();
        // The bad value goes first, while the log is empty, to show that it is checked before the
        // chip is touched.
        EXPECT_EQ(step.set(handle, 1, step.bad_value), 2U);
        EXPECT_THAT(transfers, IsEmpty());

        const unsigned resets = chip.soft_resets(1, 1);
        EXPECT_EQ(step.set(handle, 1, step.value), 0U);
        EXPECT_EQ(chip.reg(1, step.page, step.reg), step.expected);
        EXPECT_EQ(chip.soft_resets(1, 1) - resets, step.resets);
        if (step.get == nullptr) continue;
        uint32_t value = 99;
        EXPECT_EQ(step.get(handle, 1, &value), 0U);
        EXPECT_EQ(value, step.value);
    }
}

TEST_F(Fiber, AnAdvertisementChangesOnlyItsFlaggedParts)
{
    // Ability bit 4 becomes register bit 6 and ability bit 5 register bit 5; mode 1 sets bit 8 and
    // mode 2 bit 7. So 0x1F with mode 2 gives 0x00C0. The value 0x0F has neither ability bit and
    // is refused, while a row flagging just the gigabit part succeeds and changes nothing.
    const struct {
        PHY1588_CFGAUTONEG_S config;
        uint32_t result;
        uint16_t expected;
    } steps[] = {
        {{1, 1, 0, {2, 0x1F, {}}}, 0, 0x00C0}, {{1, 0, 0, {1, 0, {}}}, 0, 0x0140},
        {{0, 1, 0, {0, 0x20, {}}}, 0, 0x0120}, {{0, 0, 1, {}}, 0, 0x0120},
        {{0, 1, 0, {0, 0x0F, {}}}, 2, 0x0120}, {{1, 0, 0, {4, 0, {}}}, 2, 0x0120},
    };
    for (auto step : steps) {
        EXPECT_EQ(PHY88E1548_FIBER_SetAutoNegCfg(handle, 0, &step.config), step.result);
        EXPECT_EQ(chip.reg(0, 1, 4), step.expected);
    }
    // Four accepted rows make four resets; the refused ones add none.
    EXPECT_EQ(chip.soft_resets(0, 1), 4U);

    PHY1588_CFGAUTONEG_S found{};
    EXPECT_EQ(PHY88E1548_FIBER_GetAutoNegCfg(handle, 0, &found), 0U);
    EXPECT_THAT(found.stANCfg, FieldsAre(1U, 0x20U, _));
}

TEST_F(Fiber, ABadForcedDuplexIsFoundAfterTheModeIsSet)
{
    PHY1548_FIXEDCFG_S fixed{1, 1, PHY1548_SPEED_100, PHY1548_DUPLEX_UNKNOWN};
    EXPECT_EQ(PHY88E1548_FIBER_SetFixedCfg(handle, 0, &fixed), 2U);
    // The mode was already written when the duplex was refused, so a result of 2 does not mean
    // that the port is unchanged.
    EXPECT_EQ(chip.reg(0, 18, 20), 3);
    EXPECT_THAT(written(1, 0), IsEmpty());

    fixed.ulDuplex = PHY1548_DUPLEX_HALF;
    EXPECT_EQ(PHY88E1548_FIBER_SetFixedCfg(handle, 0, &fixed), 0U);
    EXPECT_EQ(chip.reg(0, 1, 0), 0x3000);
    PHY1548_FIXEDCFG_S found{0, 1, 9, 9};
    EXPECT_EQ(PHY88E1548_FIBER_GetFixedCfg(handle, 0, &found), 0U);
    EXPECT_THAT(found, FieldsAre(0U, 1U, 1U, 0U));
}

TEST_F(Fiber, NegotiationRestartsOnlyWhileItIsEnabled)
{
    EXPECT_EQ(PHY88E1548_FIBER_RestartAutoNeg(handle, 0), 0U);
    chip.reg(0, 1, 0) = 0x0140;
    EXPECT_EQ(PHY88E1548_FIBER_RestartAutoNeg(handle, 0), 0U);
    EXPECT_THAT(written(1, 0), ElementsAre(0x1340));
}

TEST_F(Fiber, TheLinkStateHasItsPauseBitsLow)
{
    // Bits 3 and 2 are 1 and 0, which gives the last field its 2. Bits 9 and 8 are both set, so
    // decoding those instead would give 3.
    chip.reg(0, 1, 17) = 0xA708;
    PHY1548_LINKSTATUS_S status{};
    EXPECT_EQ(PHY88E1548_FIBER_QryLinkStatus(handle, 0, &status), 0U);
    EXPECT_THAT(status, FieldsAre(1U, 3U, 2U, 2U));
}

TEST_F(Fiber, PoweringAMissingPortIsOneBadArgument)
{
    EXPECT_EQ(PHY88E1548_FIBER_SetPower(handle, 4, 1), 2U);
    EXPECT_EQ(object.stStat.ulParaErr, 1U);
    // The refusal is counted once, as a bad argument, and not again as a failed operation.
    EXPECT_EQ(object.stStat.ulErr, 0U);
}

TEST_F(Fiber, AModeResetThatNeverEndsIsPrintedAndFailsItsCaller)
{
    set_model(28);
    chip.soft_resets_hang = true;
    EXPECT_EQ(PHY88E1548_SetInterfmode(handle, 0, 7), 8U);
    // 0x8007 is mode 7 with the reset bit 15 still set. Unlike the copper port reset, this wait
    // prints its own timeout; the caller then prints its failure and the error is counted once.
    EXPECT_THAT(transfers, Contains(PhyTransfer{false, 16, 6, 20, 0x8007}).Times(101));
    EXPECT_THAT(console(), AllOf(HasSubstr(":PHY88E1548_ResetPortMode TimeOut[8]\n"),
                                 EndsWith(":PHY88E1548_SetInterfmode failed,the return code is [8]\n")));
    EXPECT_EQ(object.stStat.ulErr, 1U);
}

TEST_F(Fiber, EnablingNegotiationReportsAFailureAtAnyTransfer)
{
    // Moves the fault one transfer further each round and stops at the first run that does not
    // meet it, so failures inside the nested resets are covered as well.
    for (int good = 0;; ++good) {
        mdio_fault.fail_after(good);
        const uint32_t result = PHY88E1548_FIBER_SetAutoNegEnable(handle, 0, 1);
        ASSERT_EQ(board.time.held_locks(), 0);
        EXPECT_EQ(result, mdio_fault.struck() ? 10U : 0U) << "transfer " << good;
        if (!mdio_fault.struck()) break;
    }
}

}  // namespace
