/*
 * Checks the register series that each chip model needs, and the power change that runs a repair
 * on one of them. The tests judge a series by its logged writes, the simulated time it takes and
 * the page it leaves selected.
 */
#include "bsp/phy/88e1548_fiber.h"
#include "bsp/phy/88e1548_port.h"
#include "tests/support/phy1548_test.hpp"

namespace {

using Errata = Phy1548Test;

TEST_F(Errata, EachSeriesWritesOnlyToItsPortAndEndsOnPage0)
{
    const struct {
        uint32_t (*run)(PHY1548_HANDLE, uint32_t);
        size_t writes;
        sim::Duration pause;
    } series[] = {{PHY88E1548_1322ErrataInit, 9, 50ms},
                  {PHY88E1548_1512ErrataInit, 12, 0ms},
                  {PHY88E1548_1548MErrataInit, 42, 0ms},
                  {PHY88E1548_1548PErrataInit, 6, 0ms}};
    for (const auto &row : series) {
        transfers.clear();
        const auto start = board.time.now();
        // Port 4 is refused without a transfer, so the count below belongs to port 2 alone, at
        // address 16 + 2 = 18.
        EXPECT_EQ(row.run(handle, 4), 2U);
        EXPECT_EQ(row.run(handle, 2), 0U);
        EXPECT_THAT(transfers, AllOf(SizeIs(row.writes), Each(FieldsAre(true, 18, _, _, _))));
        EXPECT_EQ(board.time.now() - start, row.pause);
        EXPECT_EQ(chip.page(2), 0);
    }
}

TEST_F(Errata, AFailedWriteEndsTheSeriesOnItsPage)
{
    mdio_fault.fail_after(2);
    EXPECT_EQ(PHY88E1548_1548PErrataInit(handle, 0), 10U);
    EXPECT_THAT(transfers, SizeIs(2));
    // The error comes before the write that would return to page 0.
    EXPECT_EQ(chip.page(0), 255);
    EXPECT_EQ(object.stStat.ulMdioErr, 1U);
    EXPECT_EQ(object.stStat.ulErr, 0U);
}

TEST_F(Errata, PowerChangesRepairOnlyAn88E1322WhoseSgmiiNeedsIt)
{
    // Each of the first four rows misses one condition: the model, the hardware mode (0 and 8) or
    // a clear bit 5 in the status.
    const struct {
        uint16_t model;
        uint32_t hardware_mode;
        uint16_t status;
        bool repaired;
    } cases[] = {
        {44, 7, 0, false}, {28, 0, 0, false}, {28, 8, 0, false}, {28, 7, 0x20, false}, {28, 1, 0, true}};
    for (const auto &row : cases) {
        set_model(row.model);
        object.stLinkCfg.pStPortCfg[0].ulPortHwMode = row.hardware_mode;
        chip.reg(0, 1, 17) = row.status;
        const auto start = board.time.now();
        EXPECT_EQ(PHY88E1548_FIBER_SetPower(handle, 0, 1), 0U);
        EXPECT_EQ(board.time.now() - start, row.repaired ? 105ms : 0ms);
        EXPECT_EQ(chip.page(0), row.repaired ? 1 : 0);
    }
}

}  // namespace
