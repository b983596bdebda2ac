/*
 * Checks who holds the single console route, which is recorded in CPLD register 0x180 and switched
 * on by a pin on the chosen card. SOL_SelectBoard() claims the route with 1 and gives it back with
 * 0, returning 0 for success and 1 for a refusal.
 */
#include "bsp/board_config.h"
#include "bsp/sol.h"
#include "tests/support/chassis_test.hpp"

namespace {

class ConsoleRoute : public ChassisTest {
protected:
    // The low four bits hold the route and 0 means free; the upper 0xA must survive every change.
    ConsoleRoute() { route = 0xA0; }

    // The pin is active low: a low level switches the card's console on.
    bool selected(unsigned slot) { return !chassis.card(slot).expander.level(Card::kConsoleOff); }

    uint8_t &route = cpld[0x180];
};

TEST_F(ConsoleRoute, HasOneHolderAtATime)
{
    EXPECT_EQ(SOL_SelectBoard(0, 1), 1U);
    EXPECT_EQ(SOL_SelectBoard(2, 1), 0U);
    // The & gives 1 only if all three calls were refused.
    EXPECT_EQ(SOL_SelectBoard(3, 1) & SOL_SelectBoard(3, 0) & SOL_SetToCard(0), 1U);
    EXPECT_EQ(SOL_GetCurrentBoard(), 2U);
    EXPECT_EQ(route, 0xA1);
    EXPECT_TRUE(selected(2));

    EXPECT_EQ(SOL_SelectBoard(2, 0), 0U);
    EXPECT_EQ(route, 0xA0);
    EXPECT_FALSE(selected(2));

    // After the swap, slot 1 leads to card 3. The route value is the card position less one, so
    // the register shows 2.
    swap_slots(1, 3);
    EXPECT_EQ(SOL_SelectBoard(1, 1), 0U);
    EXPECT_EQ(route, 0xA2);
    EXPECT_TRUE(selected(3));
}

TEST_F(ConsoleRoute, GivingBackAFreeRouteClearsItAndClaimsNothing)
{
    BSPSMS_SetSolToMpu(0, 1);
    EXPECT_EQ(route, 0xAC);
    EXPECT_EQ(SOL_SelectBoard(1, 0), 0U);
    EXPECT_EQ(route, 0xA0);
    BSPSMS_SetSolToMpu(1, 1);
    EXPECT_EQ(route, 0xA4);
    EXPECT_EQ(SOL_SetToCard(0), 0U);
    EXPECT_EQ(route, 0xA0);
    EXPECT_EQ(SOL_GetCurrentBoard(), 0U);
}

TEST_F(ConsoleRoute, FailedPinOrPulledCardLeavesItFree)
{
    card_bus.transfer_fault.fail_after(1);
    EXPECT_EQ(SOL_SelectBoard(4, 1), 1U);
    EXPECT_EQ(SOL_GetCurrentBoard(), 0U);

    ASSERT_EQ(SOL_SelectBoard(4, 1), 0U);
    // Bit 3 marks slot 4 as absent. The pulled card loses the route without a register write, and
    // giving it back still succeeds.
    cpld[kAbsent] = 0x08;
    cpld.log.clear();
    EXPECT_EQ(SOL_SlotIsOnline(4), 0U);
    EXPECT_EQ(SOL_SelectBoard(4, 1), 1U);
    EXPECT_EQ(SOL_GetCurrentBoard(), 0U);
    EXPECT_EQ(SOL_SelectBoard(4, 0), 0U);
    EXPECT_THAT(cpld.writes(), IsEmpty());
}

TEST_F(ConsoleRoute, PlugInCardNeedsARouteInTheBoardRecord)
{
    EXPECT_EQ(SOL_SetToCard(1), 1U);
    EXPECT_EQ(console(), "Get SOL slot-val FAIL!\n");

    // This row gives plug-in slot 201 the route value 3. Index 6 of the slot map ties it to bit 6
    // of kAbsent, the 0x40 used below.
    BCDB_GetCpldBitMap()->pSolMap[0] = {201, 3};
    BCDB_GetCpldBitMap()->pSlotMap[6] = 201;
    EXPECT_EQ(SOL_SetToCard(1), 0U);
    EXPECT_EQ(SOL_GetCurrentBoard(), 101U);
    EXPECT_EQ(route, 0xA3);

    cpld[kAbsent] = 0x40;
    EXPECT_EQ(SOL_SetToCard(1), 1U);
    EXPECT_EQ(SOL_GetCurrentBoard(), 0U);
}

}  // namespace
