/*
 * Checks the clock shared by all ports: setting and reading its time, raw register writes and the
 * packing of its configuration fields.
 */
#include "tests/phy1548_ptp/fixture.hpp"

namespace {

using PtpTai = PtpTest;

TEST_F(PtpTai, RunsOnFromTheTimeThatWasSet)
{
    ASSERT_EQ(PHY88E1548_PTP_SetTaiTod(ptp, 0, 900'000'000, 0xFFFFFFFF, 4), 0U);
    board.time.sleep(250ms);
    std::array<uint32_t, 3> time{};
    ASSERT_EQ(PHY88E1548_PTP_GetTaiTod(ptp, 3, &time[0], &time[1], &time[2]), 0U);
    // 900 ms plus 250 ms carries into the seconds, which wrap from 0xFFFFFFFF to 0 and carry into
    // the top word. Reading through port 3 shows that the clock is common.
    EXPECT_THAT(time, ElementsAre(150'000'000, 0, 5));
    EXPECT_EQ(PHY88E1548_PTP_GetTaiTod(ptp, 3, &time[0], nullptr, &time[2]), 3U);
}

TEST_F(PtpTai, ALoadGoesOnAfterAFailedWrite)
{
    fail_access(1);
    EXPECT_EQ(PHY88E1548_PTP_SetTaiTodLoad(ptp, 0, 1, 2, 3), 7U);
    // Only the write to 0x2316 is missing: the error is kept and returned at the end.
    EXPECT_THAT(writes, ElementsAre(Written{0x2315, 0}, Written{0x2317, 2}, Written{0x2318, 3}));
}

TEST_F(PtpTai, KnowsRegistersUpTo48)
{
    // The register number is cut to 16 bits, so this is 48, at 0x2300 + 48 = 0x2330.
    EXPECT_EQ(PHY88E1548_PTP_SetTaiReg(ptp, 0, 0x10000 + 48, 6), 0U);
    EXPECT_EQ(PHY88E1548_PTP_SetTaiReg(ptp, 0, 49, 6), 2U);
    EXPECT_EQ(PHY88E1548_PTP_SetDriftAdjStep(ptp, 0, 9), 0U);
    EXPECT_EQ(console(), "Error: register 49 not found");
    EXPECT_THAT(writes, ElementsAre(Written{0x2330, 6}, Written{0x230A, 9}));
}

TEST_F(PtpTai, ConfigurationFieldsLeaveTheirNeighboursAlone)
{
    EXPECT_EQ(PHY88E1548_PTP_TaiTodCfgGenSetField(0xFFFFFFFF, 0, 0), 0xFFFFFFFC);
    // Field 4 is two bits wide at bit 5, so 7 is cut to 3.
    EXPECT_EQ(PHY88E1548_PTP_TaiTodCfgGenSetField(0, 4, 7), 0x60U);
    for (const int unknown : {-1, 8}) EXPECT_EQ(PHY88E1548_PTP_TaiTodCfgGenSetField(0x12, unknown, 1), 0x12U);

    fail_access(0);
    EXPECT_EQ(PHY88E1548_PTP_DisableTai(ptp, 0), 7U);
    EXPECT_THAT(writes, IsEmpty());
}

}  // namespace
