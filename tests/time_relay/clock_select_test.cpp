// The CPLD's selectors of the clock chip's line clocks.
#include "bsp/phy/88e1548_board.h"
#include "bsp/tk3904/relay.h"
#include "sim/devices/cpld.hpp"
#include "tests/support/engine_test.hpp"

namespace {

class ClockSelect : public StartedEngineTest {
protected:
    sim::Cpld &cpld = board.device<sim::Cpld>();
};

TEST_F(ClockSelect, TheChannelFollowsTheSlotAndOnTheMainBoardThePortAndType)
{
    // Each row holds slot, port, type and the expected channel. The rows with slot 0 are the main
    // board's: at type 1, port 3 gives channel 5 and port 4 gives 4, while types 2 and 3 at port 0
    // give 8 and 4.
    constexpr std::array<uint32_t, 4> kCases[] = {{1, 0, 1, 3}, {2, 0, 2, 2}, {3, 7, 0, 1},
                                                  {4, 0, 0, 0}, {5, 0, 1, 8}, {0, 3, 1, 5},
                                                  {0, 4, 1, 4}, {0, 0, 2, 8}, {0, 0, 3, 4}};
    for (const auto &[slot, port, type, channel] : kCases) {
        EXPECT_EQ(BSP_ApiClkChSel(slot, port, type), 0U);
        EXPECT_EQ(cpld[0x1C2], channel) << "slot " << slot << " port " << port << " type " << type;
    }
}

TEST_F(ClockSelect, TheEngineHearsOfANewChannelOnlyWhenItWasSwitched)
{
    // One refused CPLD access is enough for a result of 1, and the engine must then have been sent
    // nothing at all.
    cpld.fault.fail_next();
    EXPECT_EQ(BSP_ApiClkChSel(1, 0, 0), 1U);
    EXPECT_THAT(sent(), IsEmpty());

    const sim::Duration before = board.time.now();
    EXPECT_EQ(BSP_ApiClkChSel(1, 0, 0), 0U);
    EXPECT_GE(board.time.now() - before, 10ms);
    EXPECT_THAT(sent(), ElementsAre(Sent{36}, Sent{34}, Sent{34, 1}, Sent{35}, Sent{36, 1}));

    // The first take of the engine's mutex succeeds and the second fails. Only Sent{34} drops out
    // of the list; the later messages still go out, but the result is no longer 0.
    driver.take_fault.fail_after(1);
    EXPECT_NE(BSP_ApiClkChSel(1, 0, 0), 0U);
    EXPECT_THAT(sent(), ElementsAre(Sent{36}, Sent{34, 1}, Sent{35}, Sent{36, 1}));
}

TEST_F(ClockSelect, TheReferenceIsThePhyThatServesThePort)
{
    // The main board's logical ports run against its physical ones.
    constexpr std::array<uint32_t, 3> kCases[] = {{0, 3, 6}, {0, 4, 4}, {1, 3, 0},
                                                  {1, 4, 1}, {3, 0, 2}, {3, 7, 3}};
    for (const auto &[slot, port, source] : kCases) {
        EXPECT_EQ(CPLDTK3904Usr_SetPhyRefClockSource(slot, 0, port), 0U);
        EXPECT_EQ(cpld[0x689], source) << "slot " << slot << " port " << port;
    }
}

TEST_F(ClockSelect, AReferenceThatCannotBeSelectedFailsAndLeavesTheOldOne)
{
    cpld.logging = true;
    EXPECT_EQ(CPLDTK3904Usr_SetPhyRefClockSource(2, 0, 0), 1U) << "not in the map";
    // This entry makes the lookup for slot 1 succeed but lead to slot 2, so the next call fails
    // for another reason than the one before it.
    ASSERT_EQ(PHY88E1548_SetPhyPortInfoByLogicPortInfo(1, 0, 0, 2, 0, 0, 0), 0U);
    EXPECT_EQ(CPLDTK3904Usr_SetPhyRefClockSource(1, 0, 0), 1U) << "mapped to slot 2";
    // The third failure comes from the CPLD access itself. The log stays empty in all three cases,
    // so register 0x689 keeps its former source.
    cpld.fault.fail_next();
    EXPECT_EQ(CPLDTK3904Usr_SetPhyRefClockSource(0, 0, 0), 1U);
    EXPECT_THAT(cpld.log, IsEmpty());
}

}  // namespace
